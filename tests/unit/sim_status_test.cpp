// SPDX-License-Identifier: MIT
// The status word that a host polls, followed through moves that pass the
// origin switch, a slow-down zone and a limit, and on an idle axis whose
// inputs and logic levels change: at every step it must show what the card
// model itself reports at that instant (the word is kept between changes).
#include <ostream>
#include <utility>

#include "sim_card.h"

namespace vexa36sim::testing {
namespace {

// Origin at 200, limits at +-1000, slow-down zones from +-700 outwards.
Options status_options() {
  Options o;
  o.origin = 200;
  o.limit = 1000;
  o.slowdown = 300;
  return o;
}

constexpr std::pair<Input, std::uint32_t> kStatusInputs[] = {
    {Input::kSlowDown, reg::kStatusSlowDown},     {Input::kAlarm, reg::kStatusAlarm},
    {Input::kLimitMinus, reg::kStatusLimitMinus}, {Input::kLimitPlus, reg::kStatusLimitPlus},
    {Input::kOrigin, reg::kStatusOrigin},
};

class SimStatus : public SimCard {
 protected:
  SimStatus() : SimCard(status_options()) {}

  // The word from the model's own view of the axis at this instant.
  std::uint32_t expected_status(int axis) {
    auto m = driver.model();
    std::uint32_t w = m->move_state(axis).moving ? reg::kStatusBusy : 0;
    for (const auto& [input, bit] : kStatusInputs) {
      if (m->input_active(axis, input)) w |= bit;
    }
    return w;
  }

  // Polls axis 1 every `step` seconds for `seconds`; counts the changes seen.
  int follow(double seconds, double step) {
    int changes = 0;
    std::uint32_t last = read(1, reg::kStatus);
    for (double t = 0; t < seconds; t += step) {
      advance(step);
      const std::uint32_t polled = read(1, reg::kStatus);
      EXPECT_EQ(polled, expected_status(1)) << "at " << t + step << " s";
      if (::testing::Test::HasFailure()) return changes;
      changes += polled != last;
      last = polled;
    }
    return changes;
  }
};

struct PassCase {
  const char* name;
  MotionCommand block;
  int least_changes;  // status words that the move must go through
};

void PrintTo(const PassCase& c, std::ostream* os) {
  *os << c.name;
}

class StatusAlongAMove : public SimStatus, public ::testing::WithParamInterface<PassCase> {};

TEST_P(StatusAlongAMove, MatchesTheModelAtEveryPoll) {
  const PassCase& c = GetParam();
  ASSERT_NE(send(c.block), 0u);
  EXPECT_GE(follow(3.0, 0.0001), c.least_changes);
}

constexpr std::uint32_t kSlowDown = reg::kModeSlowDownEnable;

INSTANTIATE_TEST_SUITE_P(
    Moves, StatusAlongAMove,
    ::testing::Values(
        // Origin on and off (1 ms at 1000 pulses/s), the zone, the limit that stops it.
        PassCase{"ConstantToTheLimit", constant_block(1, kOpen, 1000), 4},
        PassCase{"AcceleratedBrakingInTheZone",
                 accel_block(1, kOpen, {100, 2000, 4000, 4000}, reg::kModeAccelProfile | kSlowDown),
                 4},
        PassCase{"NegativeToTheLimit", constant_block(1, kOpen, 1500, reg::kModeNegative), 2},
        // Ends by itself past the origin: the busy bit goes with the last pulse.
        PassCase{"PointMoveOverTheOrigin", constant_block(1, 400, 1000), 3}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SimStatus, IdleAxisFollowsForcedInputsAndLogicLevels) {
  auto check = [&](const char* step) {
    EXPECT_EQ(read(1, reg::kStatus), expected_status(1)) << step;
  };
  check("at rest");
  driver.model()->force_input(1, Input::kOrigin, true);
  check("origin held");
  write(1, reg::kConfig, reg::kConfigOriginLogic);
  check("origin logic inverted");
  driver.model()->raise_alarm(1, true);
  check("alarm raised");
  driver.model()->force_input(1, Input::kOrigin, std::nullopt);
  driver.model()->raise_alarm(1, false);
  write(1, reg::kConfig, 0);
  check("all released");
  EXPECT_EQ(read(1, reg::kStatus), 0u);
}

}  // namespace
}  // namespace vexa36sim::testing
