#include "dialogs/dialog_placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// The gaps of the first openings of every run.
TEST(GapSequence, RepeatsTheRuntimeGeneratorFromItsUnseededStart) {
  GapSequence sequence;
  // rand() of the runtime from state 1: 41, 18467, 6334, 26500, 19169, 15724.
  const std::vector<std::int32_t> firstNumbers = {41, 18467, 6334, 26500, 19169, 15724};
  for (std::int32_t expected : firstNumbers) EXPECT_EQ(sequence.NextRandom(), expected);

  GapSequence placements;
  const DialogGaps first = placements.NextGaps();
  EXPECT_EQ(first.X, 41 % 6 + 5);     // 10
  EXPECT_EQ(first.Y, 18467 % 6 + 3);  // 8
  const DialogGaps second = placements.NextGaps();
  EXPECT_EQ(second.X, 6334 % 6 + 5);   // 9
  EXPECT_EQ(second.Y, 26500 % 6 + 3);  // 7
}

// Every gap over many openings is the one that the numbers of the runtime's own generator
// give; under Windows (and Wine) that generator is at hand to compare with, from its unseeded
// state. Natively the C library's rand() is another generator, so the gaps are held to their
// ranges only.
TEST(GapSequence, GapsFollowTheRuntimeGeneratorOverManyOpenings) {
  GapSequence sequence;
#ifdef _WIN32
  std::srand(1);  // the state of a run that never seeds it
#endif
  for (int opening = 0; opening < 100000; ++opening) {
    const DialogGaps gaps = sequence.NextGaps();
#ifdef _WIN32
    const int first = std::rand();
    const int second = std::rand();
    ASSERT_EQ(gaps.X, first % 6 + 5) << "opening " << opening;
    ASSERT_EQ(gaps.Y, second % 6 + 3) << "opening " << opening;
#else
    ASSERT_GE(gaps.X, 5);
    ASSERT_LE(gaps.X, 10);
    ASSERT_GE(gaps.Y, 3);
    ASSERT_LE(gaps.Y, 8);
#endif
  }
}

constexpr std::int32_t kScreenW = 1024;
constexpr std::int32_t kScreenH = 768;
constexpr DialogGaps kGaps{7, 4};

struct PlacementCase {
  const char* name;
  DialogRect clock;
  std::int32_t width, height;
  DialogOrigin expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class NearClockOrigin : public testing::TestWithParam<PlacementCase> {};

TEST_P(NearClockOrigin, PutsTheDialogBesideTheClockWithinTheScreen) {
  const PlacementCase& c = GetParam();
  const DialogOrigin origin =
      ::NearClockOrigin(c.clock, c.width, c.height, kScreenW, kScreenH, kGaps);
  EXPECT_EQ(origin.X, c.expected.X);
  EXPECT_EQ(origin.Y, c.expected.Y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearClockOrigin,
    testing::Values(
        // Upper left quarter: left edges line up, the dialog goes below.
        PlacementCase{"UpperLeft", {50, 70, 350, 135}, 300, 200, {50, 70 + 135 + 4}},
        // Upper right: right edges line up.
        PlacementCase{"UpperRight", {600, 70, 350, 135}, 300, 200, {600 + 350 - 300, 209}},
        // Lower left: above the clock window.
        PlacementCase{"LowerLeft", {50, 500, 350, 135}, 300, 200, {50, 500 - 200 - 4}},
        PlacementCase{"LowerRight", {600, 500, 350, 135}, 300, 200, {650, 296}},
        // Centred exactly on the vertical centre line (512 = 337 + 175): right-aligned.
        PlacementCase{"OnTheVerticalCentreLine", {337, 70, 350, 135}, 300, 200, {387, 209}},
        // Centred exactly on the horizontal centre line (384 = 317 + 67): above it.
        PlacementCase{"OnTheHorizontalCentreLine", {50, 317, 350, 135}, 300, 200, {50, 113}},
        // Top-left corner: below it, the left edge gapX from the screen's edge at least.
        PlacementCase{"TopLeftCorner", {0, 0, 350, 135}, 300, 200, {7, 139}},
        PlacementCase{"TopLeftCornerInside", {20, 0, 350, 135}, 300, 200, {20, 139}},
        // At the bottom with no room above: the top clamp puts it gapY below the screen top,
        // over the clock window.
        PlacementCase{"BottomWithoutRoomAbove", {50, 600, 350, 168}, 300, 700, {50, 4}},
        // Off the right edge: the right clamp keeps gapX to the edge.
        PlacementCase{"PastTheRightEdge", {900, 70, 350, 135}, 300, 200, {1024 - 300 - 7, 209}},
        // Below the clock but past the bottom edge: the bottom clamp keeps gapY.
        PlacementCase{"BelowButTooLow", {50, 330, 350, 40}, 300, 400, {50, 768 - 400 - 4}},
        // Larger than the screen: the last two clamps give negative coordinates.
        PlacementCase{"LargerThanTheScreen",
                      {50, 70, 350, 135},
                      1100,
                      800,
                      {1024 - 1100 - 7, 768 - 800 - 4}}),
    [](const testing::TestParamInfo<PlacementCase>& tested) { return tested.param.name; });

// The monitor that holds the clock window takes the screen's place: the quarter is its own,
// and so are the edges the dialog is kept within.
struct MonitorCase {
  const char* name;
  MonitorArea monitor;
  DialogRect clock;
  std::int32_t width, height;
  DialogOrigin expected;
};

void PrintTo(const MonitorCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr MonitorArea kRightOfPrimary{1024, 0, 1824, 600};
constexpr MonitorArea kLeftOfPrimary{-800, 0, 0, 600};
constexpr MonitorArea kAbovePrimary{0, -600, 800, 0};
constexpr MonitorArea kPortraitRight{1024, -200, 2104, 1720};

class NearClockOriginOnMonitors : public testing::TestWithParam<MonitorCase> {};

TEST_P(NearClockOriginOnMonitors, PutsTheDialogBesideTheClockWithinItsMonitor) {
  const MonitorCase& c = GetParam();
  const DialogOrigin origin = ::NearClockOrigin(c.clock, c.width, c.height, c.monitor, kGaps);
  EXPECT_EQ(origin.X, c.expected.X);
  EXPECT_EQ(origin.Y, c.expected.Y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearClockOriginOnMonitors,
    testing::Values(
        // The second monitor's centre is (1424, 300): a clock at 1100 lies in its left half,
        // though it lies right of the primary's centre.
        MonitorCase{
            "RightMonitorUpperLeft", kRightOfPrimary, {1100, 70, 350, 135}, 300, 200, {1100, 209}},
        MonitorCase{
            "RightMonitorUpperRight", kRightOfPrimary, {1450, 70, 350, 135}, 300, 200, {1500, 209}},
        // Its lower half begins at 300, not at the primary's 384.
        MonitorCase{
            "RightMonitorLowerLeft", kRightOfPrimary, {1100, 250, 350, 135}, 300, 200, {1100, 46}},
        MonitorCase{"RightMonitorPastItsRightEdge",
                    kRightOfPrimary,
                    {1600, 70, 350, 135},
                    300,
                    200,
                    {1824 - 300 - 7, 209}},
        MonitorCase{"RightMonitorBelowButTooLow",
                    kRightOfPrimary,
                    {1100, 250, 350, 40},
                    300,
                    400,
                    {1100, 600 - 400 - 4}},
        MonitorCase{
            "RightMonitorNoRoomAbove", kRightOfPrimary, {1100, 400, 350, 135}, 300, 500, {1100, 4}},
        // Larger than the monitor: its right and bottom margins are kept, and it reaches onto
        // the primary and above the top.
        MonitorCase{"LargerThanTheRightMonitor",
                    kRightOfPrimary,
                    {1100, 70, 350, 135},
                    900,
                    700,
                    {1824 - 900 - 7, 600 - 700 - 4}},
        // Left of the primary, at negative x; its centre is at -400.
        MonitorCase{
            "LeftMonitorLeftHalf", kLeftOfPrimary, {-700, 70, 350, 135}, 300, 200, {-700, 209}},
        MonitorCase{
            "LeftMonitorRightHalf", kLeftOfPrimary, {-500, 70, 350, 135}, 300, 200, {-450, 209}},
        MonitorCase{"LeftMonitorPastItsLeftEdge",
                    kLeftOfPrimary,
                    {-820, 70, 350, 135},
                    300,
                    200,
                    {-800 + 7, 209}},
        // Above the primary, at negative y; its centre is at (400, -300).
        MonitorCase{
            "UpperMonitorUpperHalf", kAbovePrimary, {100, -500, 350, 135}, 300, 200, {100, -361}},
        MonitorCase{
            "UpperMonitorLowerHalf", kAbovePrimary, {100, -200, 350, 135}, 300, 200, {100, -404}},
        MonitorCase{"UpperMonitorBelowButPastItsBottom",
                    kAbovePrimary,
                    {100, -420, 350, 100},
                    300,
                    400,
                    {100, -404}},
        // Centred on its horizontal centre line: above, and with no room there, gapY below
        // its top.
        MonitorCase{"UpperMonitorCentreLineNoRoomAbove",
                    kAbovePrimary,
                    {100, -450, 350, 300},
                    300,
                    200,
                    {100, -596}},
        // A tall monitor reaching above the primary, centre (1564, 760).
        MonitorCase{"PortraitMonitorLowerLeft",
                    kPortraitRight,
                    {1100, 1500, 350, 135},
                    300,
                    200,
                    {1100, 1296}},
        MonitorCase{"PortraitMonitorTopRight",
                    kPortraitRight,
                    {1700, -200, 350, 135},
                    300,
                    200,
                    {1750, -61}}),
    [](const testing::TestParamInfo<MonitorCase>& tested) { return tested.param.name; });

// Stored geometry is outside input: no sum may overflow, and the result stays within 32 bits.
TEST(NearClockOriginLimits, ExtremeRectanglesGiveDefinedOrigins) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const DialogOrigin far =
      ::NearClockOrigin({kMax, kMax, kMax, kMax}, 300, 200, kScreenW, kScreenH, kGaps);
  EXPECT_EQ(far.X, 1024 - 300 - 7);
  EXPECT_EQ(far.Y, 768 - 200 - 4);
  const DialogOrigin near =
      ::NearClockOrigin({kMin, kMin, 0, 0}, 300, 200, kScreenW, kScreenH, kGaps);
  EXPECT_EQ(near.X, 7);
  EXPECT_EQ(near.Y, 4);
}

}  // namespace
