# SPDX-License-Identifier: MIT
# Debian packages of the project (make package), one a component of the
# install rules:
#   libvexa36-3      the library (runtime)
#   libvexa36-dev    headers, CMake package, pkg-config file, the API reference
#                    and the C examples (dev)
#   vexa36-demo      both demo programs with their menu entries and icon (demo)
#   vexa36-tools     vexa36, vexa36-scope, vexa36-simd (tools)
#   python3-vexa36   the Python binding (python)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexa36)
set(CPACK_PACKAGE_VENDOR "The Vexa36 project")
set(CPACK_PACKAGE_CONTACT "Vexa36 maintainers <maintainers@vexa36.invalid>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vexa36.invalid")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")

set(_exact "(= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libvexa36-3)
# What the library itself needs, as dpkg-shlibdeps finds it.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "Vexa36 motion card library\nThe shared library libvexa36.so.3 with the flat C interface of 112\nfunctions, and the simulated driver that VEXA36_DEVICE=sim selects.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvexa36-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libvexa36-3 ${_exact}")
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "Vexa36 motion card library: development files\nHeaders, CMake package, pkg-config file, the HTML API reference and C\nexamples.")

# The programs need the library of the same version and Qt; their other needs
# come with those.
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME vexa36-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS
    "libvexa36-3 ${_exact}, libqt6widgets6, libqt6charts6, libqt6svg6")
set(CPACK_COMPONENT_DEMO_DESCRIPTION
    "Vexa36 demo program\nVexa36DEMO and its Chinese build Vexa36DEMO_zh: move, watch and configure\nthe axes and I/O of Vexa36 motion cards.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME vexa36-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS
    "libvexa36-3 ${_exact}, libqt6widgets6, libqt6charts6, libqt6svg6")
set(CPACK_COMPONENT_TOOLS_DESCRIPTION
    "Vexa36 tools\nvexa36 (the command-line tool), vexa36-scope (plots moves) and\nvexa36-simd (a simulated machine shared by programs).")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-vexa36)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "libvexa36-3 ${_exact}, python3 (>= 3.9)")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION
    "Python binding of the Vexa36 motion card library\nThe vexa36 package: every function of the library, and machines and axes\nto script with.")

# The packages hold stripped programs; the build tree keeps its debug information.
set(CPACK_STRIP_FILES ON)

set(CPACK_COMPONENTS_ALL runtime dev)
foreach(_component DEMO TOOLS PYTHON)
  if(VEXA36_BUILD_${_component})
    string(TOLOWER ${_component} _lower)
    list(APPEND CPACK_COMPONENTS_ALL ${_lower})
  endif()
endforeach()

include(CPack)
