#include "clock/line_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time_rate.h"

namespace {
// The default speed, 99.9999 % of c.
constexpr std::int32_t kDefaultSpeed = 99'999'900;

struct NameCase {
  std::uint32_t baseFrame;
  std::uint32_t language;
  const char* line1;
  const char* line2;
};

// The face's labels without the blanks that pad them.
const NameCase kNames[] = {
    {1, 0, "Spaceship - (this computer)", "Earth - (time:70710.70%)"},
    {0, 0, "Earth - (this computer)", "Spaceship - (time:0.14142132%)"},
    // 宇宙船 - (このコンピュータ) and 地球 - (時間:70710.70%) in Shift-JIS
    {1, 1,
     "\x89\x46\x92\x88\x91\x44 - "
     "(\x82\xB1\x82\xCC\x83\x52\x83\x93\x83\x73\x83\x85\x81\x5B\x83\x5E)",
     "\x92\x6E\x8B\x85 - (\x8E\x9E\x8A\xD4:70710.70%)"},
};

TEST(LineTexts, NamesAreTheLabelsWithoutTheirPadding) {
  for (const NameCase& c : kNames) {
    const double rate = ComputeTimeRate(kDefaultSpeed, c.baseFrame);
    char text[kLabelTextSize];
    const std::size_t length1 =
        LineName(text, ClockLine::ThisComputer, c.baseFrame, c.language, rate);
    EXPECT_EQ(std::string(text, length1), c.line1);
    EXPECT_EQ(text[length1], '\0');
    const std::size_t length2 =
        LineName(text, ClockLine::OtherParty, c.baseFrame, c.language, rate);
    EXPECT_EQ(std::string(text, length2), c.line2);
  }
}

struct ValueCase {
  const char* name;
  ClockDate date;
  double rate;
  std::uint32_t timeFormat;
  std::uint32_t language;
  const char* value;
};

constexpr ClockDate kLeapDay{2024, 2, 4, 29, 13, 45, 30, 1230};

// The date text and the time text as they meet at the split point, without the padding before
// the date and after the time.
const ValueCase kValues[] = {
    {"WeekdayAndTwelveHours", kLeapDay, 0.0, 3, 0, "2024 2/29 Thu PM 1:45:30"},
    {"FourDecimalsOfASlowClock", kLeapDay, 0.0001, 0, 0, "2024 2/29 13:45:30.1230"},
    {"MinutesOfAFastClock", kLeapDay, 707.1, 3, 0, "2024 2/29 Thu PM 1:45"},
    // 2024 02/29 木 午後 01:45:30
    {"Japanese", kLeapDay, 0.0, 7, 1, "2024 02/29 \x96\xD8 \x8C\xDF\x8C\xE3 01:45:30"},
    {"TheLastDay",
     {29'229'303, 6, 2, 19, 17, 31, 17, 5807},
     0.0001,
     7,
     0,
     "29229303 06/19 Tue PM 05:31:17.5807"},
};

TEST(LineTexts, ValuesJoinTheDateAndTheTime) {
  for (const ValueCase& c : kValues) {
    char text[kLineValueSize];
    const std::size_t length = LineValue(text, c.date, c.rate, c.timeFormat, c.language);
    EXPECT_EQ(std::string(text, length), c.value) << c.name;
    EXPECT_EQ(text[length], '\0') << c.name;
  }
}

// Faces of real client areas: one tall enough for the labels, one so low and with so large a
// font that each line's text would overrun the client area by several rows.
struct Face {
  std::int32_t width, height;
  std::int16_t fontSize;
  std::int16_t textHeight;  // what the layout makes of it, as a check of the case itself
};

struct RowsCase {
  const char* name;
  Face face;
  LineRows line1, line2;
  // Rows of line 1's text or label, of line 2's, and of neither.
  std::vector<std::int32_t> line1Rows, line2Rows, noLineRows;
};

const RowsCase kRows[] = {
    // Label 1 in rows 5..29, line 1 in 30..54, label 2 in 55..79, line 2 in 80..104.
    {"Labelled",
     {336, 110, 18, 25},
     {30, 55},
     {80, 105},
     {5, 29, 30, 54},
     {55, 79, 80, 104},
     {-1, 0, 4, 105, 109, 110}},
    // No labels; the lines meet at the middle, row 26, and each would reach 8 rows past an edge.
    {"LowWithALargeFont", {700, 52, 32, 34}, {0, 26}, {26, 52}, {0, 25}, {26, 51}, {-1, 52}},
};

ClockFaceLayout LayoutOf(const Face& face) {
  return ClockLayout(face.width, face.height, face.fontSize, 1);
}

TEST(LineRows, EachLineFillsOneTextHeightWithinTheClientArea) {
  for (const RowsCase& c : kRows) {
    const ClockFaceLayout layout = LayoutOf(c.face);
    ASSERT_EQ(layout.TextHeight, c.face.textHeight) << c.name;
    const LineRows line1 = LineTextRows(layout, c.face.height, ClockLine::ThisComputer);
    EXPECT_EQ(line1.Top, c.line1.Top) << c.name;
    EXPECT_EQ(line1.Bottom, c.line1.Bottom) << c.name;
    const LineRows line2 = LineTextRows(layout, c.face.height, ClockLine::OtherParty);
    EXPECT_EQ(line2.Top, c.line2.Top) << c.name;
    EXPECT_EQ(line2.Bottom, c.line2.Bottom) << c.name;
  }
}

TEST(LineRows, ARowBelongsToTheLineWhoseTextOrLabelFillsIt) {
  for (const RowsCase& c : kRows) {
    const ClockFaceLayout layout = LayoutOf(c.face);
    const std::pair<const std::vector<std::int32_t>&, std::optional<ClockLine>> expected[] = {
        {c.line1Rows, ClockLine::ThisComputer},
        {c.line2Rows, ClockLine::OtherParty},
        {c.noLineRows, std::nullopt}};
    for (const auto& [rows, line] : expected) {
      for (const std::int32_t y : rows) {
        EXPECT_EQ(LineAtRow(layout, c.face.height, y), line) << c.name << " row " << y;
      }
    }
  }
}

// A text height that the 16-bit sum turned negative fills no rows and names no line.
TEST(LineRows, ANegativeTextHeightFillsNothing) {
  ClockFaceLayout layout{};
  layout.TextHeight = -5;
  layout.LabelsAllowed = true;
  layout.Line1Bottom = 50;
  layout.Line2Top = 45;
  layout.Label1Bottom = 55;
  layout.Label2Top = 50;
  for (const ClockLine line : {ClockLine::ThisComputer, ClockLine::OtherParty}) {
    const LineRows rows = LineTextRows(layout, 100, line);
    EXPECT_EQ(rows.Top, rows.Bottom);
  }
  for (const std::int32_t y : {0, 45, 49, 50, 54, 99}) {
    EXPECT_EQ(LineAtRow(layout, 100, y), std::nullopt) << y;
  }
}

TEST(TrayTip, NamesBothClocksByTheirParties) {
  struct Case {
    std::uint32_t baseFrame;
    std::uint32_t language;
    const char* expected;
  };
  const Case cases[] = {
      {1, 0, "Spaceship: 2024 2/29 Thu PM 1:45:30\nEarth: 9999 12/31 Fri AM 0:00:00.5"},
      {0, 0, "Earth: 2024 2/29 Thu PM 1:45:30\nSpaceship: 9999 12/31 Fri AM 0:00:00.5"},
      // 宇宙船 and 地球 in Shift-JIS
      {1, 1,
       "\x89\x46\x92\x88\x91\x44: 2024 2/29 Thu PM 1:45:30\n"
       "\x92\x6E\x8B\x85: 9999 12/31 Fri AM 0:00:00.5"},
  };
  for (const Case& c : cases) {
    char tip[kTrayTipSize];
    const std::size_t length = FormatTrayTip(
        tip, c.baseFrame, c.language, "2024 2/29 Thu PM 1:45:30", "9999 12/31 Fri AM 0:00:00.5");
    EXPECT_EQ(std::string(tip, length), c.expected) << c.baseFrame << " " << c.language;
  }
}

// The longest values of both lines overrun the shell's tip: the tip is cut, never overrun.
TEST(TrayTip, LongestValuesAreCutToTheTip) {
  const std::string longest(kLineValueSize - 1, 'x');
  char tip[kTrayTipSize];
  const std::size_t length = FormatTrayTip(tip, 1, 0, longest.c_str(), longest.c_str());
  EXPECT_EQ(length, kTrayTipSize - 1);
  EXPECT_EQ(tip[kTrayTipSize - 1], '\0');
}
}  // namespace
