# SPDX-License-Identifier: MIT
"""Reads the library's public C headers: the function declarations of
vexa36.h, the error table of vexa36_errors.h, the numeric macros of
vexa36_speed.h, the result conventions of vexa36_results.h and the system's
size, default device node and device kinds of vexa36_system.h.

The package keeps its own copy of the declarations and of the error table so
that it works without the headers; the tests compare those copies with what
this module reads, and tools/generate_raw.py writes them from it. Every
reader fails loudly on text it does not understand rather than skipping it,
so that a header change can never pass unnoticed.
"""

from __future__ import annotations

import re
from dataclasses import dataclass
from pathlib import Path
from typing import Dict, Iterator, List, Tuple

SOURCE_ROOT = Path(__file__).resolve().parents[2]
INCLUDE_DIR = SOURCE_ROOT / "vexa36" / "include"
FUNCTIONS_HEADER = INCLUDE_DIR / "vexa36.h"
ERRORS_HEADER = INCLUDE_DIR / "vexa36_errors.h"
SPEED_HEADER = INCLUDE_DIR / "vexa36_speed.h"
RESULTS_HEADER = INCLUDE_DIR / "vexa36_results.h"
SYSTEM_HEADER = INCLUDE_DIR / "vexa36_system.h"

# The C types that the interface uses; anything else is a change that the
# binding has to learn about first.
KNOWN_TYPES = ("int", "double", "int*", "double*")


class HeaderFormatError(ValueError):
    """The header holds text that this reader does not understand."""


@dataclass(frozen=True)
class CFunction:
    """One declaration: its name, result type, parameters (type, name), the
    one-line summary of its documentation (the @brief of the comment block
    above it) and that whole comment block."""

    name: str
    result: str
    parameters: Tuple[Tuple[str, str], ...]
    doc: str
    comment: str = ""

    @property
    def parameter_types(self) -> Tuple[str, ...]:
        """The parameter types alone, in order."""
        return tuple(t for t, _ in self.parameters)


@dataclass(frozen=True)
class CError:
    """One row of the error table: code, macro name without VEXA36_ERR_, meaning."""

    code: int
    name: str
    meaning: str
    # The code as the macro writes it ("5", "0x2000001").
    spelling: str = ""


_API = "VEXA36_API"
_DECLARATION = re.compile(
    r"^(?P<result>[A-Za-z_][A-Za-z0-9_]*\s*\**)\s*(?:VEXA36_CALL\s+)?(?P<name>[A-Za-z_][A-Za-z0-9_]*)\s*"
    r"\((?P<params>[^()]*)\)\s*;$"
)
_PARAMETER = re.compile(r"^(?P<type>[A-Za-z_][A-Za-z0-9_]*\s*\**)\s*(?P<name>[A-Za-z_][A-Za-z0-9_]*)$")
_COMMENT = re.compile(r"^/\*\s*(?P<text>.*?)\s*\*/$")
_BRIEF = re.compile(r"@brief\s+(?P<text>.*?)(?:\n\s*\n|\n\s*@|$)", re.DOTALL)
_RETURN = re.compile(r"@return\s+(?P<text>.*?)(?:\n\s*\n|\n\s*@|$)", re.DOTALL)


def _normalise_type(text: str) -> str:
    """'int *' and 'int*' alike become 'int*'."""
    t = re.sub(r"\s+", "", text)
    if t not in KNOWN_TYPES:
        raise HeaderFormatError(f"type {text!r} is not one of {KNOWN_TYPES}")
    return t


def _parameters(text: str, where: str) -> Tuple[Tuple[str, str], ...]:
    text = text.strip()
    if text == "void":
        return ()
    params = []
    for part in text.split(","):
        m = _PARAMETER.match(part.strip())
        if not m:
            raise HeaderFormatError(f"{where}: cannot read parameter {part.strip()!r}")
        params.append((_normalise_type(m["type"]), m["name"]))
    return tuple(params)


def _comment_above(lines: List[str], i: int) -> str:
    """The comment that ends on the line above line i: a one-line comment or
    a whole documentation block; empty when there is none."""
    end = i - 1
    if end < 0 or not lines[end].strip().endswith("*/"):
        return ""
    start = end
    while start > 0 and not lines[start].lstrip().startswith("/*"):
        start -= 1
    return "\n".join(line.strip() for line in lines[start : end + 1])


def _comment_body(comment: str) -> str:
    """A comment block's text without its delimiters and leading stars."""
    body = re.sub(r"^/\*+\s?|\s*\*/$", "", comment)
    return "\n".join(re.sub(r"^\s*\*(?!/)\s?", "", line) for line in body.splitlines())


def results(comment: str) -> Tuple[str, ...]:
    """What a comment's @return says, as paragraphs: the text before a list,
    then each list item, each joined onto one line. Empty without @return."""
    found = _RETURN.search(_comment_body(comment))
    if not found:
        return ()
    parts: List[str] = []
    for line in found["text"].splitlines():
        line = line.strip()
        if line.startswith("- ") or not parts:
            parts.append(line)
        elif line:
            parts[-1] += " " + line
    # Doxygen's inline commands (@p name, @c name, @ref name) read as the name.
    return tuple(re.sub(r"@(?:p|c|ref) ", "", p) for p in parts if p)


def summary(comment: str) -> str:
    """The one-line summary of a comment: the text of its @brief (joined onto
    one line), or the text of a one-line comment."""
    body = _comment_body(comment)
    brief = _BRIEF.search(body)
    if brief:
        return " ".join(brief["text"].split())
    one_line = _COMMENT.match(comment)
    return one_line["text"] if one_line else ""


def _declaration_texts(lines: List[str]) -> Iterator[Tuple[str, str]]:
    """Yields (declaration text joined onto one line, the comment above it)."""
    i = 0
    while i < len(lines):
        line = lines[i].strip()
        if not line.startswith(_API + " "):
            i += 1
            continue
        comment = _comment_above(lines, i)
        text = line
        while not text.endswith(";"):
            i += 1
            if i == len(lines):
                raise HeaderFormatError(f"unterminated declaration: {line!r}")
            text += " " + lines[i].strip()
        yield text[len(_API) :].strip(), comment
        i += 1


def parse_functions(text: str) -> Dict[str, CFunction]:
    """Every VEXA36_API declaration of a header's text, by name, in order."""
    functions: Dict[str, CFunction] = {}
    for declaration, comment in _declaration_texts(text.splitlines()):
        m = _DECLARATION.match(declaration)
        if not m:
            raise HeaderFormatError(f"cannot read declaration {declaration!r}")
        name = m["name"]
        if name in functions:
            raise HeaderFormatError(f"{name} is declared twice")
        functions[name] = CFunction(
            name=name,
            result=_normalise_type(m["result"]),
            parameters=_parameters(m["params"], name),
            doc=summary(comment),
            comment=comment,
        )
    if not functions:
        raise HeaderFormatError("no VEXA36_API declaration found")
    return functions


def read_functions(path: Path = FUNCTIONS_HEADER) -> Dict[str, CFunction]:
    """The declarations of the library's header file."""
    return parse_functions(path.read_text(encoding="utf-8"))


_STRING_LITERAL = r'"(?:[^"\\]|\\.)*"'
_ERROR_MACRO = re.compile(r"^#define\s+VEXA36_ERR_(\w+)\s+(\S+)\s*$", re.MULTILINE)
_ERROR_ROW = re.compile(
    r"\{\s*VEXA36_ERR_(?P<macro>\w+)\s*,\s*(?P<name>" + _STRING_LITERAL + r")\s*,"
    r"\s*(?P<meaning>(?:" + _STRING_LITERAL + r"\s*)+)\}",
    re.DOTALL,
)
_FALLBACK = re.compile(
    r"code\s*==\s*0\s*\?\s*(?P<zero>" + _STRING_LITERAL + r")\s*:\s*(?P<other>" + _STRING_LITERAL + r")"
)
_ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def _unescape(escape: "re.Match[str]") -> str:
    return _ESCAPES.get(escape.group(1), "\0BAD")


def _c_strings(text: str) -> str:
    """The value of adjacent C string literals, which C joins into one."""
    out = []
    for literal in re.findall(_STRING_LITERAL, text):
        body: str = literal[1:-1]
        out.append(re.sub(r"\\(.)", _unescape, body))
    value = "".join(out)
    if "\0BAD" in value:
        raise HeaderFormatError(f"unknown escape in {text!r}")
    return value


ErrorTable = Tuple[Dict[int, CError], Tuple[str, str], Tuple[str, str]]


def parse_errors(text: str) -> ErrorTable:
    """The error table of vexa36_errors.h's text, by code, in table order; and
    the (name, meaning) given for code 0 and for a code the table lacks.

    Every VEXA36_ERR_ macro must have exactly one table row and every row a
    macro."""
    macros: Dict[str, int] = {}
    spellings: Dict[str, str] = {}
    for macro, value in _ERROR_MACRO.findall(text):
        spellings[macro] = value
        try:
            macros[macro] = int(value, 0)
        except ValueError as e:
            raise HeaderFormatError(f"VEXA36_ERR_{macro} has no number: {value!r}") from e
    rows: Dict[int, CError] = {}
    for m in _ERROR_ROW.finditer(text):
        macro = m["macro"]
        if macro not in macros:
            raise HeaderFormatError(f"table row VEXA36_ERR_{macro} has no macro")
        code = macros[macro]
        if code in rows:
            raise HeaderFormatError(f"code {code:#x} has two table rows")
        rows[code] = CError(code, _c_strings(m["name"]), _c_strings(m["meaning"]), spellings[macro])
    missing = sorted(set(macros.values()) - set(rows))
    if missing:
        raise HeaderFormatError(f"codes without a table row: {[hex(c) for c in missing]}")
    fallbacks = _FALLBACK.findall(text)
    if len(fallbacks) != 2:
        raise HeaderFormatError(f"expected the name and meaning fallbacks, found {len(fallbacks)}")
    (zero_name, other_name), (zero_meaning, other_meaning) = fallbacks
    return (
        rows,
        (_c_strings(zero_name), _c_strings(zero_meaning)),
        (_c_strings(other_name), _c_strings(other_meaning)),
    )


def read_errors(path: Path = ERRORS_HEADER) -> ErrorTable:
    """parse_errors of the library's error header file."""
    return parse_errors(path.read_text(encoding="utf-8"))


_NUMERIC_MACRO = re.compile(r"^#define\s+(VEXA36_\w+)\s+([-+0-9.eE]+)\s*$", re.MULTILINE)


def parse_numeric_macros(text: str) -> Dict[str, float]:
    """The macros of a header whose value is a plain number."""
    return {name: float(value) for name, value in _NUMERIC_MACRO.findall(text)}


def read_speed_macros(path: Path = SPEED_HEADER) -> Dict[str, float]:
    """The numeric macros of the library's speed header file."""
    return parse_numeric_macros(path.read_text(encoding="utf-8"))


# An integer macro: its name, its value (up to a comment), on one line.
_INTEGER_MACRO = re.compile(r"^#define[ \t]+(VEXA36_\w+)[ \t]+(.*?)[ \t]*(?:/\*.*\*/)?[ \t]*$", re.MULTILINE)
# What an integer macro's value may hold: numbers, names, | * + and brackets.
_EXPRESSION_TOKEN = re.compile(r"\s*(?:(0[xX][0-9a-fA-F]+|\d+)|([A-Za-z_]\w*)|([|*+()]))")


def _evaluate(expression: str, known: Dict[str, int], where: str) -> int:
    """The value of a macro's integer expression: numbers and macros already
    read, joined by | * + and brackets. Anything else stops the reader."""
    tokens: List[str] = []
    at = 0
    while at < len(expression.rstrip()):
        m = _EXPRESSION_TOKEN.match(expression, at)
        if not m:
            raise HeaderFormatError(f"{where}: cannot read {expression!r}")
        number, name, operator = m.groups()
        if number is not None:
            tokens.append(str(int(number, 0)))
        elif name is not None:
            if name not in known:
                raise HeaderFormatError(f"{where}: {name} is not an integer macro defined before it")
            tokens.append(str(known[name]))
        else:
            tokens.append(operator)
        at = m.end()
    try:
        value = eval(" ".join(tokens), {"__builtins__": {}}, {})  # digits and | * + ( ) alone
    except SyntaxError as e:
        raise HeaderFormatError(f"{where}: cannot read {expression!r}") from e
    if not isinstance(value, int):
        raise HeaderFormatError(f"{where}: {expression!r} is not an integer")
    return value


def parse_integer_macros(text: str, prefixes: Tuple[str, ...]) -> Dict[str, int]:
    """The macros of a header whose name starts with one of `prefixes`, by
    name in order, with their integer values; a value that is not an integer
    expression of numbers and the macros before it stops the reader."""
    values: Dict[str, int] = {}
    for name, expression in _INTEGER_MACRO.findall(text):
        if name.startswith(prefixes):
            values[name] = _evaluate(expression, values, name)
    return values


@dataclass(frozen=True)
class ResultConventions:
    """vexa36_results.h: the failure kinds and the meanings of -2, each by
    macro name without VEXA36_, and each function's convention by name."""

    kinds: Dict[str, int]
    minus_two: Dict[str, int]
    mask: int
    functions: Dict[str, int]


def parse_results(text: str) -> ResultConventions:
    """The conventions of vexa36_results.h's text. Every function's convention
    must be one kind, with at most one meaning of -2."""
    macros = parse_integer_macros(text, ("VEXA36_FAILS_", "VEXA36_MINUS_TWO_", "VEXA36_RESULT_"))
    mask = macros.pop("VEXA36_FAILS_MASK", None)
    if mask is None:
        raise HeaderFormatError("VEXA36_FAILS_MASK is not defined")
    kinds = {n[len("VEXA36_"):]: v for n, v in macros.items() if n.startswith("VEXA36_FAILS_")}
    minus_two = {n[len("VEXA36_"):]: v for n, v in macros.items() if n.startswith("VEXA36_MINUS_TWO_")}
    functions = {n[len("VEXA36_RESULT_"):]: v for n, v in macros.items() if n.startswith("VEXA36_RESULT_")}
    if not kinds or not functions:
        raise HeaderFormatError("no failure kind or no function convention found")
    for name, convention in functions.items():
        flags = convention & ~mask
        if convention & mask not in kinds.values() or flags not in (0, *minus_two.values()):
            raise HeaderFormatError(f"VEXA36_RESULT_{name} = {convention:#x} is no kind with a meaning of -2")
    return ResultConventions(kinds, minus_two, mask, functions)


def read_results(path: Path = RESULTS_HEADER) -> ResultConventions:
    """parse_results of the library's results header file."""
    return parse_results(path.read_text(encoding="utf-8"))


@dataclass(frozen=True)
class SystemFacts:
    """vexa36_system.h: the size macros (without VEXA36_), the default device
    node, and the device kinds by name (without VEXA36_DEVICE_)."""

    sizes: Dict[str, int]
    default_device_node: str
    device_kinds: Dict[str, int]
    error_code_decimal_below: int


_SIZES = ("VEXA36_MAX_CARDS", "VEXA36_AXES_PER_CARD", "VEXA36_MAX_AXES", "VEXA36_IO_CHANNELS")
_DECIMAL_BELOW = "VEXA36_ERROR_CODE_DECIMAL_BELOW"
_DEFAULT_NODE = re.compile(r"^#define\s+VEXA36_DEFAULT_DEVICE_NODE\s+(" + _STRING_LITERAL + r")\s*$", re.MULTILINE)
_KIND_ENUM = re.compile(r"typedef\s+enum\s+vexa36_device_kind\s*\{(?P<body>[^}]*)\}", re.DOTALL)
_ENUMERATOR = re.compile(r"^\s*VEXA36_DEVICE_(\w+)\s*=\s*(\d+)\s*,?\s*$")


def parse_system(text: str) -> SystemFacts:
    """The facts of vexa36_system.h's text."""
    macros = parse_integer_macros(text, _SIZES + (_DECIMAL_BELOW,))
    missing = [name for name in _SIZES + (_DECIMAL_BELOW,) if name not in macros]
    node = _DEFAULT_NODE.search(text)
    enum = _KIND_ENUM.search(text)
    if missing or node is None or enum is None:
        raise HeaderFormatError(f"vexa36_system.h lacks {missing or 'the default node or the device kinds'}")
    kinds: Dict[str, int] = {}
    body = re.sub(r"/\*.*?\*/", "", enum["body"], flags=re.DOTALL)
    for line in filter(str.strip, body.splitlines()):
        m = _ENUMERATOR.match(line)
        if not m:
            raise HeaderFormatError(f"cannot read device kind {line.strip()!r}")
        kinds[m[1]] = int(m[2])
    return SystemFacts({n[len("VEXA36_"):]: macros[n] for n in _SIZES}, _c_strings(node[1]), kinds,
                       macros[_DECIMAL_BELOW])


def read_system(path: Path = SYSTEM_HEADER) -> SystemFacts:
    """parse_system of the library's system header file."""
    return parse_system(path.read_text(encoding="utf-8"))
