// SPDX-License-Identifier: MIT
// How a command fails: one line for stderr, details for --json, an exit status.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace vexa36cli {

enum ExitStatus : int {
  kExitOk = 0,
  kExitFailure = 1,  // a library call or an operation failed (a timeout included)
  kExitUsage = 2,    // bad arguments
  kExitInterrupted = 130,
};

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message,
                   nlohmann::ordered_json detail = nlohmann::ordered_json::object(),
                   int exit_status = kExitFailure);
  // The JSON object that --json reports under "error"; commands add what
  // they had done before the failure, so that nothing is lost.
  nlohmann::ordered_json& detail() { return detail_; }
  const nlohmann::ordered_json& detail() const { return detail_; }
  int exit_status() const { return exit_status_; }

 private:
  nlohmann::ordered_json detail_;
  int exit_status_;
};

Failure usage_error(const std::string& message);
Failure interrupted(const std::string& message,
                    nlohmann::ordered_json detail = nlohmann::ordered_json::object());

// An error code as the library's trace writes it (vexa36_error_code_text).
std::string error_code_text(int code);
// "error 0x200001e BUSY: An axis of the request is still moving."
std::string error_code_sentence(int code);
// {"code": .., "hex": "0x..", "name": .., "meaning": ..}
nlohmann::ordered_json error_code_json(int code);

// The failure of a library call, with the newest code of the error log:
// "fast_pmove(1, 5000) = -1: error 0x200001e BUSY: ...".
Failure call_failure(const std::string& call, double result);

}  // namespace vexa36cli
