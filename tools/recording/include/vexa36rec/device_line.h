// SPDX-License-Identifier: MIT
// Why the library opened no device, as a program can show it. The library
// opens its device at its first call and, when it cannot, writes exactly one
// line on standard error:
//
//   vexa36: VEXA36_DEVICE='simd': no simulated machine (vexa36-simd) accepts
//   at /run/user/1000/vexa36-simd/socket: No such file or directory; no device opened
//
// (one line). A program that reports errors its own way (a JSON document, a
// window) runs its first call through call_catching_device_line() and shows
// the line where its users look.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vexa36rec {

// Runs `first_call` (the process's first call into the library) with file
// descriptor 2 captured, and returns the library's "vexa36: ...; no device
// opened" line without its end; empty when the device was opened. Anything
// else written to standard error meanwhile (a trace sent there) is written
// there again. Standard error is redirected for the whole process while the
// call runs: call it before other threads start. Where it cannot capture
// (no file to hold it), it runs the call and returns empty, the line having
// gone to standard error as usual.
std::string call_catching_device_line(const std::function<void()>& first_call);

// The reason in such a line, without "vexa36: " and "; no device opened":
// "VEXA36_DEVICE='simd': no simulated machine ...". The line itself when it
// has another form.
std::string device_line_reason(std::string_view line);

// Whether a line of standard error (without its end) is the library's line.
bool is_device_line(std::string_view line);

}  // namespace vexa36rec
