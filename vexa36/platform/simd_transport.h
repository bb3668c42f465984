// Backend for the shared simulated machine: the daemon vexa36-simd, reached
// over a Unix-domain stream socket, one frame per request and its answer.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/transport.h"

namespace vexa36 {

// How long a request waits for the daemon to take it and answer it.
inline constexpr std::chrono::milliseconds kSimdAnswerTimeout{2000};

// Connects to the daemon listening at `path`, or at its default socket when
// `path` is empty. Null, with one line on stderr saying why, when no daemon of
// this user accepts there.
std::unique_ptr<Transport> open_simd_transport(
    std::string_view path, std::chrono::milliseconds timeout = kSimdAnswerTimeout);

}  // namespace vexa36
