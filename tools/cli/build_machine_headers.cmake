# SPDX-License-Identifier: MIT
# Header-only packages of the build machine (Debian's CLI11 and nlohmann-json)
# for a cross-build. The toolchain's find root, the mingw-w64 tree, rightly
# hides the build machine's packages; found outside it, their targets would
# name /usr/include, which would put the build machine's C library headers
# before the cross-compiler's own. Instead the package's own folder of
# headers, and nothing else, is linked into a folder of this build, and the
# package's target includes that folder only. No library of the build machine
# is involved: both packages consist of headers alone.
#
#   vexa36_build_machine_headers(<package> <target> <header folder> [VERSION <v>])
function(vexa36_build_machine_headers package target folder)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "VERSION" "")
  find_package(${package} ${arg_VERSION} CONFIG REQUIRED
               PATHS /usr/share/cmake /usr/lib/cmake NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  get_target_property(interface_libraries ${target} INTERFACE_LINK_LIBRARIES)
  if(interface_libraries)
    message(FATAL_ERROR "${target} links ${interface_libraries}: not a header-only package")
  endif()
  get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set(source "")
  foreach(include IN LISTS includes)
    if(IS_DIRECTORY ${include}/${folder})
      set(source ${include}/${folder})
      break()
    endif()
  endforeach()
  if(NOT source)
    message(FATAL_ERROR "${package}: no folder ${folder} in ${includes}")
  endif()
  set(headers ${CMAKE_CURRENT_BINARY_DIR}/build_machine_headers)
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${source} ${headers}/${folder} SYMBOLIC)
  set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${headers})
endfunction()
