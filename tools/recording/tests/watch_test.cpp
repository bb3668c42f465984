// SPDX-License-Identifier: MIT
// The watcher's readings: the measured speed from made-up readings, the raw
// reader against the simulated cards in this process (VEXA36_DEVICE is set
// by the test's environment), and the capture of the library's device line.
#include "vexa36rec/watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "api/library.h"
#include "vexa36.h"
#include "vexa36rec/device_line.h"
#include "vexa36rec/sampler.h"

namespace vexa36rec {
namespace {

using namespace std::chrono_literals;

// The time is a bare offset from the clock's epoch, so only the gaps between readings mean
// something. Status and config carry at most one bit each, which leaves busy and the x4 factor as
// the only flags a case can vary.
AxisReading reading_at(std::chrono::milliseconds at, std::int32_t encoder, bool busy,
                       bool x4 = false) {
  AxisReading r;
  r.axis = 1;
  r.time = WatchClock::time_point(at);
  r.encoder = encoder;
  r.status = busy ? reg::kStatusBusy : 0;
  r.config = x4 ? reg::kConfigEncoderX4 : 0;
  return r;
}

struct MeterCase {
  const char* name;
  std::vector<AxisReading> readings;
  std::optional<double> speed;  // after the last one
};

class SpeedMeterTest : public testing::TestWithParam<MeterCase> {};

// Each case feeds one fresh meter in order and keeps only the last answer, so a nullopt from an
// early reading doesn't matter.
TEST_P(SpeedMeterTest, GivesTheSpeedOfTheLastReading) {
  SpeedMeter meter;
  std::optional<double> speed;
  for (const AxisReading& r : GetParam().readings) speed = meter.feed(r);
  // Both must agree on having a value before either is dereferenced below, hence the fatal check.
  ASSERT_EQ(speed.has_value(), GetParam().speed.has_value());
  if (speed) {
    EXPECT_NEAR(*speed, *GetParam().speed, 1e-6);
  }
}

// Speeds are in pulses per second and carry no sign: 75 counts in 50 ms give 1500, and so do 300
// counts at four a pulse. The wrap case counts 48 up to 2^31 and 27 beyond it, again 75. In
// OverTheLastWindow the base is the reading at 100 ms: 300 counts in 200 ms give 1500, where a
// base at 0 ms would give about 4333. The lambda turns each name into the test's suffix, so names
// must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedMeterTest,
    testing::Values(
        MeterCase{"IdleIsZero", {reading_at(0ms, 5, false)}, 0.0},
        MeterCase{
            "IdleAfterMovingIsZero",
            {reading_at(0ms, 0, true), reading_at(50ms, 75, true), reading_at(100ms, 100, false)},
            0.0},
        MeterCase{"FirstBusyReadingHasNothingToCompare", {reading_at(0ms, 5, true)}, std::nullopt},
        MeterCase{
            "TwoReadings", {reading_at(0ms, 1000, true), reading_at(50ms, 1075, true)}, 1500.0},
        MeterCase{
            "NegativeTravel", {reading_at(0ms, 1000, true), reading_at(50ms, 925, true)}, 1500.0},
        MeterCase{"FourCountsAPulse",
                  {reading_at(0ms, 0, true, true), reading_at(50ms, 300, true, true)},
                  1500.0},
        MeterCase{"AcrossTheCounterWrap",
                  {reading_at(0ms, 2147483600, true), reading_at(50ms, -2147483621, true)},
                  1500.0},
        // Over the window only: a speed change 200 ms ago no longer counts.
        MeterCase{"OverTheLastWindow",
                  {reading_at(0ms, 0, true), reading_at(100ms, 1000, true),
                   reading_at(200ms, 1150, true), reading_at(300ms, 1300, true)},
                  1500.0},
        // The base is the newest reading a window old, however sparse.
        MeterCase{
            "SparseReadings",
            {reading_at(0ms, 0, true), reading_at(200ms, 300, true), reading_at(400ms, 600, true)},
            1500.0},
        // Another program zeroed the encoder: nothing to compare with.
        MeterCase{"CountSetByAnotherProgram",
                  {reading_at(0ms, 5000000, true), reading_at(50ms, 0, true)},
                  std::nullopt},
        MeterCase{"FactorChanged",
                  {reading_at(0ms, 0, true), reading_at(50ms, 75, true, true)},
                  std::nullopt}),
    [](const testing::TestParamInfo<MeterCase>& row) { return std::string(row.param.name); });

// The library's start-up and a move in this process, against the simulated
// cards of the test's environment; the reader reads them raw.
class RawReadingTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The static library loads as the shared object would.
    if (!vexa36::library_loaded()) vexa36::library_load_from_environment();
    // auto_set comes first, as it finds the cards that init_board then programs; both return a
    // count, so 0 fails here too.
    ASSERT_GT(auto_set(), 0);
    ASSERT_GT(init_board(), 0);
  }
};

TEST_F(RawReadingTest, FollowsAMoveAsTheLibrarySeesIt) {
  const int axis = 2;
  ASSERT_EQ(set_maxspeed(axis, 5000), 0);
  ASSERT_EQ(set_conspeed(axis, 1500), 0);
  // A factor of 4 makes the raw count run four times as fast as the pulses, so the speed check
  // below fails if the meter doesn't divide by it.
  ASSERT_EQ(set_encoder_mode(axis, 0, 4, 0), 0);
  // At about 1500 pulses/s this move lasts some two seconds, so it is still running after the 100
  // ms sleep.
  ASSERT_EQ(con_pmove(axis, -3000), 0);
  // The library's own rate is the yardstick, since it need not be exactly the 1500 asked for.
  const double rate = get_rate(axis);
  ASSERT_GT(rate, 1000);

  AxisReader reader;
  SpeedMeter meter;
  AxisReading reading;
  CallFailure failure{};
  ASSERT_TRUE(reader.read(axis, reading, failure));
  // The result is dropped: a first busy reading only gives the next one its base.
  meter.feed(reading);
  std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(reader.read(axis, reading, failure));
  const std::optional<double> speed = meter.feed(reading);

  int encoder = 0;
  ASSERT_EQ(get_encoder(axis, &encoder), 0);
  EXPECT_TRUE(reading.busy());
  EXPECT_EQ(reading.direction(), -1);
  EXPECT_EQ(reading.encoder_factor(), 4);
  EXPECT_LT(reading.encoder, 0);
  EXPECT_GE(reading.encoder, encoder);  // read before, travelling down
  // The remaining count has no sign, even though the move travels down.
  EXPECT_GT(reading.remaining, 0);
  EXPECT_LT(reading.remaining, 3000);
  ASSERT_TRUE(speed.has_value());
  EXPECT_NEAR(*speed, rate, rate * 0.05);

  // Stopping early lets the same meter show that an idle reading gives 0 at once, whatever it
  // measured before.
  ASSERT_EQ(sudden_stop(axis), 0);
  ASSERT_TRUE(reader.read(axis, reading, failure));
  EXPECT_FALSE(reading.busy());
  EXPECT_EQ(meter.feed(reading), 0.0);
  // The cards keep their settings between the tests of this process, so the factor goes back to 1.
  EXPECT_EQ(set_encoder_mode(axis, 0, 1, 0), 0);
}

TEST_F(RawReadingTest, RawBatchesHaveNoPositionAndMeasureTheSpeed) {
  const int axis = 3;
  ASSERT_EQ(set_maxspeed(axis, 5000), 0);
  ASSERT_EQ(set_conspeed(axis, 1500), 0);
  // One move of about two seconds serves both passes of the loop, which sleep 60 ms each.
  ASSERT_EQ(con_pmove(axis, 3000), 0);
  const double rate = get_rate(axis);
  for (const Access access : {Access::kRaw, Access::kProgrammed}) {
    // A new reader for each access keeps one pass from measuring against the other's readings.
    BatchReader batches({axis}, access);
    std::vector<Sample> batch;
    CallFailure failure{};
    ASSERT_TRUE(batches.read(0, batch, failure));
    std::this_thread::sleep_for(60ms);
    ASSERT_TRUE(batches.read(60, batch, failure));
    // The batch isn't cleared between the reads: one axis read twice leaves two samples.
    ASSERT_EQ(batch.size(), 2u);
    const Sample& last = batch.back();
    EXPECT_NEAR(last.measured_speed, rate, rate * 0.05);
    EXPECT_EQ(last.has_position, access == Access::kProgrammed);
    // Raw access has no programmed speed to report and repeats the measured one; programmed access
    // gives the library's rate exactly.
    EXPECT_EQ(last.speed, access == Access::kRaw ? last.measured_speed : rate);
    EXPECT_NE(last.status & static_cast<int>(reg::kStatusBusy), 0);
    EXPECT_EQ(batches.all_idle(failure), false);
  }
  // Without this the axis would still be moving when a later test starts.
  ASSERT_EQ(sudden_stop(axis), 0);
}

TEST_F(RawReadingTest, AFailedReadNamesItsCall) {
  AxisReader reader;
  AxisReading reading;
  CallFailure failure{};
  EXPECT_FALSE(reader.read(99, reading, failure));
  EXPECT_STREQ(failure.call, "read_reg");
  EXPECT_EQ(failure.axis, 99);
}

TEST(DeviceLine, TakesTheLibrarysLineAndPassesTheRestOn) {
  // This outer capture must start before the call, because the lines that the helper passes on are
  // written to standard error again.
  testing::internal::CaptureStderr();
  const std::string line = call_catching_device_line([] {
    std::fputs("trace: first\n", stderr);
    std::fputs("vexa36: VEXA36_DEVICE='/dev/none': No such file or directory; no device opened\n",
               stderr);
    // No newline at the end, to check that an unfinished last line comes through as it is.
    std::fputs("trace: last", stderr);
  });
  const std::string passed_on = testing::internal::GetCapturedStderr();
  EXPECT_EQ(line, "vexa36: VEXA36_DEVICE='/dev/none': No such file or directory; no device opened");
  // The reason is the line without its "vexa36: " prefix and its "; no device opened" ending.
  EXPECT_EQ(device_line_reason(line), "VEXA36_DEVICE='/dev/none': No such file or directory");
  EXPECT_EQ(passed_on, "trace: first\ntrace: last");
}

TEST(DeviceLine, NothingWhenTheDeviceOpened) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(call_catching_device_line([] {}), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Text without that prefix and ending comes back unchanged.
  EXPECT_EQ(device_line_reason("something else"), "something else");
}

}  // namespace
}  // namespace vexa36rec
