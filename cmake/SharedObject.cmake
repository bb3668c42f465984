# SPDX-License-Identifier: MIT
# What it costs a program to load libvexa36.so: the pages that the loader maps
# and touches, the symbols that it binds, the segments that it maps one by one.
# The library keeps each of them small.
include_guard(GLOBAL)

# Code that goes into the shared object (ELF only):
# - every function and object in a section of its own, so that the linker can
#   leave out what the shared object never reaches;
# - square roots as the processor's instruction: nothing here reads errno
#   after a maths function, and without it the library needs no symbol of
#   the maths library (the result is the same, correctly rounded).
function(vexa36_shared_object_code target)
  if(NOT WIN32)
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections
                           -fno-math-errno)
  endif()
endfunction()

# Link options of the Linux shared object:
# - --gc-sections drops the unreached sections: fewer pages to map and fault in;
# - -O1 lets the linker shape the symbol hash table for quicker lookups, and
#   --hash-style=gnu keeps to the table with a Bloom filter, which answers
#   most lookups that fail without reading the symbol table;
# - -z noseparate-code maps the read-only data with the code in one segment
#   instead of three (one mapping and one region of faults instead of three):
#   the linker's default before binutils 2.31;
# - -z now binds every imported symbol at load, so that the whole table of
#   imports is read-only afterwards (full RELRO) and no call pays the lazy
#   binder's entry: the same cost in figure 6 as lazy binding, measured.
#
# The C++ runtime is linked in (as the Windows DLL links it): each symbol that
# the library imports is one more lookup through the process's libraries at
# load, and a C++ runtime's symbols are the costliest, with long names in the
# largest tables. This is sound for this library because
# - the version script keeps every runtime symbol local: the library exports
#   its C interface and nothing else (the interface tests check that list);
# - no exception crosses the interface: every export and each pass of the
#   worker thread catch all, and the interface takes no callbacks, so an
#   exception is thrown, unwound and caught by the copy of the runtime that
#   made it;
# - no memory, stream or other runtime object crosses the interface either:
#   it passes plain C data, in buffers that the caller owns.
# The same holds for the unwinder (libgcc's), linked in with it: only this
# library's own exceptions pass through it. The sanitizer builds keep the
# shared runtime, whose allocation functions they replace.
function(vexa36_lean_shared_object target)
  target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,-O1 -Wl,--hash-style=gnu
                      -Wl,-z,noseparate-code -Wl,-z,now -Wl,--as-needed)
  if(NOT VEXA36_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
