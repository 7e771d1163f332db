#include "clock/clock_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
struct LayoutCase {
  const char* name;
  std::int32_t width, height;
  std::int16_t fontSize;
  std::uint32_t baseFrame;
  std::int32_t unit;
  bool labels;
  std::int16_t textHeight;
  std::int32_t splitX, label1Bottom, line1Bottom, label2Top, line2Top;
};

// Worked layouts of the face: the window of the default size, a wide flat one without labels,
// a large one whose extra height rounds a half upward, and clients too small for any unit.
const LayoutCase kLayouts[] = {
    {"DefaultWindowOnSpaceship", 344, 110, 18, 1, 24, true, 25, 184, 30, 55, 55, 80},
    {"DefaultWindowOnEarth", 344, 110, 18, 0, 24, true, 25, 160, 30, 55, 55, 80},
    {"SmallestFont", 344, 110, 0, 1, 24, true, 16, 180, 39, 55, 55, 71},
    {"LargestFont", 344, 110, 32, 1, 24, true, 31, 187, 24, 55, 55, 86},
    {"WideAndFlatHasNoLabels", 700, 60, 18, 1, 30, false, 31, 365, -1, 30, 30, 30},
    {"HalfRoundsUp", 1000, 400, 25, 1, 71, true, 83, 541, 117, 200, 200, 283},
    {"ZeroClient", 0, 0, 18, 1, 0, false, 0, 0, 0, 0, 0, 0},
    {"NarrowerThanOneUnitStillAllowsLabels", 13, 500, 18, 0, 0, true, 0, 6, 250, 250, 250, 250},
    {"ZeroHeight", 344, 0, 18, 1, 0, false, 0, 172, 0, 0, 0, 0},
};

class ClockLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(ClockLayoutTest, PlacesLinesAndLabels) {
  const LayoutCase& c = GetParam();
  const ClockFaceLayout layout = ClockLayout(c.width, c.height, c.fontSize, c.baseFrame);
  EXPECT_EQ(layout.Unit, c.unit);
  EXPECT_EQ(layout.LabelsAllowed, c.labels);
  EXPECT_EQ(layout.TextHeight, c.textHeight);
  EXPECT_EQ(layout.SplitX, c.splitX);
  EXPECT_EQ(layout.LabelX, 5);
  EXPECT_EQ(layout.Label1Bottom, c.label1Bottom);
  EXPECT_EQ(layout.Line1Bottom, c.line1Bottom);
  EXPECT_EQ(layout.Label2Top, c.label2Top);
  EXPECT_EQ(layout.Line2Top, c.line2Top);
}

INSTANTIATE_TEST_SUITE_P(Worked, ClockLayoutTest, testing::ValuesIn(kLayouts),
                         [](const auto& test) { return std::string(test.param.name); });

// The labels test compares W / 14 itself with H / 4, not the unit: a tall narrow client has a
// unit from its width and labels from its height.
TEST(ClockLayoutLabels, DependOnWidthUnitNotOnUnit) {
  EXPECT_TRUE(ClockLayout(139, 40, 18, 1).LabelsAllowed);   // 9 < 10
  EXPECT_FALSE(ClockLayout(140, 40, 18, 1).LabelsAllowed);  // 10 is not below 10
  EXPECT_FALSE(ClockLayout(2800, 40, 18, 1).LabelsAllowed);
}

// A size outside 0..32 (only a hand-edited store holds one) is drawn at the nearest size of
// the range, not read as an unsigned number that makes the text thousands of pixels tall.
TEST(ClockLayoutFontSize, OutsideTheRangeUsesTheNearestSize) {
  EXPECT_EQ(ClockLayout(344, 110, -32, 1).TextHeight, 16);
  EXPECT_EQ(ClockLayout(344, 110, -1, 0).TextHeight, 16);
  EXPECT_EQ(ClockLayout(700, 60, std::numeric_limits<std::int16_t>::min(), 1).TextHeight, 20);
  EXPECT_EQ(ClockLayout(344, 110, 33, 1).TextHeight, 31);
  EXPECT_EQ(ClockLayout(344, 110, std::numeric_limits<std::int16_t>::max(), 1).TextHeight, 31);
}

// Whatever the client size and font size, the layout is computed without overflow (the
// sanitizers of the native build fail the test on any).
TEST(ClockLayoutExtremes, AnyClientSizeIsDefined) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const std::int32_t sizes[] = {kMin, -14, -1, 0, 1, 14, 65535, kMax};
  const std::int16_t fontSizes[] = {std::numeric_limits<std::int16_t>::min(), -32, 0, 32,
                                    std::numeric_limits<std::int16_t>::max()};
  for (std::int32_t width : sizes) {
    for (std::int32_t height : sizes) {
      for (std::int16_t fontSize : fontSizes) {
        const ClockFaceLayout layout = ClockLayout(width, height, fontSize, 1);
        EXPECT_EQ(layout.Line1Bottom, height / 2);
      }
    }
  }
}
}  // namespace
