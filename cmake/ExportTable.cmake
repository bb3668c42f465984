# SPDX-License-Identifier: MIT
# Reads the library's export table (vexa36/api/export_table.h) and writes the
# files that the linkers need from it. Nothing here keeps a list of its own.

set(_VEXA36_ROW_REGEX
    "^VEXA36_EXPORT_ROW\\(([0-9]+), ([a-z_]+), (plain|decorated), (int|double), ([A-Za-z_][A-Za-z0-9_]*), \\(([^()]*)\\), \\(([^()]*)\\)\\)$")

# Bytes that the arguments take on the x86 stack: the number in a stdcall name.
function(_vexa36_argument_bytes params out)
  set(bytes 0)
  if(NOT params STREQUAL "void")
    string(REPLACE ", " ";" _params "${params}")
    foreach(_p IN LISTS _params)
      if(_p MATCHES "\\*")
        math(EXPR bytes "${bytes} + 4")
      elseif(_p MATCHES "^double ")
        math(EXPR bytes "${bytes} + 8")
      elseif(_p MATCHES "^int ")
        math(EXPR bytes "${bytes} + 4")
      else()
        message(FATAL_ERROR "export table: no size known for the parameter '${_p}'")
      endif()
    endforeach()
  endif()
  set(${out} ${bytes} PARENT_SCOPE)
endfunction()

# The names of a parameter list, as the row's arguments must give them.
function(_vexa36_parameter_names params out)
  set(names "")
  if(NOT params STREQUAL "void")
    string(REPLACE ", " ";" _params "${params}")
    foreach(_p IN LISTS _params)
      string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*$" _n "${_p}")
      list(APPEND names ${_n})
    endforeach()
  endif()
  string(REPLACE ";" ", " names "${names}")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# vexa36_read_export_table(<table>) sets VEXA36_EXPORTS to a list of
# "ordinal|naming|name|argument bytes" entries in ordinal order, and refuses a
# table with a malformed row, a name or an ordinal twice, or other than 112 rows.
function(vexa36_read_export_table table)
  file(STRINGS ${table} _lines REGEX "^VEXA36_EXPORT_ROW")
  set(_entries "")
  set(_names "")
  set(_ordinals "")
  foreach(_line IN LISTS _lines)
    if(NOT _line MATCHES "${_VEXA36_ROW_REGEX}")
      message(FATAL_ERROR "export table: malformed row: ${_line}")
    endif()
    set(_ordinal ${CMAKE_MATCH_1})
    set(_naming ${CMAKE_MATCH_3})
    set(_name ${CMAKE_MATCH_5})
    set(_arguments "${CMAKE_MATCH_7}")
    _vexa36_argument_bytes("${CMAKE_MATCH_6}" _bytes)
    _vexa36_parameter_names("${CMAKE_MATCH_6}" _parameter_names)
    if(NOT _arguments STREQUAL _parameter_names)
      message(FATAL_ERROR "export table: ${_name} hands on (${_arguments}), "
                          "not its parameters (${_parameter_names})")
    endif()
    if(_name IN_LIST _names OR _ordinal IN_LIST _ordinals)
      message(FATAL_ERROR "export table: ${_name} @${_ordinal} repeats a name or an ordinal")
    endif()
    list(APPEND _names ${_name})
    list(APPEND _ordinals ${_ordinal})
    list(APPEND _entries "${_ordinal}|${_naming}|${_name}|${_bytes}")
  endforeach()
  list(LENGTH _entries _count)
  if(NOT _count EQUAL 112)
    message(FATAL_ERROR "export table: ${_count} rows, the library has 112 exports")
  endif()
  # Ordinals all have four digits, so their text order is their order.
  list(SORT _entries)
  set(VEXA36_EXPORTS ${_entries} PARENT_SCOPE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
endfunction()

# The name under which an entry is exported: its own, or _name@bytes.
function(_vexa36_export_name naming name bytes out)
  if(naming STREQUAL "decorated")
    set(${out} "_${name}@${bytes}" PARENT_SCOPE)
  else()
    set(${out} "${name}" PARENT_SCOPE)
  endif()
endfunction()

# vexa36_write_link_files(<folder>) writes, from VEXA36_EXPORTS:
#   vexa36.map          the version script of the shared object (plain names);
#   vexa36-exports.def  the DLL's exports as GetProcAddress finds them: export
#                       names and ordinals;
#   vexa36-x64.def      what the x64 linker needs to build the DLL: export
#                       names bound to the plain C symbols;
#   vexa36-x86.def      what the x86 linker needs to build the DLL: export
#                       names bound to the stdcall-decorated symbols (name@bytes).
function(vexa36_write_link_files folder)
  set(_map "{\n  global:\n")
  set(_exports "; The exports of vexa36.dll: their names and fixed ordinals.\nLIBRARY vexa36\nEXPORTS\n")
  set(_x64 "LIBRARY vexa36\nEXPORTS\n")
  set(_x86 "LIBRARY vexa36\nEXPORTS\n")
  foreach(_entry IN LISTS VEXA36_EXPORTS)
    string(REPLACE "|" ";" _fields "${_entry}")
    list(GET _fields 0 _ordinal)
    list(GET _fields 1 _naming)
    list(GET _fields 2 _name)
    list(GET _fields 3 _bytes)
    _vexa36_export_name(${_naming} ${_name} ${_bytes} _export)
    string(APPEND _map "    ${_name};\n")
    string(APPEND _exports "    ${_export} @${_ordinal}\n")
    if(_export STREQUAL _name)
      string(APPEND _x64 "    ${_name} @${_ordinal}\n")
    else()
      string(APPEND _x64 "    ${_export}=${_name} @${_ordinal}\n")
    endif()
    string(APPEND _x86 "    ${_export}=${_name}@${_bytes} @${_ordinal}\n")
  endforeach()
  string(APPEND _map "  local: *;\n};\n")
  _vexa36_write_if_changed(${folder}/vexa36.map "${_map}")
  _vexa36_write_if_changed(${folder}/vexa36-exports.def "${_exports}")
  _vexa36_write_if_changed(${folder}/vexa36-x64.def "${_x64}")
  _vexa36_write_if_changed(${folder}/vexa36-x86.def "${_x86}")
endfunction()

# vexa36_write_import_definition(<path> x86|x64) writes, from VEXA36_EXPORTS,
# the module definition from which an import library of the DLL is made
# (`lib /def:vexa36.def /machine:x86`, or llvm-dlltool -k): each function under
# the name its callers refer to, with its ordinal. On x86 that is the stdcall
# name, name@bytes; the library then binds each caller's _name@bytes to the
# export's plain name. A function that the DLL exports only under its
# decorated name (change_accel, as _change_accel@12) is bound by its ordinal,
# NONAME: a module definition has no way to bind the plain name to another
# export name that Microsoft's lib reads.
function(vexa36_write_import_definition path arch)
  if(NOT arch MATCHES "^(x86|x64)$")
    message(FATAL_ERROR "vexa36_write_import_definition: no architecture '${arch}'")
  endif()
  string(CONCAT _def "; Module definition of vexa36.dll (${arch}), for making its import library:\n"
              ";   lib /def:vexa36.def /machine:${arch} /out:vexa36.lib\n"
              "; Each function is listed under the symbol its callers refer to, with its\n"
              "; fixed ordinal. One that the DLL exports only under its decorated name\n"
              "; (_name@bytes) is bound by its ordinal (NONAME).\n"
              "LIBRARY vexa36.dll\nEXPORTS\n")
  foreach(_entry IN LISTS VEXA36_EXPORTS)
    string(REPLACE "|" ";" _fields "${_entry}")
    list(GET _fields 0 _ordinal)
    list(GET _fields 1 _naming)
    list(GET _fields 2 _name)
    list(GET _fields 3 _bytes)
    set(_symbol ${_name})
    if(arch STREQUAL "x86")
      set(_symbol "${_name}@${_bytes}")
    endif()
    if(_naming STREQUAL "decorated")
      string(APPEND _def "    ${_symbol} @${_ordinal} NONAME\n")
    else()
      string(APPEND _def "    ${_symbol} @${_ordinal}\n")
    endif()
  endforeach()
  _vexa36_write_if_changed(${path} "${_def}")
endfunction()

# Writes a file only when its content changes, so that nothing relinks for a
# reconfigure that changed nothing.
function(_vexa36_write_if_changed path content)
  file(WRITE ${path}.new "${content}")
  file(COPY_FILE ${path}.new ${path} ONLY_IF_DIFFERENT)
  file(REMOVE ${path}.new)
endfunction()
