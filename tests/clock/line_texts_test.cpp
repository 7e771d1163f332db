#include "clock/line_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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
