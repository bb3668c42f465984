// SPDX-License-Identifier: MIT
// The library's 112 entry points, one per row of the export table: each is a
// thin function through the one entry path (api::call) to its internal
// function, impl_<name>. The table is held against the public header here
// too: every row's function must be declared there with exactly the row's
// result type, parameter types and calling convention.
//
// Naming: the export `name` is implemented by `vexa36::impl_name`, and the
// bare name is the export's alone. Library code calls `impl_name` to stay
// inside the running call, or writes `::name` to go through the entry path
// again, so each call site shows which of the two it takes. Were a function
// of namespace vexa36 to carry an export's name, an unqualified call would
// mean the one or the other depending on the declarations in sight; the test
// `layers` (scripts/check_layers.py) refuses that, and any `impl_` name that
// implements no export.
#include <type_traits>

#include "api/entry.h"
#include "control/axis_config.h"
#include "control/line.h"
#include "control/status_io.h"
#include "control/stop_change.h"
#include "core/axis_status.h"
#include "core/error_log.h"
#include "core/raw_access.h"
#include "core/startup.h"
#include "motion/board_init.h"
#include "motion/continuous_move.h"
#include "motion/point_move.h"
#include "motion/speed_profile.h"
#include "vexa36.h"
#include "vexa36_errors.h"
#include "vexa36_results.h"
#include "vexa36_system.h"

namespace vexa36::api::detail {

void show_recorded_error(trace::Line& line) {
  const std::int32_t code = cards().errors.last();
  line.text("  ! error ");
  // Written as every program of the library writes codes (vexa36_system.h).
  char code_text[12];
  line.text(vexa36_error_code_text(code, code_text));
  line.text(" ");
  line.text(vexa36_error_name(code));
  const RequestResult& failure = cards().last_request_failure;
  if (code == err::kTransfer && !failure.succeeded()) {
    line.text(" (request ");
    line.text(failure_name(failure.failure));
    if (failure.os_error != 0) {
      line.text(", system ");
      line.text(system_error_text(failure.os_error));
    }
    line.text(")");
  }
}

}  // namespace vexa36::api::detail

#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params, args)  \
  static_assert(std::is_same_v<decltype(&::name), result(VEXA36_CALL*) params>, \
                #name " is declared differently in the export table and in vexa36.h");
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW

// Every export says in vexa36_results.h which of its results are failures:
// a row without its VEXA36_RESULT_<name> macro does not compile.
#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params, args)           \
  static_assert((VEXA36_RESULT_##name & VEXA36_FAILS_MASK) >= VEXA36_FAILS_BELOW_ZERO && \
                    (VEXA36_RESULT_##name & VEXA36_FAILS_MASK) <= VEXA36_FAILS_NEVER,    \
                #name " has no failure kind in vexa36_results.h");
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW

// ", a, b" for the arguments (a, b); nothing for ().
#define VEXA36_AFTER_COMMA(...) __VA_OPT__(, ) __VA_ARGS__
#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params, args)         \
  extern "C" VEXA36_API result VEXA36_CALL name params {                               \
    return ::vexa36::api::call(#name, &::vexa36::impl_##name VEXA36_AFTER_COMMA args); \
  }
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW
#undef VEXA36_AFTER_COMMA
