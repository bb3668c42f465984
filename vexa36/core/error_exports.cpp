// The error log's exports.
#include "core/api.h"
#include "core/library.h"

namespace vexa36 {
namespace {

// Reads and empties the library's error log through api::call, which holds the call lock and
// refuses a null code pointer before get_err could write through it.
int get_last_err() {
  return lib().errors.last();
}
int get_err(int n, int* code) {
  return lib().errors.get(n, code);
}
int reset_err() {
  lib().errors.reset();
  return 0;
}

}  // namespace
}  // namespace vexa36

using namespace vexa36;

VEXA36_EXPORT int VEXA36_CALL get_last_err(void) {
  return api::call(__func__, vexa36::get_last_err);
}
VEXA36_EXPORT int VEXA36_CALL get_err(int n, int* code) {
  return api::call(__func__, vexa36::get_err, n, code);
}
VEXA36_EXPORT int VEXA36_CALL reset_err(void) {
  return api::call(__func__, vexa36::reset_err);
}
