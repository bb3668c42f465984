// SPDX-License-Identifier: MIT
// vexa36-simd: one simulated Vexa36 machine shared by every program that
// selects it (VEXA36_DEVICE=simd), served over a Unix-domain socket.
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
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

volatile sig_atomic_t g_stop_signal = 0;

void on_stop_signal(int signal_number) {
  g_stop_signal = signal_number;
}

constexpr const char* kDescription =
    "Hosts one simulated Vexa36 machine (the simulated card driver and its cards, moving in\n"
    "real time) and serves it to any number of programs at once over a Unix-domain socket,\n"
    "so that several programs, the demo among them, see and move the same axes.\n";

constexpr const char* kFooter =
    R"(Simulator options (the same as VEXA36_DEVICE=sim:<options>), key=value,key=value:
  cards=N          number of cards, 0..6 (default 1)
  axes=A|A1/A2/..  axes of every card, or of each card in turn, 0..4 (default 4)
  driver=X.Y.Z     driver version (3.0.0)       firmware=X.Y.Z  card firmware (2.2.0)
  type=T           card type (0)                check=S         board check status (0)
  origin=P         origin switch at machine position P (200)
  limit=L          limit switches at +L and -L (1000000)
  slowdown=Z       slow-down zone before each limit, 0 for none (2000)
  loopback=0|1     output k of each card drives its input k (0)

Programs select this machine with VEXA36_DEVICE=simd (the default socket) or
VEXA36_DEVICE=simd:<path>. Without a daemon on that socket their library loads
with no device and every call fails with error 5; when the daemon stops, their
requests fail with error 6.

The default socket is $XDG_RUNTIME_DIR/vexa36-sim.sock, or /tmp/vexa36-sim-<uid>.sock
when XDG_RUNTIME_DIR is unset or empty. The socket is created with mode 0600: only
your user can connect. A socket that a running daemon accepts on is refused; a
stale one (nobody accepts on it) is replaced. It is removed when the daemon stops.

Every program that starts the library (init_board) programs every axis again,
which stops a running move and clears the encoders; positions survive. A program
that ends normally stops every axis. Start the programs that watch before the
ones that move.

The log, on standard error: one line when the daemon starts and stops, when a
program connects or leaves, and when one is dropped and why (a malformed frame,
or a frame half sent or answers left unread for 2 s).

SIGTERM, SIGINT (Ctrl-C) or SIGHUP stop it: programs are disconnected, the
socket is removed, exit status 0. Exit status 1: it could not start.)";

const char* signal_name(int signal_number) {
  switch (signal_number) {
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "SIGTERM";
  }
}

struct Settings {
  std::string options;
  std::string socket_path;
};

std::string default_socket_path() {
  return vexa36sim::wire::default_socket_path(std::getenv("XDG_RUNTIME_DIR"), ::getuid());
}

// The stop signals are blocked except while the server waits, so that one
// arriving at any other moment ends that wait at once instead of being missed.
sigset_t block_stop_signals() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    sigaction(signal_number, &action, nullptr);
    sigaddset(&stop_signals, signal_number);
  }
  // Writes to a program that went away fail with EPIPE instead.
  signal(SIGPIPE, SIG_IGN);
  sigset_t wait_mask;
  sigprocmask(SIG_BLOCK, &stop_signals, &wait_mask);
  return wait_mask;
}

int serve(const Settings& settings) {
  std::string error;
  const auto options = vexa36sim::parse_options(settings.options, &error);
  if (!options) {
    log_line("%s; not started", error.c_str());
    return EXIT_FAILURE;
  }
  const sigset_t wait_mask = block_stop_signals();
  auto listener = ListeningSocket::claim(settings.socket_path, &error);
  if (!listener) {
    log_line("%s; not started", error.c_str());
    return EXIT_FAILURE;
  }
  vexa36sim::Driver driver(*options);
  log_line("serving %s%s: %d cards, %d axes (options '%s')", listener->path().c_str(),
           listener->replaced_stale() ? " (replaced a stale socket)" : "", options->cards,
           options->total_axes(), settings.options.c_str());
  Server server(driver, listener->fd(), kStallBound);
  const int signal_number = server.run(g_stop_signal, wait_mask);
  const std::size_t clients = server.client_count();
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
  app.set_version_flag("--version", VEXA36_VERSION);
  app.footer(kFooter);
  CLI11_PARSE(app, argc, argv);
  if (settings.socket_path.empty()) settings.socket_path = default_socket_path();
  const int status = serve(settings);
  flush_log(std::chrono::seconds(2));
  return status;
}
