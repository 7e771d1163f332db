#include "clock/clock_labels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/number_text.h"
#include "core/time_rate.h"

namespace {
struct LabelCase {
  std::uint32_t baseFrame;
  std::uint32_t language;
  const char* thisLabel;
  const char* otherLabel;
};

// The labels of the default speed (99.9999 % of c), in both frames and both languages.
const LabelCase kLabels[] = {
    {1, 0, "Spaceship - (this computer)  ", "Earth - (time:70710.70%)  "},
    {0, 0, "Earth - (this computer)  ", "Spaceship - (time:0.14142132%)  "},
    // 宇宙船 - (このコンピュータ)  and 地球 - (時間:70710.70%)  in Shift-JIS
    {1, 1,
     "\x89\x46\x92\x88\x91\x44 - (\x82\xB1\x82\xCC\x83\x52\x83\x93\x83\x73\x83\x85\x81\x5B\x83\x5E)"
     "  ",
     "\x92\x6E\x8B\x85 - (\x8E\x9E\x8A\xD4:70710.70%)  "},
    // 地球 - (このコンピュータ)  and 宇宙船 - (時間:0.14142132%)
    {0, 1,
     "\x92\x6E\x8B\x85 - (\x82\xB1\x82\xCC\x83\x52\x83\x93\x83\x73\x83\x85\x81\x5B\x83\x5E)  ",
     "\x89\x46\x92\x88\x91\x44 - (\x8E\x9E\x8A\xD4:0.14142132%)  "},
    // A stored language beyond 1 is Japanese and must not index past the word tables.
    {1, 7,
     "\x89\x46\x92\x88\x91\x44 - (\x82\xB1\x82\xCC\x83\x52\x83\x93\x83\x73\x83\x85\x81\x5B\x83\x5E)"
     "  ",
     "\x92\x6E\x8B\x85 - (\x8E\x9E\x8A\xD4:70710.70%)  "},
};

TEST(ClockLabels, NameThePartiesAndTheRate) {
  for (const LabelCase& c : kLabels) {
    char percent[kRateTextSize];
    FormatRatePercent(percent, ComputeTimeRate(99'999'900, c.baseFrame));

    char text[kLabelTextSize];
    std::size_t length = FormatThisLabel(text, c.baseFrame, c.language);
    EXPECT_EQ(std::string(text, length), c.thisLabel) << "base " << c.baseFrame;
    length = FormatOtherLabel(text, c.baseFrame, c.language, percent);
    EXPECT_EQ(std::string(text, length), c.otherLabel) << "base " << c.baseFrame;
  }
}

// The longest label (Japanese words and the longest rate text) fits whole, with room to spare:
// 宇宙船 - (時間:9999999999999999999%)  is 38 bytes in Shift-JIS.
TEST(ClockLabels, LongestLabelFits) {
  char percent[kRateTextSize];
  for (std::size_t i = 0; i + 1 < kRateTextSize; ++i) percent[i] = '9';
  percent[kRateTextSize - 1] = '\0';
  char text[kLabelTextSize];
  const std::size_t length = FormatOtherLabel(text, 0, 1, percent);
  EXPECT_EQ(std::string(text),
            "\x89\x46\x92\x88\x91\x44 - (\x8E\x9E\x8A\xD4:9999999999999999999%)  ");
  EXPECT_EQ(length, 38u);
}
}  // namespace
