// SPDX-License-Identifier: MIT
// vexa36-simd: one simulated Vexa36 machine shared by every program that
// selects it (VEXA36_DEVICE=simd), served over a Unix-domain socket.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "listener.h"
#include "log.h"
#include "server.h"
#include "vexa36sim/driver.h"
#include "vexa36sim/options.h"
#include "vexa36sim/wire.h"

namespace vexa36simd {
namespace {

// How long a program may leave a frame half sent, or its answers unread,
// before it is dropped.
constexpr std::chrono::milliseconds kStallBound{2000};
// Descriptors that the daemon needs besides its programs': the standard
// streams, the listening socket, one to accept a program and refuse it with,
// and room for the system's own.
constexpr std::size_t kSpareDescriptors = 16;
constexpr std::size_t kDefaultMaxClients = 1000;

// Zero means that no stop was asked for. The handler writes it and Server::run reads it before
// each wait, so it has a type that the language lets a handler store to and that the compiler must
// read afresh each time.
volatile sig_atomic_t g_stop_signal = 0;

// Only stores the number, since logging or removing the socket is not allowed inside a handler;
// serve does both once run has returned. A second signal overwrites the first.
void on_stop_signal(int signal_number) {
  g_stop_signal = signal_number;
}

constexpr const char* kDescription =
    "Hosts one simulated Vexa36 machine (the simulated card driver and its cards, moving in\n"
    "real time) and serves it to many programs at once over a Unix-domain socket,\n"
    "so that several programs, the demo among them, see and move the same axes.\n";

// The simulator's options, from its parser's table, then the daemon's story.
std::string simulator_options_help() {
  std::string text =
      "Simulator options (the same as VEXA36_DEVICE=sim:<options>), key=value,key=value:\n";
  for (const vexa36sim::OptionHelp& key : vexa36sim::option_help()) {
    // Pads the name so that the text starts in column 12: two spaces, then a name of 4 characters
    // gets 6 more. A name of 10 or more gets one space, because the unsigned subtraction would
    // wrap. The second line is indented by the same 12.
    text += "  " + key.name + std::string(key.name.size() < 10 ? 10 - key.name.size() : 1, ' ') +
            key.sets + " (default " + key.default_value + ")\n" + std::string(12, ' ') + "takes " +
            key.takes + "\n";
  }
  return text;
}

// The newline that opens the literal leaves a blank line after the options table. The 1000
// programs and the 2 s for stalled programs are written by hand here, so they must change together
// with kDefaultMaxClients and kStallBound.
constexpr const char* kFooter = R"(
Programs select this machine with VEXA36_DEVICE=simd (the default socket) or
VEXA36_DEVICE=simd:<path>. Without a daemon on that socket their library loads
with no device and every call fails with error 5; when the daemon stops, their
requests fail with error 6.

The default socket is $XDG_RUNTIME_DIR/vexa36-sim.sock, or, when XDG_RUNTIME_DIR is
unset or empty, sim.sock in the folder vexa36-<uid> of $TMPDIR (/tmp when unset), which
the daemon makes with mode 0700 and uses only when it is yours with that mode. The
socket is created with mode 0600, and the daemon serves only programs of its own user
(it checks each one's credentials as it connects, and refuses others). A socket that a
running daemon accepts on is refused; a stale one (nobody accepts on it) is replaced.
It is removed when the daemon stops.

At most --max-clients programs are connected at once (idle ones count; default 1000,
less when the descriptor limit, ulimit -n, is lower); one more is refused at once,
with the reason, and its library opens no device (error 5).

Every program that starts the library (init_board) programs every axis again,
which stops a running move and clears the encoders; positions survive. A program
that ends normally stops every axis. Start the programs that watch before the
ones that move.

A request that reaches the daemon after its program gave up waiting (2 s; a daemon
stopped with SIGSTOP, say) is not carried out: the program saw error 6 for it.

The log, on standard error: one line when the daemon starts and stops, when a
program connects (with its process and user) or leaves, when one is refused or
dropped and why (a malformed frame, a frame half sent or answers left unread for
2 s), and when a request came too late to be carried out. Logging never holds up
serving: while standard error takes nothing, lines are dropped and counted.

SIGTERM, SIGINT (Ctrl-C) or SIGHUP stop it: programs are disconnected, the
socket is removed, exit status 0. Exit status 1: it could not start.)";

const char* signal_name(int signal_number) {
  switch (signal_number) {
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    // Stands for SIGTERM, the third signal with a handler, and the value that Server::run also
    // returns when waiting itself fails.
    default:
      return "SIGTERM";
  }
}

struct Settings {
  std::string options;
  // Empty until main fills in the default; serve expects a path here.
  std::string socket_path;
  std::size_t max_clients = 0;  // 0: the default
};

std::string default_socket_path() {
  return vexa36sim::wire::default_socket_path(std::getenv("XDG_RUNTIME_DIR"), ::getuid(),
                                              std::getenv("TMPDIR"));
}

// Takes the same three inputs as default_socket_path, so that folder and path are worked out from
// the same environment.
std::string private_socket_folder() {
  return vexa36sim::wire::private_socket_folder(std::getenv("XDG_RUNTIME_DIR"), ::getuid(),
                                                std::getenv("TMPDIR"));
}

// The programs that the descriptor limit leaves room for.
std::size_t descriptor_room() {
  rlimit limit{};
  // A limit that cannot be read, or that is infinite, counts as room for the default number.
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
    return kDefaultMaxClients;
  }
  // A soft limit of 1024 leaves room for 1008 programs. At 16 or below the answer is 0, where the
  // unsigned subtraction would otherwise wrap to a huge number.
  return limit.rlim_cur > kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : 0;
}

// The limit on programs: the one asked for, if the descriptors allow it.
std::optional<std::size_t> max_clients(std::size_t asked, std::string* error) {
  const std::size_t room = descriptor_room();
  if (asked == 0) {
    if (room == 0) {
      *error = "the descriptor limit (ulimit -n) leaves no room for a program";
      return std::nullopt;
    }
    // The default shrinks quietly to fit: a limit of 1024 gives 1000, a limit of 256 gives 240.
    return std::min(kDefaultMaxClients, room);
  }
  // A number that was asked for is refused instead of lowered: 2000 under a limit of 1024 fails,
  // and the message says 2016 are needed.
  if (asked > room) {
    *error = "--max-clients " + std::to_string(asked) + " needs " +
             std::to_string(asked + kSpareDescriptors) +
             " descriptors and the limit (ulimit -n) allows " +
             std::to_string(room + kSpareDescriptors);
    return std::nullopt;
  }
  return asked;
}

// The stop signals are blocked except while the server waits, so that one
// arriving at any other moment ends that wait at once instead of being missed.
sigset_t block_stop_signals() {
  // The word struct is needed, because a function has the same name. The empty braces also zero
  // the flags.
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  // Handlers are installed before the signals are blocked: one that arrives in between is recorded
  // in g_stop_signal, which run checks before its first wait.
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    sigaction(signal_number, &action, nullptr);
    sigaddset(&stop_signals, signal_number);
  }
  // Writes to a program that went away fail with EPIPE instead.
  signal(SIGPIPE, SIG_IGN);
  sigset_t wait_mask;
  // Hands back the mask from before the block, which run gives to ppoll so that it applies only
  // during the wait.
  sigprocmask(SIG_BLOCK, &stop_signals, &wait_mask);
  return wait_mask;
}

// Options and limit are checked first, while there is nothing to undo; then come the signals, the
// socket, the driver and the loop. Each failure logs its reason and ends with exit status 1.
int serve(const Settings& settings) {
  std::string error;
  const auto options = vexa36sim::parse_options(settings.options, &error);
  if (!options) {
    log_line("%s; not started", error.c_str());
    return EXIT_FAILURE;
  }
  const std::optional<std::size_t> limit = max_clients(settings.max_clients, &error);
  if (!limit) {
    log_line("%s; not started", error.c_str());
    return EXIT_FAILURE;
  }
  // Must come before the socket is claimed: a stop signal during the rest of the start stays
  // pending until the first wait, so the process still goes through the clean-up below. Threads
  // started later inherit the blocked mask.
  const sigset_t wait_mask = block_stop_signals();
  // Compares the text of the paths, so --socket with the default spelled out is treated like no
  // option. Any other path gets an empty folder.
  const std::string folder =
      settings.socket_path == default_socket_path() ? private_socket_folder() : std::string();
  auto listener = ListeningSocket::claim(settings.socket_path, folder, &error);
  if (!listener) {
    log_line("%s; not started", error.c_str());
    return EXIT_FAILURE;
  }
  vexa36sim::Driver driver(*options);
  log_line("serving %s%s: %d cards, %d axes (options '%s'), at most %zu programs",
           listener->path().c_str(), listener->replaced_stale() ? " (replaced a stale socket)" : "",
           options->cards, options->total_axes(), settings.options.c_str(), *limit);
  // Server keeps a reference to the driver and the bare descriptor number, so driver and listener
  // must both outlive its run.
  Server server(driver, listener->fd(), kStallBound, *limit);
  const int signal_number = server.run(g_stop_signal, wait_mask);
  const std::size_t clients = server.client_count();
  // Copied because the listener is gone by the time the last line is logged.
  const std::string path = listener->path();
  listener.reset();
  log_line("stopped by %s: %zu clients disconnected, %s removed", signal_name(signal_number),
           clients, path.c_str());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vexa36simd

int main(int argc, char** argv) {
  using namespace vexa36simd;
  Settings settings;
  CLI::App app{kDescription, "vexa36-simd"};
  app.add_option("--options", settings.options, "simulator options (below); default: 1 card")
      ->type_name("KEY=VALUE,...");
  app.add_option("--socket", settings.socket_path,
                 "socket to listen on; default here: " + default_socket_path())
      ->type_name("PATH");
  // The range starts at 1, so a 0 in max_clients can only mean that the option was left out.
  app.add_option("--max-clients", settings.max_clients,
                 "programs connected at once at most; default 1000, or what the descriptor "
                 "limit leaves room for")
      ->type_name("N")
      ->check(CLI::Range(std::size_t{1}, std::size_t{1000000}));
  app.set_version_flag("--version", VEXA36_VERSION);
  app.footer(simulator_options_help() + kFooter);
  // Returns from main for --help, --version or a bad argument, before anything is logged or
  // opened.
  CLI11_PARSE(app, argc, argv);
  int status = EXIT_FAILURE;
  // The count tells an option given as '' from one left out; an empty shell variable would
  // otherwise quietly select the default socket.
  if (app.count("--socket") > 0 && settings.socket_path.empty()) {
    log_line("--socket '' names no socket (leave the option out for the default, %s); not started",
             default_socket_path().c_str());
  } else {
    if (settings.socket_path.empty()) settings.socket_path = default_socket_path();
    status = serve(settings);
  }
  // Log lines are written by another thread, so leaving main at once could lose the last ones,
  // including the reason for a failed start.
  flush_log(std::chrono::seconds(2));
  return status;
}
