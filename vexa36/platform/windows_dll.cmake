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

if(_arch STREQUAL "x86")
  # The import library that the linker writes binds the undecorated export
  # names, which stdcall callers (who refer to name@bytes) cannot link; dlltool
  # writes one that binds each caller's decorated symbol to its export name.
  add_custom_command(TARGET vexa36 POST_BUILD
    COMMAND ${CMAKE_DLLTOOL} -d ${CMAKE_CURRENT_BINARY_DIR}/vexa36-x86-implib.def
            -l $<TARGET_LINKER_FILE:vexa36>
    COMMENT "Import library of vexa36.dll for stdcall callers")
endif()

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vexa36.def DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
