# SPDX-License-Identifier: MIT
# What it costs a program to load libvexa36.so: the pages that the loader maps
# and touches, the symbols that it binds, the segments that it maps one by one.
# The library keeps each of them small.
include_guard(GLOBAL)

# Every function and object in a section of its own, so that the linker can
# leave out what the shared object never reaches (ELF only).
function(vexa36_sections target)
  if(NOT WIN32)
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
  endif()
endfunction()

# Link options of the Linux shared object:
# - --gc-sections drops the unreached sections: fewer pages to map and fault in;
# - -O1 lets the linker shape the symbol hash table for quicker lookups, and
#   --hash-style=gnu keeps to the table with a Bloom filter, which answers
#   most lookups that fail without reading the symbol table;
# - -z noseparate-code maps the read-only data with the code in one segment
#   instead of three (one mapping and one region of faults instead of three):
#   the linker's default before binutils 2.31.
function(vexa36_lean_shared_object target)
  target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,-O1 -Wl,--hash-style=gnu
                      -Wl,-z,noseparate-code)
endfunction()
