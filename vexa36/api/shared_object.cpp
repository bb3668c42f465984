// SPDX-License-Identifier: MIT
// The shared object's load and unload steps. Only libvexa36.so carries this
// file: tests link the implementation statically and load it themselves.
#include "api/library.h"
#include "api/trace.h"

namespace {

__attribute__((constructor)) void vexa36_process_attach() {
  vexa36::library_load_from_environment();
}

__attribute__((destructor)) void vexa36_process_detach() {
  vexa36::library_unload();
  vexa36::trace::close();
}

}  // namespace
