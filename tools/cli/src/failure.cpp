// SPDX-License-Identifier: MIT
#include "failure.h"

#include "text.h"
#include "vexa36.h"
#include "vexa36_errors.h"
#include "vexa36_system.h"

namespace vexa36cli {

// Builds the exceptions a command fails with: each carries a one-line message, an ordered JSON
// detail object and an exit status. The small factories pick the status, the error_code functions
// render one library code as text, sentence or JSON, and call_failure joins them for a library
// call that went wrong.
Failure::Failure(const std::string& message, nlohmann::ordered_json detail, int exit_status)
    : std::runtime_error(message), detail_(std::move(detail)), exit_status_(exit_status) {}

Failure usage_error(const std::string& message) {
  return Failure(message, nlohmann::ordered_json::object(), kExitUsage);
}

Failure interrupted(const std::string& message, nlohmann::ordered_json detail) {
  detail["interrupted"] = true;
  return Failure(message, std::move(detail), kExitInterrupted);
}

std::string error_code_text(int code) {
  char text[16];
  return vexa36_error_code_text(code, text);
}

std::string error_code_sentence(int code) {
  return "error " + error_code_text(code) + " " + vexa36_error_name(code) + ": " +
         vexa36_error_meaning(code);
}

nlohmann::ordered_json error_code_json(int code) {
  return {{"code", code},
          {"hex", hex(code)},
          {"name", vexa36_error_name(code)},
          {"meaning", vexa36_error_meaning(code)}};
}

Failure call_failure(const std::string& call, double result) {
  // Reads the log's newest code at this moment, so call_failure has to run right after the failed
  // call.
  const int code = get_last_err();
  nlohmann::ordered_json detail = {{"call", call}};
  // A whole result is kept as a JSON integer, so -1 prints as -1 and not as -1.0.
  if (result == static_cast<int>(result)) {
    detail["result"] = static_cast<int>(result);
  } else {
    detail["result"] = result;
  }
  detail.update(error_code_json(code));
  return Failure(call + " = " + number_text(result) + ": " + error_code_sentence(code),
                 std::move(detail));
}

}  // namespace vexa36cli
