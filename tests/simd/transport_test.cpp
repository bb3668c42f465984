// SPDX-License-Identifier: MIT
// The library's simd transport against a stand-in daemon that answers, refuses,
// hangs up, stays silent or talks nonsense: each request's result says why it
// failed, and no request waits past the timeout.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/simd_transport.h"
#include "vexa36sim/unix_socket.h"
#include "vexa36sim/wire.h"

namespace vexa36::testing {
namespace {

namespace wire = vexa36sim::wire;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kTimeout{300};

// What the stand-in does with each request it receives, in turn.
enum class Reply {
  kAnswer,     // answers every request still unanswered, then this one
  kRefuse,     // answers "refused"
  kSilence,    // leaves it unanswered
  kHangUp,     // closes the connection
  kGarbage,    // sends bytes that are no answer
  kWrongKind,  // answers with a frame of another kind
  kExpire,     // answers "expired", as the daemon does when it came too late
  kLate,       // answers once the program has given up on it
};

// The answer that ties itself to its request: word 4 of a device command comes
// back as word 2 plus 1000, a motion status is the axis plus 7, and board
// information word i is the selector plus i.
wire::Answer answer_to(const wire::Request& request) {
  wire::Answer answer{request.sequence, wire::Outcome::kAnswered, {}};
  if (const auto* block = std::get_if<DeviceCommand>(&request.payload)) {
    DeviceCommand out = *block;
    out.word[4] = out.word[2] + 1000;
    answer.payload = out;
  } else if (const auto* motion = std::get_if<MotionCommand>(&request.payload)) {
    answer.payload = wire::MotionStatus{static_cast<std::uint32_t>(motion->axis + 7)};
  } else {
    BoardInformation info{};
    const auto selector = std::get<wire::BoardInformationSelector>(request.payload).selector;
    for (std::size_t i = 0; i < info.size(); ++i) info[i] = static_cast<std::int32_t>(selector + i);
    answer.payload = info;
  }
  return answer;
}

class StandInDaemon {
 public:
  StandInDaemon(const std::string& path, std::vector<Reply> replies, bool hang_up_at_once = false,
                wire::Answer greeting = wire::greeting(wire::GreetingReason::kWelcome))
      : replies_(std::move(replies)), hang_up_at_once_(hang_up_at_once), greeting_(greeting) {
    listen_fd_ = vexa36sim::unix_socket::listen_at(path);
    if (listen_fd_ < 0) ADD_FAILURE() << "cannot listen on " << path;
    thread_ = std::thread([this] { serve_one(); });
  }
  ~StandInDaemon() {
    finish();
    ::close(listen_fd_);
  }

  // Waits until the program has closed its connection.
  void finish() {
    if (thread_.joinable()) thread_.join();
  }
  // Every request received, in order; read after finish().
  const std::vector<wire::Request>& received() const { return received_; }

 private:
  void serve_one() {
    pollfd waiting{listen_fd_, POLLIN, 0};
    if (::poll(&waiting, 1, 5000) <= 0) return;
    const int fd = ::accept(listen_fd_, nullptr, nullptr);
    send_frame(fd, wire::encode(greeting_));
    if (!hang_up_at_once_ && greeting_.outcome == wire::Outcome::kAnswered) converse(fd);
    ::close(fd);
  }

  // Answers requests by the replies until they run out or one hangs up, then
  // waits for the program to close.
  void converse(int fd) {
    std::vector<std::uint8_t> inbox;
    std::vector<wire::Request> unanswered;
    std::size_t next_reply = 0;
    std::uint8_t buffer[512];
    ssize_t got;
    while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
      inbox.insert(inbox.end(), buffer, buffer + got);
      auto decoded = wire::decode_request(inbox);
      while (decoded.status == wire::DecodeStatus::kComplete && next_reply < replies_.size()) {
        inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(decoded.size));
        unanswered.push_back(decoded.frame);
        received_.push_back(decoded.frame);
        if (!reply(fd, replies_[next_reply++], unanswered)) return;
        decoded = wire::decode_request(inbox);
      }
    }
  }

  static void send_frame(int fd, const wire::Encoded& frame) {
    ::send(fd, frame.bytes.data(), frame.size, MSG_NOSIGNAL);
  }

  // False once the connection is to end.
  static bool reply(int fd, Reply how, std::vector<wire::Request>& unanswered) {
    const wire::Request request = unanswered.back();
    switch (how) {
      case Reply::kAnswer:
        for (const wire::Request& r : unanswered) send_frame(fd, wire::encode(answer_to(r)));
        break;
      case Reply::kRefuse:
        send_frame(fd, wire::encode(wire::refusal_of(request)));
        break;
      case Reply::kSilence:
        return true;
      case Reply::kHangUp:
        return false;
      case Reply::kGarbage: {
        const std::uint8_t garbage[] = "HTTP/1.1 400 Bad Request\r\n";
        ::send(fd, garbage, sizeof garbage, MSG_NOSIGNAL);
        break;
      }
      case Reply::kWrongKind: {
        wire::Answer answer = answer_to(request);
        answer.payload = wire::MotionStatus{1};
        send_frame(fd, wire::encode(answer));
        break;
      }
      case Reply::kExpire:
        send_frame(fd, wire::encode(wire::expiry_of(request)));
        break;
      case Reply::kLate:
        std::this_thread::sleep_for(kTimeout + milliseconds(100));
        send_frame(fd, wire::encode(wire::expiry_of(request)));
        break;
    }
    unanswered.clear();
    return true;
  }

  std::vector<Reply> replies_;
  bool hang_up_at_once_;
  wire::Answer greeting_;
  std::vector<wire::Request> received_;
  int listen_fd_ = -1;
  std::thread thread_;
};

class SimdTransport : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa36-simd-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path = folder_ + "/sim.sock";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::unique_ptr<Transport> open() { return open_simd_transport(path, why, kTimeout); }
  std::string why;  // what the last open said when it failed

  std::string path;

 private:
  std::string folder_;
};

// A device command reading register 60 of axis 1, timed.
RequestResult timed_request(Transport& transport, milliseconds* took,
                            DeviceCommand* block = nullptr) {
  DeviceCommand local = make_command(DriverCommand::kReadAxisRegister, 1, 60);
  DeviceCommand& sent = block ? *block : local;
  const auto start = Clock::now();
  const RequestResult result = transport.device_command(sent);
  *took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  return result;
}

TEST_F(SimdTransport, EveryKindOfRequestGetsItsOwnAnswer) {
  StandInDaemon daemon(path, {Reply::kAnswer, Reply::kAnswer, Reply::kAnswer});
  auto transport = open();
  ASSERT_NE(transport, nullptr);
  DeviceCommand block = make_command(DriverCommand::kReadAxisRegister, 3, 60);
  ASSERT_TRUE(transport->device_command(block).succeeded());
  EXPECT_EQ(block.word[4], 1003);
  MotionCommand motion{};
  motion.axis = 5;
  std::uint32_t status = 0;
  ASSERT_TRUE(transport->motion_command(motion, status).succeeded());
  EXPECT_EQ(status, 12u);
  BoardInformation info{};
  ASSERT_TRUE(transport->board_information(40, info).succeeded());
  EXPECT_EQ(info[0], 40);
  EXPECT_EQ(info[9], 49);
}

struct FailureCase {
  const char* name;
  Reply reply;
  RequestFailure failure;
  int os_error;
  bool connection_lost;  // every later request fails at once as device gone
};

class SimdTransportFailures : public SimdTransport,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SimdTransportFailures, SayWhyWithinTheTimeout) {
  const FailureCase& c = GetParam();
  StandInDaemon daemon(path, {c.reply});
  auto transport = open();
  ASSERT_NE(transport, nullptr);
  milliseconds took{};
  const RequestResult result = timed_request(*transport, &took);
  EXPECT_EQ(result.failure, c.failure) << failure_name(result.failure);
  EXPECT_EQ(result.os_error, c.os_error);
  EXPECT_LT(took, kTimeout + milliseconds(500));
  if (c.reply == Reply::kSilence) {
    EXPECT_GE(took, kTimeout);
  }
  if (!c.connection_lost) return;
  const RequestResult later = timed_request(*transport, &took);
  EXPECT_EQ(later.failure, RequestFailure::kDeviceGone);
  EXPECT_LT(took, milliseconds(50));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SimdTransportFailures,
    ::testing::Values(
        FailureCase{"Refused", Reply::kRefuse, RequestFailure::kRefused, 0, false},
        FailureCase{"Expired", Reply::kExpire, RequestFailure::kTimedOut, ETIMEDOUT, false},
        FailureCase{"Silent", Reply::kSilence, RequestFailure::kTimedOut, ETIMEDOUT, false},
        FailureCase{"HungUp", Reply::kHangUp, RequestFailure::kDeviceGone, 0, true},
        FailureCase{"Garbage", Reply::kGarbage, RequestFailure::kDeviceGone, EPROTO, true},
        FailureCase{"WrongKind", Reply::kWrongKind, RequestFailure::kDeviceGone, EPROTO, true}),
    [](const auto& test) { return std::string(test.param.name); });

// Each request says when its program stops waiting, on the clock that the
// daemon reads too, so that the daemon can leave alone what came too late.
TEST_F(SimdTransport, RequestsCarryWhenTheProgramGivesUp) {
  StandInDaemon daemon(path, {Reply::kAnswer});
  auto transport = open();
  ASSERT_NE(transport, nullptr);
  milliseconds took{};
  const std::uint64_t before = wire::monotonic_now();
  ASSERT_TRUE(timed_request(*transport, &took).succeeded());
  const std::uint64_t after = wire::monotonic_now();
  transport.reset();
  daemon.finish();
  ASSERT_EQ(daemon.received().size(), 1u);
  const std::uint64_t bound = std::chrono::nanoseconds(kTimeout).count();
  EXPECT_GE(daemon.received()[0].give_up_at, before + bound);
  EXPECT_LE(daemon.received()[0].give_up_at, after + bound);
}

// Once a request has waited its whole bound, the daemon is not answering:
// the next requests fail at once without being sent (a call of several
// requests waits the bound once), until the daemon speaks again.
TEST_F(SimdTransport, AfterATimeoutRequestsFailAtOnceUntilTheDaemonAnswersAgain) {
  StandInDaemon daemon(path, {Reply::kLate, Reply::kAnswer});
  auto transport = open();
  ASSERT_NE(transport, nullptr);
  milliseconds took{};
  EXPECT_EQ(timed_request(*transport, &took).failure, RequestFailure::kTimedOut);
  EXPECT_GE(took, kTimeout);
  EXPECT_EQ(timed_request(*transport, &took).failure, RequestFailure::kTimedOut);
  EXPECT_LT(took, milliseconds(20));
  std::this_thread::sleep_for(milliseconds(300));  // the late answer comes meanwhile
  DeviceCommand second = make_command(DriverCommand::kReadAxisRegister, 2, 60);
  ASSERT_TRUE(timed_request(*transport, &took, &second).succeeded());
  EXPECT_EQ(second.word[4], 1002);
  transport.reset();
  daemon.finish();
  EXPECT_EQ(daemon.received().size(), 2u);  // the one that failed at once was never sent
}

TEST_F(SimdTransport, RefusedByTheDaemonOpensNothingAndSaysWhy) {
  StandInDaemon daemon(path, {}, false, wire::greeting(wire::GreetingReason::kFull, 64));
  auto transport = open();
  EXPECT_EQ(transport, nullptr);
  EXPECT_NE(why.find("serves 64 programs at most"), std::string::npos) << why;
  EXPECT_NE(why.find("--max-clients"), std::string::npos) << why;
}

// Writing to a connection that the daemon has closed fails with EPIPE (or a
// reset); the process must not die of SIGPIPE.
TEST_F(SimdTransport, DaemonGoneBeforeTheRequestIsDeviceGoneNotASignal) {
  auto daemon = std::make_unique<StandInDaemon>(path, std::vector<Reply>{}, true);
  auto transport = open();
  ASSERT_NE(transport, nullptr);
  daemon.reset();
  milliseconds took{};
  const RequestResult result = timed_request(*transport, &took);
  EXPECT_EQ(result.failure, RequestFailure::kDeviceGone);
  EXPECT_TRUE(result.os_error == EPIPE || result.os_error == ECONNRESET || result.os_error == 0)
      << result.os_error;
}

// Anyone may put a socket at a path in a shared folder such as /tmp: the
// library must not take another user's daemon for this user's machine.
TEST_F(SimdTransport, DaemonOfAnotherUserIsNotTaken) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
  std::filesystem::permissions(std::filesystem::path(path).parent_path(),
                               std::filesystem::perms::all);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) {
      if (vexa36sim::unix_socket::listen_at(path) >= 0 && ::write(ready[1], "!", 1) == 1) {
        ::pause();
      }
    }
    ::_exit(1);
  }
  ::close(ready[1]);
  char listening = 0;
  pollfd waiting{ready[0], POLLIN, 0};
  const bool up = ::poll(&waiting, 1, 5000) > 0 && ::read(ready[0], &listening, 1) == 1;
  ::close(ready[0]);
  auto transport = up ? open() : nullptr;
  const std::string said = why;
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
  ASSERT_TRUE(up) << "the other user's listener did not start";
  EXPECT_EQ(transport, nullptr);
  EXPECT_NE(said.find("runs as another user"), std::string::npos) << said;
}

TEST_F(SimdTransport, NoDaemonOpensNothingAndSaysWhere) {
  auto transport = open();
  const std::string said = why;
  EXPECT_EQ(transport, nullptr);
  EXPECT_NE(said.find(path), std::string::npos) << said;
  EXPECT_NE(said.find("no simulated machine"), std::string::npos) << said;
}

}  // namespace
}  // namespace vexa36::testing
