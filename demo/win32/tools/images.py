#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Picture conversions for the Windows demo, with the standard library only.

    images.py icon   <in.png> <out.ico>   window icon: 16, 32 and 48 pixel images
    images.py bitmap <in.png> <out.bmp>   24-bit bitmap on the dialog's grey
    images.py png    <in.bmp> <out.png>   a screenshot (24 or 32-bit BMP) as PNG

The PNG reader takes what the demo's own pictures are: 8-bit RGB or RGBA,
not interlaced.
"""

import struct
import sys
import zlib

DIALOG_GREY = (240, 240, 240)


def read_png(path):
    """Returns (width, height, rows of (r, g, b, a) tuples)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA pictures without interlacing")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        previous = line
        pixels = [tuple(line[x * channels : x * channels + channels]) for x in range(width)]
        rows.append([p if channels == 4 else p + (255,) for p in pixels])
    return width, height, rows


def scaled(width, height, rows, size):
    """Box-filtered square picture of size × size (premultiplied averaging)."""
    out = []
    for y in range(size):
        y0, y1 = y * height // size, max((y + 1) * height // size, y * height // size + 1)
        line = []
        for x in range(size):
            x0, x1 = x * width // size, max((x + 1) * width // size, x * width // size + 1)
            acc = [0, 0, 0, 0]
            for yy in range(y0, y1):
                for xx in range(x0, x1):
                    r, g, b, a = rows[yy][xx]
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = (y1 - y0) * (x1 - x0)
            alpha = acc[3]
            if alpha == 0:
                line.append((0, 0, 0, 0))
            else:
                line.append(tuple(c // alpha for c in acc[:3]) + (alpha // n,))
        out.append(line)
    return out


def icon_image(rows):
    """One icon directory entry's image: a 32-bit DIB with an AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def write_icon(source, target):
    width, height, rows = read_png(source)
    images = [icon_image(scaled(width, height, rows, size)) for size in (16, 32, 48)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip((16, 32, 48), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    open(target, "wb").write(out + b"".join(images))


def write_bitmap(source, target):
    width, height, rows = read_png(source)
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b, a in row:
            blend = [(c * a + base * (255 - a)) // 255 for c, base in zip((r, g, b), DIALOG_GREY)]
            line += bytes((blend[2], blend[1], blend[0]))
        pixels += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    open(target, "wb").write(header + info + pixels)


def write_png_from_bmp(source, target):
    data = open(source, "rb").read()
    if data[:2] != b"BM":
        raise SystemExit(f"{source}: not a BMP file")
    offset = struct.unpack("<I", data[10:14])[0]
    width, height, _, bits = struct.unpack("<iiHH", data[18:30])
    if bits not in (24, 32):
        raise SystemExit(f"{source}: only 24 or 32-bit bitmaps")
    step = bits // 8
    stride = (width * step + 3) & ~3
    bottom_up = height > 0
    height = abs(height)
    raw = bytearray()
    for y in range(height):
        source_row = height - 1 - y if bottom_up else y
        line = data[offset + source_row * stride : offset + source_row * stride + width * step]
        raw.append(0)
        for x in range(width):
            b, g, r = line[x * step : x * step + 3]
            raw += bytes((r, g, b))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    open(target, "wb").write(png)


def main(argv):
    commands = {"icon": write_icon, "bitmap": write_bitmap, "png": write_png_from_bmp}
    if len(argv) != 4 or argv[1] not in commands:
        raise SystemExit(__doc__)
    commands[argv[1]](argv[2], argv[3])


if __name__ == "__main__":
    main(sys.argv)
