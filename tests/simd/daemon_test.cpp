// SPDX-License-Identifier: MIT
// The shared simulated machine as programs meet it: several programs on one
// daemon, programs that die or misbehave, and the daemon's own start and stop.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "machine_fixture.h"
#include "vexa36sim/unix_socket.h"

namespace vexa36simd::testing {
namespace {

namespace wire = vexa36sim::wire;
using Clock = std::chrono::steady_clock;

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Every program starts the library (init_board stops running moves), so both
// are ready before either moves.
TEST_F(SharedMachine, TwoProgramsMoveDifferentAxesAtOnce) {
  start_daemon();
  ChildProcess& first = start_client();
  ChildProcess& second = start_client();
  ASSERT_EQ(ask(first, "move 1 40000"), "moving");
  ASSERT_EQ(ask(second, "move 5 -30000"), "moving");
  // Each sees the other's axis running: they share one machine.
  EXPECT_EQ(ask(first, "done 5"), "done 1");
  EXPECT_EQ(ask(second, "done 1"), "done 1");
  EXPECT_EQ(ask(first, "wait 1"), "at 40000");
  EXPECT_EQ(ask(second, "wait 5"), "at -30000");
  EXPECT_EQ(ask(first, "pos 5"), "at -30000");
  EXPECT_EQ(ask(second, "pos 1"), "at 40000");
}

TEST_F(SharedMachine, ProgramKilledMidMoveLeavesTheOthersServed) {
  ChildProcess& daemon = start_daemon();
  ChildProcess& survivor = start_client();
  ChildProcess& victim = start_client();
  ASSERT_EQ(ask(victim, "move 1 200000"), "moving");
  victim.send_signal(SIGKILL);
  ASSERT_TRUE(victim.wait_exit(kPatience));
  EXPECT_TRUE(daemon.wait_for_line(Stream::kErr, "(pid " + std::to_string(victim.pid()) + ") left",
                                   kPatience));
  // A killed program stops nothing: its axis runs on.
  EXPECT_EQ(ask(survivor, "done 1"), "done 1");
  ASSERT_EQ(ask(survivor, "move 5 4000"), "moving");
  EXPECT_EQ(ask(survivor, "wait 5"), "at 4000");
  EXPECT_TRUE(logged(daemon, "dropped").empty());
}

struct BadInput {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* logged;  // what the daemon's one line says
};

std::vector<std::uint8_t> request_with(std::size_t offset, std::vector<std::uint8_t> bytes) {
  const wire::Encoded frame = wire::encode(card_count_request());
  std::vector<std::uint8_t> out(frame.view().begin(), frame.view().end());
  if (out.size() < offset + bytes.size()) out.resize(offset + bytes.size());
  std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
  return out;
}

std::vector<std::uint8_t> oversized_frame() {
  std::vector<std::uint8_t> out = request_with(12, {0x00, 0x10, 0x00, 0x00});  // 4096 bytes
  out.resize(wire::kHeaderSize + 4096, 0xAB);
  return out;
}

std::vector<std::uint8_t> answer_frame() {
  const wire::Encoded frame = wire::encode(wire::refusal_of(card_count_request()));
  return {frame.view().begin(), frame.view().end()};
}

std::vector<std::uint8_t> half_frame() {
  std::vector<std::uint8_t> out = request_with(0, {});
  out.resize(out.size() / 2);
  return out;
}

class BadFrames : public SharedMachine, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadFrames, DropOnlyTheirConnectionWithOneLine) {
  ChildProcess& daemon = start_daemon();
  RawConnection other(socket_path);
  RawConnection bad(socket_path);
  ASSERT_TRUE(other.ask(card_count_request(1)));
  ASSERT_TRUE(bad.send_bytes(GetParam().bytes));
  EXPECT_TRUE(bad.closed_by_daemon(kStallBound + kPatience));
  const auto dropped = logged(daemon, "dropped");
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_NE(dropped[0].find(GetParam().logged), std::string::npos) << dropped[0];
  const auto answer = other.ask(card_count_request(2));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->outcome, wire::Outcome::kAnswered);
  EXPECT_EQ(std::get<vexa36::DeviceCommand>(answer->payload).word[2], 2);
}

INSTANTIATE_TEST_SUITE_P(
    Daemon, BadFrames,
    ::testing::Values(
        BadInput{"WrongMagic", request_with(0, {'H', 'T', 'T', 'P'}), "wrong magic"},
        BadInput{"UnknownKind", request_with(5, {0x09}), "unknown kind"},
        BadInput{"AnswerSentAsRequest", answer_frame(), "an answer where a request belongs"},
        BadInput{"Oversized", oversized_frame(), "payload size does not match the kind"},
        BadInput{"HalfFrameThenSilence", half_frame(), "sent part of a frame and nothing more"}),
    [](const auto& test) { return std::string(test.param.name); });

// Sends requests and never reads an answer, until the daemon takes no more.
void flood(int fd) {
  const wire::Encoded frame = wire::encode(card_count_request());
  const auto give_up = Clock::now() + kPatience;
  while (Clock::now() < give_up) {
    pollfd writable{fd, POLLOUT, 0};
    if (::poll(&writable, 1, 200) == 0) return;
    if (::send(fd, frame.bytes.data(), frame.size, MSG_DONTWAIT | MSG_NOSIGNAL) < 0 &&
        errno != EAGAIN) {
      return;
    }
  }
  ADD_FAILURE() << "the daemon kept reading from a program that reads nothing";
}

TEST_F(SharedMachine, ProgramThatStopsReadingIsDroppedOthersServedMeanwhile) {
  ChildProcess& daemon = start_daemon();
  RawConnection other(socket_path);
  RawConnection deaf(socket_path);
  flood(deaf.fd());
  const auto start = Clock::now();
  EXPECT_TRUE(other.ask(card_count_request()));
  EXPECT_LT(Clock::now() - start, kStallBound / 2);
  EXPECT_TRUE(
      daemon.wait_for_line(Stream::kErr, "did not read its answers", kStallBound + kPatience));
  EXPECT_TRUE(deaf.closed_by_daemon(kPatience));
  EXPECT_TRUE(other.ask(card_count_request()));
  EXPECT_EQ(logged(daemon, "dropped").size(), 1u);
}

TEST_F(SharedMachine, StoppedUnderAWaitingProgramItsRequestsFailPromptly) {
  ChildProcess& daemon = start_daemon();
  ChildProcess& client = start_client();
  ASSERT_EQ(ask(client, "move 1 200000"), "moving");
  client.write_line("wait 1");  // would wait ten seconds for the move
  ::usleep(200000);
  const auto stopped = Clock::now();
  daemon.send_signal(SIGTERM);
  const std::optional<std::string> answer = client.read_line(Stream::kOut, kPatience);
  EXPECT_LT(Clock::now() - stopped, milliseconds(1500));  // well before any timeout
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->starts_with("error ") && answer->ends_with(" 6")) << *answer;
  const auto asked = Clock::now();
  const std::string again = ask(client, "pos 1");
  EXPECT_LT(Clock::now() - asked, milliseconds(1000));
  EXPECT_TRUE(again.starts_with("error ") && again.ends_with(" 6")) << again;
  EXPECT_EQ(daemon.wait_exit(kPatience), 0);
  EXPECT_FALSE(exists(socket_path));
  EXPECT_EQ(logged(daemon, "stopped by SIGTERM: 1 clients disconnected").size(), 1u);
}

// With no descriptor left for another program the daemon stops accepting
// for a while instead of spinning on a listening socket that stays readable,
// says so once, and takes the waiting program as soon as one leaves.
TEST_F(SharedMachine, OutOfDescriptorsItPausesAcceptingAndStillSleeps) {
  // Standard streams, the listening socket and two programs.
  ChildProcess& daemon = start_daemon({}, {"/usr/bin/prlimit", "--nofile=6", "--"});
  RawConnection first(socket_path);
  RawConnection second(socket_path);
  ASSERT_TRUE(first.ask(card_count_request()));
  ASSERT_TRUE(second.ask(card_count_request()));
  RawConnection waiting(socket_path);
  ASSERT_TRUE(waiting.send_bytes(wire::encode(card_count_request()).view()));
  EXPECT_TRUE(daemon.wait_for_line(Stream::kErr, "cannot accept more programs", kPatience));
  const long before = cpu_ticks(daemon.pid());
  ::usleep(1500000);
  EXPECT_LT(cpu_ticks(daemon.pid()) - before, 10);
  first.close();
  const auto answer = waiting.ask(card_count_request(2));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->sequence, 1u);  // the request sent while it waited
  EXPECT_EQ(logged(daemon, "cannot accept").size(), 1u);
}

// A daemon whose standard error nobody reads (a pipe left full) goes on
// serving: the lines that do not fit are dropped and counted, and the count
// is said once the pipe takes lines again.
TEST_F(SharedMachine, FullLogPipeNeverStopsServing) {
  ChildProcess& daemon = start_daemon();
  // Two lines each (connected, left): far more than a pipe holds.
  constexpr int kPrograms = 1500;
  int served = 0;
  for (; served < kPrograms; ++served) {
    RawConnection connection(socket_path);
    const auto start = Clock::now();
    if (!connection.ask(card_count_request())) break;
    if (Clock::now() - start > kStallBound) break;
  }
  EXPECT_EQ(served, kPrograms);
  const auto notices = logged(daemon, "log lines dropped");
  ASSERT_EQ(notices.size(), 1u);
  const unsigned long long dropped = std::stoull(notices[0].substr(notices[0].find(' ', 12) + 1));
  const std::size_t written = logged(daemon, "connected").size() + logged(daemon, " left").size();
  EXPECT_GT(dropped, 0u);
  EXPECT_EQ(written + dropped, 2u * kPrograms);
  // Lines come again after the notice.
  RawConnection after(socket_path);
  EXPECT_TRUE(after.ask(card_count_request()));
  EXPECT_TRUE(daemon.wait_for_line(Stream::kErr, "connected", kPatience));
}

class StopSignals : public SharedMachine, public ::testing::WithParamInterface<int> {};

TEST_P(StopSignals, EndTheDaemonCleanly) {
  ChildProcess& daemon = start_daemon();
  daemon.send_signal(GetParam());
  EXPECT_EQ(daemon.wait_exit(kPatience), 0);
  EXPECT_FALSE(exists(socket_path));
  const std::string line = std::string("stopped by SIG") + sigabbrev_np(GetParam());
  EXPECT_EQ(logged(daemon, "stopped by").size(), 1u);
  EXPECT_EQ(logged(daemon, line).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Daemon, StopSignals, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& test) { return std::string(sigabbrev_np(test.param)); });

TEST_F(SharedMachine, SocketIsForItsOwnerOnly) {
  start_daemon();
  struct stat st {};
  ASSERT_EQ(::stat(socket_path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(SharedMachine, SecondDaemonOnALiveSocketIsRefused) {
  start_daemon();
  std::string said;
  EXPECT_EQ(run_refused_daemon({"--socket", socket_path}, &said), 1);
  EXPECT_NE(said.find("in use by a running vexa36-simd"), std::string::npos) << said;
  // The first one still serves, on its socket.
  RawConnection connection(socket_path);
  EXPECT_TRUE(connection.ask(card_count_request()));
}

TEST_F(SharedMachine, StaleSocketIsReplaced) {
  // A socket file that nobody accepts on, as a daemon that was killed leaves.
  const int fd = vexa36sim::unix_socket::listen_at(socket_path);
  ASSERT_GE(fd, 0);
  ::close(fd);
  ChildProcess& daemon = start_daemon();
  EXPECT_EQ(logged(daemon, "replaced a stale socket").size(), 1u);
  RawConnection connection(socket_path);
  EXPECT_TRUE(connection.ask(card_count_request()));
}

TEST_F(SharedMachine, StartRefusals) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    const char* said;
  };
  const std::string file = folder + "/notes.txt";
  std::ofstream(file) << "keep me\n";
  const Case cases[] = {
      {"a file that is not a socket", {"--socket", file}, "is not a socket"},
      {"a folder that does not exist", {"--socket", folder + "/none/sim.sock"}, "cannot create"},
      {"a bad simulator option", {"--socket", socket_path, "--options", "cards=9"}, "'cards'"},
      {"an unknown simulator option",
       {"--socket", socket_path, "--options", "wheels=3"},
       "unknown option 'wheels'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string said;
    EXPECT_EQ(run_refused_daemon(c.arguments, &said), 1);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("not started"), std::string::npos) << said;
  }
  std::ifstream kept(file);
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "keep me");
}

}  // namespace
}  // namespace vexa36simd::testing
