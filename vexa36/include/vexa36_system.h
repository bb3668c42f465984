/* SPDX-License-Identifier: MIT */
/**
 * @file vexa36_system.h
 * @brief The size of a Vexa36 machine, the kinds of device that
 * `VEXA36_DEVICE` can name, and error codes written as the library's trace
 * writes them.
 *
 * Header-only, like vexa36_errors.h: nothing here is a function of the
 * library, and the library itself reads `VEXA36_DEVICE` with the same rule.
 * The tools, the demo and the bindings use these instead of copies of their
 * own.
 *
 * @code
 * const char* device = getenv("VEXA36_DEVICE");
 * const char* rest;
 * if (vexa36_device_kind_of(device, &rest) == VEXA36_DEVICE_SIM) {
 *   printf("simulated cards, options '%s'\n", rest);
 * }
 * @endcode
 */
#ifndef VEXA36_SYSTEM_H
#define VEXA36_SYSTEM_H

/**
 * @name The size of a machine
 * @{
 */
/** @brief Cards in one machine, at most. */
#define VEXA36_MAX_CARDS 6
/** @brief Axes of one card, at most (and the demo's only card size). */
#define VEXA36_AXES_PER_CARD 4
/** @brief Axes of one machine, at most: numbered 1..24 over all cards. */
#define VEXA36_MAX_AXES (VEXA36_MAX_CARDS * VEXA36_AXES_PER_CARD)
/** @brief General inputs, and general outputs, of one card: channels 1..16. */
#define VEXA36_IO_CHANNELS 16
/** @} */

/**
 * @brief The card driver's device node on Linux, which the library opens
 * when `VEXA36_DEVICE` is unset or empty. On Windows it opens the first
 * device of the driver's interface class instead.
 */
#define VEXA36_DEFAULT_DEVICE_NODE "/dev/vexa36-0"

#ifndef VEXA36_INLINE
/**
 * @def VEXA36_INLINE
 * @brief How the public headers define their helper functions: inline where
 * the language has it (C99, C++), with the compiler's own keyword in C89,
 * and static, so that nothing is added to a program's symbols.
 */
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define VEXA36_INLINE static inline
#elif defined(__GNUC__) || defined(_MSC_VER)
#define VEXA36_INLINE static __inline
#else
#define VEXA36_INLINE static
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/** @brief What a `VEXA36_DEVICE` value names. */
typedef enum vexa36_device_kind {
  /** Unset or empty: the card driver (VEXA36_DEFAULT_DEVICE_NODE on Linux). */
  VEXA36_DEVICE_CARD_DRIVER = 1,
  /** A device path of the platform: `/...` on Linux, `\\.\...` or `\\?\...` on Windows. */
  VEXA36_DEVICE_PATH = 2,
  /** `sim` or `sim:<options>`: the simulated driver in the program's own process. */
  VEXA36_DEVICE_SIM = 3,
  /** `simd` or `simd:<socket>`: the shared simulated machine (Linux only). */
  VEXA36_DEVICE_SIMD = 4,
  /** None of these: the library opens no device. */
  VEXA36_DEVICE_UNKNOWN = 5
} vexa36_device_kind;

/** @cond internal */
/* Whether `text` is `name` or starts with `name:`; *rest then points after
 * the colon (or at the end). */
VEXA36_INLINE int vexa36_device_names_(const char* text, const char* name, const char** rest) {
  while (*name != '\0' && *text == *name) {
    ++text;
    ++name;
  }
  if (*name != '\0' || (*text != '\0' && *text != ':')) return 0;
  *rest = *text == ':' ? text + 1 : text;
  return 1;
}
/** @endcond */

/**
 * @brief Tells what kind of device a `VEXA36_DEVICE` value names, as the
 * library reads it.
 *
 * @param device the value, or a null pointer when the variable is unset.
 * @param rest if not null, receives what follows the kind: the options of
 *        `sim:<options>`, the socket of `simd:<socket>` (empty when none is
 *        given), the whole path of a device path, an empty string otherwise.
 *        It points into @p device (or at a static empty string).
 * @return the kind.
 */
VEXA36_INLINE vexa36_device_kind vexa36_device_kind_of(const char* device, const char** rest) {
  const char* ignored;
  const char** after = rest ? rest : &ignored;
  *after = "";
  if (device == 0 || *device == '\0') return VEXA36_DEVICE_CARD_DRIVER;
  if (vexa36_device_names_(device, "sim", after)) return VEXA36_DEVICE_SIM;
  if (vexa36_device_names_(device, "simd", after)) return VEXA36_DEVICE_SIMD;
#if defined(_WIN32)
  if (device[0] == '\\' && device[1] == '\\' && (device[2] == '.' || device[2] == '?') &&
      device[3] == '\\') {
#else
  if (device[0] == '/') {
#endif
    *after = device;
    return VEXA36_DEVICE_PATH;
  }
  return VEXA36_DEVICE_UNKNOWN;
}

/**
 * @brief Error codes below this one (start-up, the guard, the driver channel)
 * are written in decimal; the others, which carry flag bits, in hexadecimal.
 */
#define VEXA36_ERROR_CODE_DECIMAL_BELOW 0x20

/**
 * @brief Writes an error code as the library's trace and tools write it:
 * codes below VEXA36_ERROR_CODE_DECIMAL_BELOW in decimal, the others in
 * hexadecimal with 0x.
 *
 * @param code an error code, as get_last_err() gives it.
 * @param text receives the text: at least 12 characters, the end included.
 * @return @p text.
 */
VEXA36_INLINE char* vexa36_error_code_text(int code, char* text) {
  static const char digits[] = "0123456789abcdef";
  unsigned long value = (unsigned long)(unsigned int)code;
  unsigned long base = (code >= 0 && code < VEXA36_ERROR_CODE_DECIMAL_BELOW) ? 10UL : 16UL;
  char reversed[12];
  int length = 0;
  int at = 0;
  do {
    reversed[length++] = digits[value % base];
    value /= base;
  } while (value != 0);
  if (base == 16UL) {
    text[at++] = '0';
    text[at++] = 'x';
  }
  while (length > 0) text[at++] = reversed[--length];
  text[at] = '\0';
  return text;
}

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_SYSTEM_H */
