#include "clock/title_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {
struct TitleCase {
  std::int32_t speed;
  const char* title;
};

// Speeds in units of 10^-8 c read as a percentage with six decimals; stored negative speeds
// keep the signs of both halves of the signed division.
const TitleCase kTitles[] = {
    {99'999'900, "Zelvane - (Speed:99.999900%)"},
    {0, "Zelvane - (Speed:0.000000%)"},
    {1, "Zelvane - (Speed:0.000001%)"},
    {50'000'000, "Zelvane - (Speed:50.000000%)"},
    {99'999'999, "Zelvane - (Speed:99.999999%)"},
    {-5, "Zelvane - (Speed:0.-00005%)"},
    {std::numeric_limits<std::int32_t>::min(), "Zelvane - (Speed:-2147.-483648%)"},
    {std::numeric_limits<std::int32_t>::max(), "Zelvane - (Speed:2147.483647%)"},
};

TEST(FormatTitle, ShowsTheSpeedAsPercentOfLight) {
  for (const TitleCase& c : kTitles) {
    char text[kTitleTextSize];
    const std::size_t length = FormatTitle(text, c.speed);
    EXPECT_EQ(std::string(text), c.title);
    EXPECT_EQ(length, std::string(c.title).size());
  }
}
}  // namespace
