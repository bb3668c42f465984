// SPDX-License-Identifier: MIT
// Backend for the shared simulated machine: the daemon vexa36-simd, reached
// over a Unix-domain stream socket, one frame per request and its answer.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/transport.h"

namespace vexa36 {

// How long a request waits for the daemon to take it and answer it.
inline constexpr std::chrono::milliseconds kSimdAnswerTimeout{2000};

// The socket that `path` names: the daemon's default socket when it is empty.
std::string simd_socket_path(std::string_view path);

// Connects to the daemon listening at `path`, or at its default socket when
// `path` is empty. Null, with the reason in `why`, when no daemon of this user
// accepts there.
std::unique_ptr<Transport> open_simd_transport(
    std::string_view path, std::string& why,
    std::chrono::milliseconds timeout = kSimdAnswerTimeout);

}  // namespace vexa36
