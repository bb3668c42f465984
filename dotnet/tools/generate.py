#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the .NET binding's copies of the library's public headers:

- dotnet/src/Native.g.cs: the 112 functions of vexa36.h as P/Invoke
  declarations (always stdcall, exact names), with their reference text as
  XML documentation; the export table says which names the DLLs decorate.
- dotnet/src/ErrorCode.g.cs: the codes of vexa36_errors.h as an enum, with
  their names and meanings.
- dotnet/src/Conventions.g.cs: each function's result convention
  (vexa36_results.h), the size of a machine and the device kinds
  (vexa36_system.h) and the speed constants (vexa36_speed.h).

Run it after a change of a header or of the export table; `--check` fails
(exit 1) when a file differs from what it would write, which a test runs:

    python3 dotnet/tools/generate.py [--check]
"""

from __future__ import annotations

import argparse
import re
import sys
import textwrap
from pathlib import Path
from typing import Dict, List, Tuple

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(ROOT / "python" / "tools"))

import c_header  # noqa: E402


# The Python binding's generator knows which out-parameters are arrays of ten.
import generate as python_generate  # noqa: E402

OUT_ARRAY_LENGTHS = python_generate.OUT_ARRAY_LENGTHS

SOURCE = HERE.parent / "src"
EXPORT_TABLE = ROOT / "vexa36" / "api" / "export_table.h"
RESULTS_HEADER = c_header.INCLUDE_DIR / "vexa36_results.h"
SYSTEM_HEADER = c_header.INCLUDE_DIR / "vexa36_system.h"
LICENCE_LINE = "// SPDX-License-Identifier: MIT\n"
GENERATED_NOTE = (
    "// Written by dotnet/tools/generate.py from the library's public headers; a test\n"
    "// compares it with them. Do not edit by hand: change the header, run the tool.\n"
)
WIDTH = 100

CS_TYPES = {"int": "int", "double": "double"}
_ROW = re.compile(r"^VEXA36_EXPORT_ROW\((\d+),\s*(\w+),\s*(\w+),\s*(\w+),\s*(\w+),", re.MULTILINE)


def export_naming() -> Dict[str, str]:
    """Each export's naming in the export table: plain or decorated."""
    rows = {name: naming for _, _, naming, _, name in _ROW.findall(EXPORT_TABLE.read_text())}
    if not rows:
        raise c_header.HeaderFormatError(f"no rows in {EXPORT_TABLE}")
    return rows


def decorated_name(function: c_header.CFunction) -> str:
    """The x86 stdcall name: _name@bytes (an int takes 4 bytes, a double 8, a pointer 4)."""
    size = sum(8 if t == "double" else 4 for t in function.parameter_types)
    return f"_{function.name}@{size}"


# ---- XML documentation from the header's comments ----


def _xml(text: str) -> str:
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return re.sub(r"@(?:p|c|ref|a) (\S+)", r"\1", text)


def _sections(comment: str) -> Tuple[str, List[str], Dict[str, str], str, List[str]]:
    """A comment's brief, description paragraphs, parameters, return text and
    recorded errors, each joined onto lines of plain text."""
    body = c_header._comment_body(comment)
    brief = c_header.summary(comment)
    paragraphs: List[str] = []
    params: Dict[str, str] = {}
    returns = ""
    errors: List[str] = []
    current: List[str] = []
    kind = "text"
    name = ""

    def flush() -> None:
        nonlocal returns
        text = " ".join(" ".join(current).split())
        if not text:
            return
        if kind == "param":
            params[name] = text
        elif kind == "return":
            returns = text
        elif kind == "errors":
            errors.append(text)
        elif kind == "text":
            paragraphs.append(text)

    for line in body.splitlines():
        stripped = line.strip()
        command = re.match(r"@(\w+)(?:\[\w+\])?\s*(.*)", stripped)
        if command:
            flush()
            current = []
            word, rest = command.group(1), command.group(2)
            if word == "param":
                kind = "param"
                name, _, remainder = rest.partition(" ")
                current = [remainder]
            elif word == "return":
                kind, current = "return", [rest]
            elif word == "par" and rest.startswith("Errors recorded"):
                kind = "errors"
            elif word == "brief":
                kind = "brief"  # read already
            else:
                kind = "other"  # @pre, @see, @code, the other @par sections
            continue
        if not stripped:
            flush()
            current = []
            # The description follows the brief; a parameter or result ends at a blank line.
            if kind in ("brief", "param", "return"):
                kind = "text"
            continue
        if kind == "errors" and stripped.startswith("- "):
            flush()  # each item of the list on its own
            current = []
            stripped = stripped[2:]
        current.append(stripped)
    flush()
    return brief, paragraphs, params, returns, errors


def _doc_lines(tag: str, text: str, indent: str, attribute: str = "") -> List[str]:
    opening, closing = f"<{tag}{attribute}>", f"</{tag}>"
    one = f"{indent}/// {opening}{_xml(text)}{closing}"
    if len(one) <= WIDTH:
        return [one]
    wrapped = textwrap.wrap(_xml(text), WIDTH - len(indent) - 4)
    return [f"{indent}/// {opening}"] + [f"{indent}/// {w}" for w in wrapped] + [f"{indent}/// {closing}"]


def _documentation(function: c_header.CFunction, indent: str) -> List[str]:
    brief, paragraphs, params, returns, errors = _sections(function.comment)
    lines = _doc_lines("summary", brief or function.name, indent)
    width = WIDTH - len(indent) - 4
    if paragraphs or errors:
        lines += [f"{indent}/// <remarks>"]
        for paragraph in paragraphs:
            lines += [f"{indent}/// <para>"]
            lines += [f"{indent}/// {w}" for w in textwrap.wrap(_xml(paragraph), width)]
            lines += [f"{indent}/// </para>"]
        if errors:
            lines += [f"{indent}/// <para>Errors recorded:</para>", f'{indent}/// <list type="bullet">']
            for error in errors:
                lines += _doc_lines("item", error, indent)
            lines += [f"{indent}/// </list>"]
        lines += [f"{indent}/// </remarks>"]
    for _, name in function.parameters:
        text = params.get(name)
        if text is None:
            raise c_header.HeaderFormatError(f"{function.name}: parameter {name} has no @param")
        lines += _doc_lines("param", text, indent, f' name="{name}"')
    if returns:
        lines += _doc_lines("returns", returns, indent)
    return lines


# ---- Native.g.cs ----


def _cs_parameter(function: c_header.CFunction, c_type: str, name: str) -> str:
    if not c_type.endswith("*"):
        return f"{CS_TYPES[c_type]} {name}"
    base = CS_TYPES[c_type.rstrip("*")]
    if (function.name, name) in OUT_ARRAY_LENGTHS:
        return f"[In, Out] {base}[] {name}"
    return f"out {base} {name}"


def _signature(function: c_header.CFunction, name: str) -> str:
    params = ", ".join(_cs_parameter(function, t, n) for t, n in function.parameters)
    return f"{CS_TYPES[function.result]} {name}({params})"


def _arguments(function: c_header.CFunction) -> str:
    def argument(c_type: str, name: str) -> str:
        if c_type.endswith("*") and (function.name, name) not in OUT_ARRAY_LENGTHS:
            return f"out {name}"
        return name

    return ", ".join(argument(t, n) for t, n in function.parameters)


def _import(entry_point: str) -> str:
    return (f'[DllImport(Library.Name, EntryPoint = "{entry_point}", '
            "CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]")


def _plain_declaration(function: c_header.CFunction) -> List[str]:
    return _documentation(function, "    ") + [
        f"    {_import(function.name)}",
        f"    public static extern {_signature(function, function.name)};",
    ]


def _decorated_declaration(function: c_header.CFunction) -> List[str]:
    """A function that the DLLs export only as _name@bytes and the shared object
    as name: a declaration of each, and the method that calls the one this
    platform has (each extern is called from a method of its own, so that the
    missing entry point of the other can never stop the call)."""
    name, decorated = function.name, decorated_name(function)
    result = CS_TYPES[function.result]
    return _documentation(function, "    ") + [
        f"    public static {_signature(function, name)}",
        "    {",
        f"      if (Library.UsesDecoratedNames) return {name}_decorated({_arguments(function)});",
        f"      return {name}_plain({_arguments(function)});",
        "    }",
        "",
        f"    [MethodImpl(MethodImplOptions.NoInlining)]",
        f"    static {result} {name}_decorated({', '.join(_cs_parameter(function, t, n) for t, n in function.parameters)})",
        "    {",
        f"      return {name}_decorated_import({_arguments(function)});",
        "    }",
        "",
        f"    [MethodImpl(MethodImplOptions.NoInlining)]",
        f"    static {result} {name}_plain({', '.join(_cs_parameter(function, t, n) for t, n in function.parameters)})",
        "    {",
        f"      return {name}_plain_import({_arguments(function)});",
        "    }",
        "",
        f"    {_import(decorated)}",
        f"    static extern {_signature(function, name + '_decorated_import')};",
        "",
        f"    {_import(name)}",
        f"    static extern {_signature(function, name + '_plain_import')};",
    ]


def native_source(functions: Dict[str, c_header.CFunction], naming: Dict[str, str]) -> str:
    if set(functions) != set(naming):
        raise c_header.HeaderFormatError(
            f"vexa36.h and the export table differ: {sorted(set(functions) ^ set(naming))}")
    blocks = []
    for function in functions.values():
        lines = (_decorated_declaration(function) if naming[function.name] == "decorated"
                 else _plain_declaration(function))
        blocks.append("\n".join(lines))
    body = "\n\n".join(blocks)
    return f"""{LICENCE_LINE}{GENERATED_NOTE}
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace Vexa36
{{
  /// <summary>
  /// The library's {len(functions)} C functions, each under its C name with its exact types: an
  /// out-parameter is an <c>out</c> argument, an array of ten is an array that the caller
  /// allocates (ten elements at least). Nothing here throws for a failed call: the results are
  /// the library's own (see <see cref="Results"/>); <see cref="Machine"/> checks them for you.
  /// </summary>
  /// <remarks>
  /// The library is <c>vexa36.dll</c> on Windows, of the process's word size (see
  /// <see cref="Library"/>), and <c>libvexa36.so.3</c> on Linux. It opens its device
  /// (<c>VEXA36_DEVICE</c>) when it is loaded: set the variable before the first call.
  /// </remarks>
  public static partial class Native
  {{
    static Native()
    {{
      Library.Prepare();
    }}

{body}
  }}
}}
"""


# ---- ErrorCode.g.cs ----


def _pascal(name: str) -> str:
    return "".join(part.capitalize() for part in name.split("_"))


def _cs_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def error_source() -> str:
    rows, (none_name, none_meaning), (unknown_name, unknown_meaning) = c_header.read_errors()
    members, table = [], []
    for e in rows.values():
        value = f"0x{e.code:x}" if e.code > 0xFF else str(e.code)
        members += _doc_lines("summary", e.meaning, "    ") + [f"    {_pascal(e.name)} = {value},", ""]
        table.append(f"      {{ ErrorCode.{_pascal(e.name)}, new[] {{ {_cs_string(e.name)},\n"
                     f"        {_cs_string(e.meaning)} }} }},")
    return f"""{LICENCE_LINE}{GENERATED_NOTE}
using System.Collections.Generic;

namespace Vexa36
{{
  /// <summary>
  /// Every code that the library records in its error log (<c>get_last_err</c>), named as its
  /// <c>VEXA36_ERR_</c> macro without the prefix, in PascalCase.
  /// </summary>
  public enum ErrorCode
  {{
    /// <summary>{_xml(none_meaning)}</summary>
    None = 0,

{chr(10).join(members).rstrip()}
  }}

  static partial class ErrorText
  {{
    // The C name and the meaning of each code, as vexa36_errors.h gives them.
    static readonly Dictionary<ErrorCode, string[]> Rows = new Dictionary<ErrorCode, string[]>
    {{
{chr(10).join(table)}
    }};

    const string NoneName = {_cs_string(none_name)};
    const string NoneMeaning = {_cs_string(none_meaning)};
    const string UnknownName = {_cs_string(unknown_name)};
    const string UnknownMeaning = {_cs_string(unknown_meaning)};
  }}
}}
"""


# ---- Conventions.g.cs ----

_DEFINE = re.compile(r"^#define\s+(VEXA36_\w+)\s+(.+?)\s*(?:/\*.*\*/)?\s*$", re.MULTILINE)
_RESULT = re.compile(r"^#define\s+VEXA36_RESULT_(\w+)\s+\((.+?)\)", re.MULTILINE)
_DOCUMENTED_KIND = re.compile(
    r"/\*\*[\s*]*@brief\s+(?P<doc>(?:(?!\*/).)*?)\s*\*/\s*#define\s+(?P<name>VEXA36_(?:FAILS|MINUS_TWO)_\w+)\s+(?P<value>\S+)",
    re.DOTALL)
_ENUM_MEMBER = re.compile(r"/\*\*\s*(?P<doc>.*?)\s*\*/\s*VEXA36_DEVICE_(?P<name>\w+)\s*=\s*(?P<value>\d+)",
                          re.DOTALL)


def _macros(text: str, prefix: str) -> List[Tuple[str, str]]:
    return [(n, v) for n, v in _DEFINE.findall(text) if n.startswith(prefix)]


def conventions_source(functions: Dict[str, c_header.CFunction]) -> str:
    results_text = RESULTS_HEADER.read_text()
    system_text = SYSTEM_HEADER.read_text()
    kinds = [(m["name"], int(m["value"], 0), " ".join(m["doc"].replace("*", " ").split()))
             for m in _DOCUMENTED_KIND.finditer(results_text)]
    kind_names = {n for n, _, _ in kinds}
    if kind_names != {n for n, _ in _macros(results_text, "VEXA36_FAILS_") + _macros(results_text, "VEXA36_MINUS_TWO_")}:
        raise c_header.HeaderFormatError("a failure kind of vexa36_results.h has no @brief")
    conventions = _RESULT.findall(results_text)
    if {n for n, _ in conventions} != set(functions):
        raise c_header.HeaderFormatError("vexa36_results.h and vexa36.h name different functions")
    rows = []
    for name, expression in conventions:
        parts = [p.strip() for p in expression.split("|")]
        if any(p not in kind_names for p in parts):
            raise c_header.HeaderFormatError(f"VEXA36_RESULT_{name}: cannot read {expression!r}")
        rows.append(f'      {{ "{name}", {" | ".join(_pascal(p[len("VEXA36_"):]) for p in parts)} }},')
    constants = []
    for n, v, doc in kinds:
        constants += _doc_lines("summary", doc, "    ")
        constants.append(f"    public const int {_pascal(n[len('VEXA36_'):])} = {'0x%X' % v if v > 0xFF else v};")
    size = dict(_macros(system_text, "VEXA36_"))
    cards, per_card, channels = (int(size[k]) for k in ("VEXA36_MAX_CARDS", "VEXA36_AXES_PER_CARD", "VEXA36_IO_CHANNELS"))
    decimal_below = int(size["VEXA36_ERROR_CODE_DECIMAL_BELOW"], 0)
    if size["VEXA36_MAX_AXES"] != "(VEXA36_MAX_CARDS * VEXA36_AXES_PER_CARD)":
        raise c_header.HeaderFormatError("VEXA36_MAX_AXES is no longer cards x axes per card")
    device_kinds = []
    for m in _ENUM_MEMBER.finditer(system_text):
        device_kinds += _doc_lines("summary", " ".join(m["doc"].split()), "    ")
        device_kinds.append(f"    {_pascal(m['name'])} = {m['value']},")
    if not device_kinds:
        raise c_header.HeaderFormatError("no device kinds in vexa36_system.h")
    speed = c_header.read_speed_macros()
    speed_lines = [f"    internal const double {_pascal(n[len('VEXA36_'):])} = {v!r};" for n, v in speed.items()]
    return f"""{LICENCE_LINE}{GENERATED_NOTE}
using System.Collections.Generic;

namespace Vexa36
{{
  /// <summary>
  /// Which results of each library function are failures (vexa36_results.h): each function's
  /// convention is a failure kind (the low byte) with what -2 means for a setter that can be
  /// called while its axis moves (the high bits).
  /// </summary>
  public static partial class Results
  {{
{chr(10).join(constants)}

    static readonly Dictionary<string, int> Conventions = new Dictionary<string, int>
    {{
{chr(10).join(rows)}
    }};
  }}

  /// <summary>The size of a machine (vexa36_system.h).</summary>
  public static class MachineSize
  {{
    /// <summary>Cards in one machine, at most.</summary>
    public const int MaxCards = {cards};
    /// <summary>Axes of one card, at most.</summary>
    public const int AxesPerCard = {per_card};
    /// <summary>Axes of one machine, at most: numbered 1..{cards * per_card} over all cards.</summary>
    public const int MaxAxes = MaxCards * AxesPerCard;
    /// <summary>General inputs, and general outputs, of one card: channels 1..{channels}.</summary>
    public const int IoChannels = {channels};
  }}

  static partial class ErrorText
  {{
    // vexa36_error_code_text(): codes below this one in decimal, the others in hexadecimal.
    internal const int DecimalBelow = {decimal_below:#x};
  }}

  /// <summary>What a <c>VEXA36_DEVICE</c> value names (vexa36_system.h).</summary>
  public enum DeviceKind
  {{
{chr(10).join(device_kinds)}
  }}

  static partial class SpeedMath
  {{
{chr(10).join(speed_lines)}
  }}
}}
"""


def outputs() -> Dict[Path, str]:
    functions = c_header.read_functions()
    return {
        SOURCE / "Native.g.cs": native_source(functions, export_naming()),
        SOURCE / "ErrorCode.g.cs": error_source(),
        SOURCE / "Conventions.g.cs": conventions_source(functions),
    }


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a file is out of date")
    check = parser.parse_args().check
    stale = []
    for path, text in outputs().items():
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path.name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print("out of date (run python3 dotnet/tools/generate.py): " + ", ".join(stale))
        return 1
    print(("up to date: " if check else "wrote ") + ", ".join(p.name for p in outputs()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
