// SPDX-License-Identifier: MIT
#include "machine_fixture.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "vexa36sim/unix_socket.h"

namespace vexa36simd::testing {
namespace {

namespace wire = vexa36sim::wire;

// A hang-up or socket error also counts as readable, so the caller's next recv reports it; a
// timeout or a failed poll gives false.
bool readable_within(int fd, milliseconds timeout) {
  pollfd waiting{fd, POLLIN, 0};
  return ::poll(&waiting, 1, static_cast<int>(timeout.count())) > 0;
}

}  // namespace

RawConnection::RawConnection(const std::string& socket_path)
    : fd_(vexa36sim::unix_socket::connect_to(socket_path)) {}

RawConnection::~RawConnection() {
  close();
}

void RawConnection::close() {
  if (fd_ >= 0) ::close(fd_);
  // Forgetting the descriptor lets the destructor run after an explicit close without closing a
  // number that may since belong to something else.
  fd_ = -1;
}

bool RawConnection::send_bytes(std::span<const std::uint8_t> bytes) {
  // MSG_NOSIGNAL turns a write to a closed connection into a false return instead of a SIGPIPE
  // that would end the test program. A partial send counts as failure too.
  return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
         static_cast<ssize_t>(bytes.size());
}

std::optional<wire::Answer> RawConnection::ask(const wire::Request& request) {
  if (!send_bytes(wire::encode(request).view())) return std::nullopt;
  // Sequence numbers are not compared: the first frame other than a greeting is taken as the
  // answer, so no earlier request should still be waiting for its own.
  while (auto frame = next_frame(kPatience)) {
    if (frame->kind() != wire::Kind::kGreeting) return frame;
  }
  return std::nullopt;
}

std::optional<wire::Answer> RawConnection::next_frame(milliseconds timeout) {
  while (true) {
    // Decoding comes before receiving because one recv may bring several frames; what follows the
    // first stays in received_ for the next call.
    const auto decoded = wire::decode_answer(received_);
    if (decoded.status == wire::DecodeStatus::kMalformed) return std::nullopt;
    if (decoded.status == wire::DecodeStatus::kComplete) {
      received_.erase(received_.begin(),
                      received_.begin() + static_cast<std::ptrdiff_t>(decoded.size));
      return decoded.frame;
    }
    // The timeout bounds each wait for more bytes, not the whole call, so a frame that trickles in
    // may take longer.
    if (!readable_within(fd_, timeout)) return std::nullopt;
    std::uint8_t buffer[256];
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    if (got <= 0) return std::nullopt;
    received_.insert(received_.end(), buffer, buffer + got);
  }
}

bool RawConnection::closed_by_daemon(milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (readable_within(
      fd_, std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now()))) {
    // What arrives before the end is discarded and never reaches received_, so read any frames of
    // interest first.
    std::uint8_t buffer[4096];
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    // A reset counts as closed as well as an orderly end of stream.
    if (got == 0 || (got < 0 && errno == ECONNRESET)) return true;
  }
  return false;
}

long cpu_ticks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command name, which ends with the last ')': the
  // state first, then user time and system time as the 12th and 13th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 0; i < 13 && fields >> field; ++i) {
    // Counting starts with the state at 0, so 11 is user time and 12 is system time: 30 and 12
    // give 42.
    if (i >= 11) ticks += std::stol(field);
  }
  return ticks;
}

wire::Request card_count_request(std::uint32_t sequence) {
  return {sequence, vexa36::make_command(vexa36::DriverCommand::kCardCount)};
}

std::uint64_t give_up_in(milliseconds from_now) {
  return wire::monotonic_now() +
         static_cast<std::uint64_t>(std::chrono::nanoseconds(from_now).count());
}

void SharedMachine::SetUp() {
  // mkdtemp replaces the X characters in place, so the string must be writable and holds the real
  // folder name only afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "vexa36-simd-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  folder = pattern;
  socket_path = folder + "/sim.sock";
}

void SharedMachine::TearDown() {
  // The processes go before the folder, since their socket lives in it.
  processes_.clear();  // kills whatever still runs
  std::filesystem::remove_all(folder);
}

ChildProcess& SharedMachine::start_daemon(const std::vector<std::string>& arguments,
                                          const std::vector<std::string>& launcher) {
  // The launcher's words come first, so it receives the daemon's whole command line as its
  // arguments.
  std::vector<std::string> argv = launcher;
  argv.insert(argv.end(), {VEXA36_SIMD_PROGRAM, "--socket", socket_path});
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // Holding each process by unique_ptr keeps the returned reference valid when the vector grows.
  auto& daemon = *processes_.emplace_back(std::make_unique<ChildProcess>(argv));
  EXPECT_TRUE(daemon.wait_for_line(Stream::kErr, "serving", kPatience))
      << "the daemon never served";
  return daemon;
}

std::optional<int> SharedMachine::run_refused_daemon(const std::vector<std::string>& arguments,
                                                     std::string* said) {
  // No socket is added here; a test that needs one passes it in the arguments.
  std::vector<std::string> argv{VEXA36_SIMD_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  ChildProcess daemon(argv);
  const std::optional<int> status = daemon.wait_exit(kPatience);
  while (auto line = daemon.read_line(Stream::kErr, milliseconds(0))) *said += *line + "\n";
  return status;
}

ChildProcess& SharedMachine::start_client() {
  auto& client = *processes_.emplace_back(std::make_unique<ChildProcess>(
      std::vector<std::string>{VEXA36_SIMD_CLIENT},
      std::vector<std::string>{"VEXA36_DEVICE=simd:" + socket_path}));
  // The client reports 8 axes and 2 cards, which fits start_daemon's default of cards=2; a daemon
  // with another card count fails this check.
  EXPECT_EQ(client.read_line(Stream::kOut, kPatience), "ready 8 2");
  return client;
}

std::string SharedMachine::ask(ChildProcess& client, const std::string& command,
                               milliseconds timeout) {
  client.write_line(command);
  // Only one line is read, so after "fork" the second answer line is left for the caller. A
  // missing answer becomes text that names the command, which makes a failed comparison explain
  // itself.
  return client.read_line(Stream::kOut, timeout).value_or("no answer to " + command);
}

std::vector<std::string> SharedMachine::logged(ChildProcess& daemon, const std::string& text) {
  // The 200 ms start again with each line, so this ends once the log has been quiet that long.
  while (daemon.read_line(Stream::kErr, milliseconds(200))) {
  }
  std::vector<std::string> found;
  for (const std::string& line : daemon.lines(Stream::kErr)) {
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

}  // namespace vexa36simd::testing
