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
#include <filesystem>
#include <fstream>
#include <functional>

#include "machine_fixture.h"
#include "vexa36sim/unix_socket.h"

namespace vexa36simd::testing {
namespace {

namespace wire = vexa36sim::wire;
using Clock = std::chrono::steady_clock;

// Runs the real daemon and client programs and judges them by the clients' answers, the daemon's
// error lines, its exit status and its socket file. Well-behaved programs are child processes
// driven by text commands; raw connections take their place where a test must send broken frames,
// stop reading or stay unaccepted. A daemon has to be serving before anything connects, so tests
// that need one start it first. Counts of logged lines cover everything the daemon has said since
// its start, not just the last step.
bool exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a link that leads nowhere would still count as existing.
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
  // Both questions must come before the waits, while the two moves are still under way.
  EXPECT_EQ(ask(second, "done 1"), "done 1");
  EXPECT_EQ(ask(first, "wait 1"), "at 40000");
  EXPECT_EQ(ask(second, "wait 5"), "at -30000");
  // Each position is now read by the program that did not order the move.
  EXPECT_EQ(ask(first, "pos 5"), "at -30000");
  EXPECT_EQ(ask(second, "pos 1"), "at 40000");
}

TEST_F(SharedMachine, ProgramKilledMidMoveLeavesTheOthersServed) {
  ChildProcess& daemon = start_daemon();
  ChildProcess& survivor = start_client();
  ChildProcess& victim = start_client();
  // The long move keeps axis 1 running after its program has been killed, until the survivor asks
  // about it.
  ASSERT_EQ(ask(victim, "move 1 200000"), "moving");
  victim.send_signal(SIGKILL);
  ASSERT_TRUE(victim.wait_exit(kPatience));
  // The daemon names the program by its process id, which pid() still returns after the program
  // has been reaped.
  EXPECT_TRUE(daemon.wait_for_line(Stream::kErr, "(pid " + std::to_string(victim.pid()) + ") left",
                                   kPatience));
  // A killed program stops nothing: its axis runs on.
  EXPECT_EQ(ask(survivor, "done 1"), "done 1");
  ASSERT_EQ(ask(survivor, "move 5 4000"), "moving");
  EXPECT_EQ(ask(survivor, "wait 5"), "at 4000");
  // A program that dies is logged as having left; "dropped" is kept for connections the daemon
  // cuts itself.
  EXPECT_TRUE(logged(daemon, "dropped").empty());
}

struct BadInput {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* logged;  // what the daemon's one line says
};

// Overwrites part of a valid request, so that only the patched bytes are wrong: offset 5 with
// {0x09} changes just the sixth byte. A patch that reaches past the end lengthens the frame, and
// an empty one returns the request unchanged.
std::vector<std::uint8_t> request_with(std::size_t offset, std::vector<std::uint8_t> bytes) {
  const wire::Encoded frame = wire::encode(card_count_request());
  std::vector<std::uint8_t> out(frame.view().begin(), frame.view().end());
  if (out.size() < offset + bytes.size()) out.resize(offset + bytes.size());
  std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
  return out;
}

std::vector<std::uint8_t> oversized_frame() {
  // The size is stored low byte first, so 0x10 in the second byte means 16 * 256 = 4096.
  std::vector<std::uint8_t> out = request_with(12, {0x00, 0x10, 0x00, 0x00});  // 4096 bytes
  // The announced payload is really there, so the frame is refused for its size and not for
  // missing bytes.
  out.resize(wire::kHeaderSize + 4096, 0xAB);
  return out;
}

std::vector<std::uint8_t> answer_frame() {
  // A well-formed frame, wrong only in its direction.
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
  // Connected and answered before the bad bytes go out, then asked again afterwards, to show that
  // a neighbour's connection survives the drop.
  RawConnection other(socket_path);
  RawConnection bad(socket_path);
  ASSERT_TRUE(other.ask(card_count_request(1)));
  ASSERT_TRUE(bad.send_bytes(GetParam().bytes));
  // Half a frame is given up only after the stall bound has passed, so the wait has to be longer
  // than that bound.
  EXPECT_TRUE(bad.closed_by_daemon(kStallBound + kPatience));
  const auto dropped = logged(daemon, "dropped");
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_NE(dropped[0].find(GetParam().logged), std::string::npos) << dropped[0];
  const auto answer = other.ask(card_count_request(2));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->outcome, wire::Outcome::kAnswered);
  // word[2] of the answer holds the card count; the 2 passed in the request above is only its
  // sequence number.
  EXPECT_EQ(std::get<vexa36::DeviceCommand>(answer->payload).word[2], 2);
}

// The lambda puts the case name into the test name, as in
// Daemon/BadFrames.DropOnlyTheirConnectionWithOneLine/Oversized.
INSTANTIATE_TEST_SUITE_P(
    Daemon, BadFrames,
    ::testing::Values(
        BadInput{"WrongMagic", request_with(0, {'H', 'T', 'T', 'P'}), "wrong magic"},
        BadInput{"UnknownKind", request_with(5, {0x09}), "unknown kind"},
        BadInput{"AnswerSentAsRequest", answer_frame(), "an answer where a request belongs"},
        BadInput{"Oversized", oversized_frame(), "payload size does not match the kind"},
        BadInput{"HalfFrameThenSilence", half_frame(), "sent part of a frame and nothing more"}),
    [](const auto& test) { return std::string(test.param.name); });

// Sends whole requests and never reads an answer, until the daemon takes no
// more. The frames' size divides no read of the daemon's, so that its reads
// cut frames in two: that is the daemon's doing, not a program's stall.
void flood(int fd) {
  const wire::Encoded frame = wire::encode(wire::Request{1, wire::BoardInformationSelector{0}});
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
  const auto dropped = logged(daemon, "dropped");
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_NE(dropped[0].find("did not read its answers"), std::string::npos) << dropped[0];
}

TEST_F(SharedMachine, StoppedUnderAWaitingProgramItsRequestsFailPromptly) {
  ChildProcess& daemon = start_daemon();
  ChildProcess& client = start_client();
  ASSERT_EQ(ask(client, "move 1 200000"), "moving");
  client.write_line("wait 1");  // would wait ten seconds for the move
  ::usleep(200000);
  // The clock starts after the pause that lets the wait request reach the daemon, so only the time
  // from the signal to the failure is measured.
  const auto stopped = Clock::now();
  daemon.send_signal(SIGTERM);
  const std::optional<std::string> answer = client.read_line(Stream::kOut, kPatience);
  EXPECT_LT(Clock::now() - stopped, milliseconds(1500));  // well before any timeout
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->starts_with("error ") && answer->ends_with(" 6")) << *answer;
  // The second request is made with the daemon stopping or gone, and must fail quickly as well.
  const auto asked = Clock::now();
  const std::string again = ask(client, "pos 1");
  EXPECT_LT(Clock::now() - asked, milliseconds(1000));
  EXPECT_TRUE(again.starts_with("error ") && again.ends_with(" 6")) << again;
  EXPECT_EQ(daemon.wait_exit(kPatience), 0);
  EXPECT_FALSE(exists(socket_path));
  EXPECT_EQ(logged(daemon, "stopped by SIGTERM: 1 clients disconnected").size(), 1u);
}

// Programs beyond the limit are refused at once, each with the reason in its
// library's trace, instead of being left waiting; idle programs keep their
// places; the log says when refusing starts and when a place frees.
TEST_F(SharedMachine, ProgramsBeyondTheLimitAreRefusedAtOnceWithTheReason) {
  ChildProcess& daemon = start_daemon({"--max-clients", "2"});
  RawConnection first(socket_path);
  RawConnection second(socket_path);
  ASSERT_TRUE(first.ask(card_count_request()));
  ASSERT_TRUE(second.ask(card_count_request()));
  const auto start = Clock::now();
  ChildProcess refused({VEXA36_SIMD_CLIENT},
                       {"VEXA36_DEVICE=simd:" + socket_path, "VEXA36_TRACE=stderr"});
  EXPECT_EQ(refused.read_line(Stream::kOut, kPatience), "error -1 5");
  EXPECT_LT(Clock::now() - start, milliseconds(1000));
  EXPECT_TRUE(refused.wait_for_line(Stream::kErr, "serves 2 programs at most", kPatience));
  EXPECT_TRUE(daemon.wait_for_line(Stream::kErr, "refused a program", kPatience));
  // The idle ones were never at risk.
  EXPECT_TRUE(first.ask(card_count_request(2)));
  EXPECT_TRUE(second.ask(card_count_request(2)));
  first.close();
  EXPECT_TRUE(daemon.wait_for_line(Stream::kErr, "accepting programs again", kPatience));
  RawConnection third(socket_path);
  EXPECT_TRUE(third.ask(card_count_request()));
  EXPECT_EQ(logged(daemon, "dropped").size(), 0u);
}

TEST_F(SharedMachine, AMaxClientsThatTheDescriptorsCannotHoldIsRefused) {
  std::string said;
  ChildProcess daemon({"/usr/bin/prlimit", "--nofile=64", "--", VEXA36_SIMD_PROGRAM, "--socket",
                       socket_path, "--max-clients", "100"});
  EXPECT_EQ(daemon.wait_exit(kPatience), 1);
  EXPECT_TRUE(daemon.wait_for_line(Stream::kErr, "--max-clients 100 needs", kPatience));
}

// A request that its program has given up on is never carried out, however
// late the daemon gets to it: here the daemon is stopped across it.
TEST_F(SharedMachine, RequestsGivenUpOnWhileTheDaemonWasStoppedAreNotCarriedOut) {
  ChildProcess& daemon = start_daemon();
  RawConnection raw(socket_path);
  ASSERT_TRUE(raw.ask(card_count_request()));
  daemon.send_signal(SIGSTOP);
  const wire::Request write{
      2, vexa36::make_command(vexa36::DriverCommand::kWriteCardRegister, 1, 300, 12345),
      give_up_in(milliseconds(300))};
  ASSERT_TRUE(raw.send_bytes(wire::encode(write).view()));
  ::usleep(500000);
  daemon.send_signal(SIGCONT);
  const auto late = raw.next_frame(kPatience);
  ASSERT_TRUE(late);
  EXPECT_EQ(late->sequence, 2u);
  EXPECT_EQ(late->outcome, wire::Outcome::kExpired);
  const auto read =
      raw.ask({3, vexa36::make_command(vexa36::DriverCommand::kReadCardRegister, 1, 300), 0});
  ASSERT_TRUE(read);
  EXPECT_NE(std::get<vexa36::DeviceCommand>(read->payload).word[2], 12345);
  EXPECT_EQ(logged(daemon, "not carried out").size(), 1u);
}

// The same through the library: a register write and a move that fail with
// error 6 while the daemon is stopped have done nothing once it resumes; the
// call that meets the stop waits the bound once (not once per request), and
// the calls after it fail at once until the daemon answers again.
TEST_F(SharedMachine, CallsThatFailedWithError6DoNothingWhenTheDaemonResumes) {
  ChildProcess& daemon = start_daemon();
  ChildProcess& client = start_client();
  ASSERT_EQ(ask(client, "speed 1"), "ok");
  ASSERT_EQ(ask(client, "cr 1 300"), "value 0");
  daemon.send_signal(SIGSTOP);
  auto start = Clock::now();
  EXPECT_EQ(ask(client, "pos 1"), "error -1 6");  // three requests, one bound
  const auto guarded_call = Clock::now() - start;
  EXPECT_GE(guarded_call, kStallBound - milliseconds(50));
  EXPECT_LT(guarded_call, kStallBound + milliseconds(400));
  start = Clock::now();
  EXPECT_EQ(ask(client, "pmove 1 1000"), "error -1 6");
  EXPECT_EQ(ask(client, "cw 1 300 12345"), "error -1 6");
  EXPECT_LT(Clock::now() - start, milliseconds(200));
  daemon.send_signal(SIGCONT);
  ::usleep(300000);
  EXPECT_EQ(ask(client, "cr 1 300"), "value 0");
  EXPECT_EQ(ask(client, "pos 1"), "at 0");
  EXPECT_EQ(ask(client, "done 1"), "done 0");
  // And with the daemon stopped across the write itself, the first request.
  daemon.send_signal(SIGSTOP);
  EXPECT_EQ(ask(client, "cw 1 300 12345"), "error -1 6");
  daemon.send_signal(SIGCONT);
  ::usleep(300000);
  EXPECT_EQ(ask(client, "cr 1 300"), "value 0");
  EXPECT_EQ(ask(client, "pmove 1 1000"), "moving");  // served again
}

// After fork() the child connects on its own at its first request, as a new
// program; the parent's connection goes on as before.
TEST_F(SharedMachine, AForkedChildGetsAConnectionOfItsOwn) {
  ChildProcess& daemon = start_daemon();
  ChildProcess& client = start_client();
  ASSERT_EQ(ask(client, "pos 1"), "at 0");
  ASSERT_EQ(ask(client, "fork 1"), "child at 0");
  EXPECT_EQ(client.read_line(Stream::kOut, kPatience), "at 0");
  ASSERT_EQ(ask(client, "fork 5"), "child at 0");
  EXPECT_EQ(client.read_line(Stream::kOut, kPatience), "at 0");
  EXPECT_EQ(ask(client, "move 1 500"), "moving");
  EXPECT_EQ(ask(client, "wait 1"), "at 500");
  // One connection for the parent, one for each child, which left alone.
  EXPECT_EQ(logged(daemon, "connected").size(), 3u);
  const auto left = logged(daemon, " left");
  EXPECT_EQ(left.size(), 2u);
  for (const std::string& line : left) {
    EXPECT_EQ(line.find("(pid " + std::to_string(client.pid()) + ")"), std::string::npos) << line;
  }
  EXPECT_EQ(logged(daemon, "dropped").size(), 0u);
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
  // 0 shows that the daemon handled the signal and exited by itself; if SIGTERM (15) had killed
  // it, wait_exit would give 143.
  EXPECT_EQ(daemon.wait_exit(kPatience), 0);
  EXPECT_FALSE(exists(socket_path));
  const std::string line = std::string("stopped by SIG") + sigabbrev_np(GetParam());
  // The first count rules out a second stop line, the next one checks that the line names the
  // right signal.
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
  // The mask removes the file type and keeps the permission bits; 0600 is read and write for the
  // owner alone.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Access rests on the daemon's check of each program's user, not on the
// socket's mode alone: a program of another user is refused even when the
// socket is open to everyone, and the log names that user.
TEST_F(SharedMachine, ProgramsOfAnotherUserAreRefusedWhateverTheSocketsMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a program as another user";
  ChildProcess& daemon = start_daemon();
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(socket_path.c_str(), 0666), 0);
  ChildProcess other(
      {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", VEXA36_SIMD_CLIENT},
      {"VEXA36_DEVICE=simd:" + socket_path, "VEXA36_TRACE=stderr"});
  EXPECT_EQ(other.read_line(Stream::kOut, kPatience), "error -1 5");
  EXPECT_TRUE(
      daemon.wait_for_line(Stream::kErr, "refused a program of user 65534 (nobody)", kPatience));
  EXPECT_TRUE(logged(daemon, "client 1 connected").empty());
  // The daemon's own user is served as before.
  RawConnection own(socket_path);
  EXPECT_TRUE(own.ask(card_count_request()));
}

// Without a runtime folder the default socket lives in a folder of the
// user's alone under $TMPDIR (/tmp): made with mode 0700, and refused when it
// is open to others, a link, or another user's. Programs find it by the same rule.
TEST_F(SharedMachine, DefaultSocketOutsideTheRuntimeFolderIsInAPrivateFolder) {
  const std::string temp = folder + "/tmp";
  std::filesystem::create_directory(temp);
  std::filesystem::permissions(temp, std::filesystem::perms::all);
  const std::string own = temp + "/vexa36-" + std::to_string(::getuid());
  const std::vector<std::string> environment{"XDG_RUNTIME_DIR=", "TMPDIR=" + temp};
  {
    ChildProcess daemon({VEXA36_SIMD_PROGRAM}, environment);
    ASSERT_TRUE(daemon.wait_for_line(Stream::kErr, "serving " + own + "/sim.sock", kPatience));
    struct stat st {};
    ASSERT_EQ(::lstat(own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    ASSERT_EQ(::lstat((own + "/sim.sock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    std::vector<std::string> client_environment = environment;
    client_environment.push_back("VEXA36_DEVICE=simd");
    ChildProcess client({VEXA36_SIMD_CLIENT}, client_environment);
    EXPECT_EQ(client.read_line(Stream::kOut, kPatience), "ready 4 1");
  }
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* said;
    bool needs_root;
  };
  const Case cases[] = {
      {"open to others", [&] { std::filesystem::permissions(own, std::filesystem::perms::all); },
       "has mode 0777", false},
      {"a link",
       [&] {
         std::filesystem::remove_all(own);
         std::filesystem::create_directory_symlink(folder, own);
       },
       "is not a folder", false},
      {"another user's",
       [&] {
         std::filesystem::remove_all(own);
         std::filesystem::create_directory(own);
         std::filesystem::permissions(own, std::filesystem::perms::owner_all,
                                      std::filesystem::perm_options::replace);
         if (::chown(own.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown";
       },
       "belongs to user 65534", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_root && ::geteuid() != 0) continue;
    c.prepare();
    ChildProcess daemon({VEXA36_SIMD_PROGRAM}, environment);
    EXPECT_EQ(daemon.wait_exit(kPatience), 1);
    EXPECT_TRUE(daemon.wait_for_line(Stream::kErr, c.said, kPatience));
  }
}

TEST_F(SharedMachine, AnEmptySocketPathIsRefused) {
  std::string said;
  EXPECT_EQ(run_refused_daemon({"--socket", ""}, &said), 1);
  EXPECT_NE(said.find("--socket '' names no socket"), std::string::npos) << said;
  EXPECT_NE(said.find("not started"), std::string::npos) << said;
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

// Something else that accepts on the path is not taken for a daemon.
TEST_F(SharedMachine, ASocketOfAnotherKindOfProgramIsNamedAsSuch) {
  const int fd = vexa36sim::unix_socket::listen_at(socket_path);
  ASSERT_GE(fd, 0);
  std::string said;
  EXPECT_EQ(run_refused_daemon({"--socket", socket_path}, &said), 1);
  ::close(fd);
  EXPECT_NE(said.find("(pid " + std::to_string(::getpid()) + ") that does not greet"),
            std::string::npos)
      << said;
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
    // Fresh for each case, because run_refused_daemon appends to it.
    std::string said;
    EXPECT_EQ(run_refused_daemon(c.arguments, &said), 1);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("not started"), std::string::npos) << said;
  }
  // Refusing to start must also leave the user's file as it was.
  std::ifstream kept(file);
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "keep me");
}

}  // namespace
}  // namespace vexa36simd::testing
