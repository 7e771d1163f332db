#include "dialogs/speed_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

enum class Spinner { Fine, Coarse };

SpeedParts Step(Spinner spinner, std::int32_t speed, std::int32_t position) {
  return spinner == Spinner::Fine ? StepFine(speed, position) : StepCoarse(speed, position);
}

struct StepCase {
  const char* name;
  Spinner spinner;
  std::int32_t speed;     // before the step
  std::int32_t position;  // where the platform left the moved spinner
  SpeedParts expected;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class SpeedStep : public testing::TestWithParam<StepCase> {};

TEST_P(SpeedStep, GivesTheSpeedAndBothSpinnerPositions) {
  const StepCase& c = GetParam();
  const SpeedParts result = Step(c.spinner, c.speed, c.position);
  EXPECT_EQ(result.Speed, c.expected.Speed);
  EXPECT_EQ(result.Fine, c.expected.Fine);
  EXPECT_EQ(result.Coarse, c.expected.Coarse);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedStep,
    testing::Values(
        // The fine spinner sets the lower part, whatever it was.
        StepCase{"FineUp", Spinner::Fine, 12'345'678, 5679, {12'345'679, 5679, 1234}},
        StepCase{
            "FineToZeroKeepsTheUpperPart", Spinner::Fine, 12'345'678, 0, {12'340'000, 0, 1234}},
        // At 0 there is nothing to borrow: both spinners stay at 0.
        StepCase{"FineDownAtZero", Spinner::Fine, 0, -1, {0, 0, 0}},
        StepCase{"FineDownBorrows", Spinner::Fine, 10'000, -1, {9'999, 9999, 0}},
        StepCase{"FineUpCarries", Spinner::Fine, 99'989'999, 10'000, {99'990'000, 0, 9999}},
        StepCase{"FineUpCarriesFromTheBottom", Spinner::Fine, 9'999, 10'000, {10'000, 0, 1}},
        StepCase{"FineUpAtTheTop", Spinner::Fine, 99'999'999, 10'000, {99'999'999, 9999, 9999}},
        // A held step of 1000 from lower part 500 stops at -1 and borrows exactly one unit:
        // 50,500 becomes 49,999, a change of 501.
        StepCase{"HeldFineDownStopsAtTheEnd", Spinner::Fine, 50'500, -1, {49'999, 9999, 4}},
        // However far past an end a position lies, one unit is borrowed or carried.
        StepCase{"FarBelowBorrowsOneUnit", Spinner::Fine, 50'500, -500, {49'999, 9999, 4}},
        StepCase{"FarAboveCarriesOneUnit", Spinner::Fine, 50'500, 20'000, {60'000, 0, 6}},
        // The coarse spinner sets the upper part and keeps the lower one.
        StepCase{"CoarseUp", Spinner::Coarse, 12'345'678, 1235, {12'355'678, 5678, 1235}},
        StepCase{"CoarseToZeroKeepsTheLowerPart", Spinner::Coarse, 12'345'678, 0, {5'678, 5678, 0}},
        // Past its ends the speed goes to exactly 0 or exactly 99,999,999.
        StepCase{"CoarseDownAtZero", Spinner::Coarse, 1'234, -1, {0, 0, 0}},
        StepCase{"CoarseUpAtTheTop", Spinner::Coarse, 99'990'005, 10'000, {99'999'999, 9999, 9999}},
        // A stored speed outside the range starts from the nearer valid speed.
        StepCase{"FineUpFromNegative", Spinner::Fine, -1, 1, {1, 1, 0}},
        StepCase{"FineDownFromInt32Min", Spinner::Fine, kInt32Min, -1, {0, 0, 0}},
        StepCase{"CoarseUpFromNegative", Spinner::Coarse, -123'456'789, 1, {10'000, 0, 1}},
        StepCase{"FineDownFromTooFast", Spinner::Fine, 100'000'000, 9998, {99'999'998, 9998, 9999}},
        StepCase{"FineUpFromInt32Max", Spinner::Fine, kInt32Max, 10'000, {99'999'999, 9999, 9999}},
        StepCase{
            "CoarseDownFromTooFast", Spinner::Coarse, 150'000'000, 9998, {99'989'999, 9999, 9998}}),
    [](const testing::TestParamInfo<StepCase>& tested) { return tested.param.name; });

TEST(SplitSpeed, PutsTheSpinnersAtTheTwoParts) {
  const struct {
    std::int32_t speed;
    SpeedParts expected;
  } cases[] = {
      {12'345'678, {12'345'678, 5678, 1234}},
      {0, {0, 0, 0}},
      {99'999'999, {99'999'999, 9999, 9999}},
      // Stored speeds outside the range stand at the nearer end.
      {-1, {0, 0, 0}},
      {kInt32Min, {0, 0, 0}},
      {100'000'000, {99'999'999, 9999, 9999}},
      {kInt32Max, {99'999'999, 9999, 9999}},
  };
  for (const auto& c : cases) {
    const SpeedParts parts = SplitSpeed(c.speed);
    EXPECT_EQ(parts.Speed, c.expected.Speed) << c.speed;
    EXPECT_EQ(parts.Fine, c.expected.Fine) << c.speed;
    EXPECT_EQ(parts.Coarse, c.expected.Coarse) << c.speed;
  }
}

// Every step, from any stored speed and any position the spinners can hold, gives a valid speed
// that the two positions show. Applying it again (the platform sends a second WM_VSCROLL at the
// end of each press) changes nothing.
TEST(SpeedStepSweep, EveryStepGivesAValidSpeedThatTheSpinnersShowAndRereadingKeepsIt) {
  const std::int32_t speeds[] = {kInt32Min,  -10'001,    -1,          0,          1,
                                 9'999,      10'000,     50'500,      12'345'678, 99'989'999,
                                 99'990'000, 99'999'999, 100'000'000, kInt32Max};
  for (std::int32_t speed : speeds) {
    for (Spinner spinner : {Spinner::Fine, Spinner::Coarse}) {
      for (std::int32_t position = kSpinnerLowest; position <= kSpinnerHighest; ++position) {
        const SpeedParts r = Step(spinner, speed, position);
        ASSERT_GE(r.Speed, 0) << speed << " " << position;
        ASSERT_LE(r.Speed, kLargestSpeed) << speed << " " << position;
        ASSERT_EQ(r.Speed, r.Coarse * kSpeedPartScale + r.Fine) << speed << " " << position;
        ASSERT_GE(r.Fine, 0);
        ASSERT_LE(r.Fine, kLargestSpeedPart);
        const SpeedParts again =
            Step(spinner, r.Speed, spinner == Spinner::Fine ? r.Fine : r.Coarse);
        ASSERT_EQ(again.Speed, r.Speed) << speed << " " << position;
      }
    }
  }
}

TEST(SpinnerPositionFromResult, ReadsTheLowWordAsSigned) {
  const struct {
    std::uint32_t result;
    std::int32_t position;
  } cases[] = {
      {0x0000'FFFFu, -1}, {0x0000'2710u, 10'000}, {0x0000'162Eu, 5678},
      {0x0001'0005u, 5},  // the error flag in the high word is not part of the position
      {0xFFFF'0000u, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SpinnerPositionFromResult(c.result), c.position);
}

}  // namespace
