# SPDX-License-Identifier: MIT
# vexa36.dll: named as its module definition names it, exporting exactly the
# export table's names with their fixed ordinals, depending on system DLLs
# only (the C++ runtime and the thread library are linked in).
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(_arch x86)
else()
  set(_arch x64)
endif()

set_target_properties(vexa36 PROPERTIES PREFIX "" OUTPUT_NAME vexa36 IMPORT_PREFIX "lib")
target_sources(vexa36 PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vexa36-${_arch}.def)
target_link_options(vexa36 PRIVATE -static)

# The version resource: what Explorer shows and installers compare, with the
# architecture in the description (an x86 and an x64 DLL of the same name
# look alike otherwise) and the copyright line of the licence.
set(VEXA36_FILE_DESCRIPTION "Vexa36 motion card library (${_arch})")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE VEXA36_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
set(VEXA36_VERSION_COMMA "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/platform/version.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/version.rc @ONLY)
target_sources(vexa36 PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/version.rc)

# ---- The import libraries: vexa36.lib and libvexa36.dll.a ----
# Made with llvm-dlltool from the module definition that is installed for
# users (vexa36.def), as `lib /def:vexa36.def` makes one: a COFF import library
# that Microsoft's linker, lld-link (x86: with /SAFESEH), MinGW's ld and clang
# all take. -k binds each x86 stdcall caller's _name@bytes to the export's
# plain name. The two files are the same library, under the names that each
# toolchain looks for; it replaces the one that ld writes with the DLL, which
# on x64 cannot bind change_accel and on x86 fails /SAFESEH.
find_program(VEXA36_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14)
if(NOT VEXA36_LLVM_DLLTOOL)
  message(FATAL_ERROR "llvm-dlltool, which writes the DLL's import libraries, was not found: "
                      "install Debian's llvm (scripts/install-deps.sh windows does)")
endif()
set(VEXA36_IMPORT_DEFINITION ${CMAKE_CURRENT_BINARY_DIR}/vexa36.def)
vexa36_write_import_definition(${VEXA36_IMPORT_DEFINITION} ${_arch})
if(_arch STREQUAL "x86")
  set(_dlltool_machine i386)
else()
  set(_dlltool_machine i386:x86-64)
endif()
set(VEXA36_IMPORT_LIBRARY ${CMAKE_CURRENT_BINARY_DIR}/vexa36.lib)
add_custom_command(TARGET vexa36 POST_BUILD
  COMMAND ${VEXA36_LLVM_DLLTOOL} -m ${_dlltool_machine} -k -d ${VEXA36_IMPORT_DEFINITION}
          -l ${VEXA36_IMPORT_LIBRARY}
  COMMAND ${CMAKE_COMMAND} -E copy ${VEXA36_IMPORT_LIBRARY} $<TARGET_LINKER_FILE:vexa36>
  BYPRODUCTS ${VEXA36_IMPORT_LIBRARY}
  COMMENT "Import libraries of vexa36.dll: vexa36.lib, libvexa36.dll.a")
# A changed module definition remakes them, by relinking the DLL.
set_property(TARGET vexa36 APPEND PROPERTY LINK_DEPENDS ${VEXA36_IMPORT_DEFINITION})

install(FILES ${VEXA36_IMPORT_DEFINITION} ${VEXA36_IMPORT_LIBRARY}
        DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
# Where the link tests (and the package) find them.
set(VEXA36_IMPORT_DEFINITION ${VEXA36_IMPORT_DEFINITION} PARENT_SCOPE)
set(VEXA36_IMPORT_LIBRARY ${VEXA36_IMPORT_LIBRARY} PARENT_SCOPE)
