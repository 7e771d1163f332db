#include "clock/text_outline.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "clock/desktop_look.h"

namespace {

TEST(TextOutline, IsShownOnlyWhileSeeThrough) {
  for (const std::uint16_t seeThrough : {std::uint16_t{0}, std::uint16_t{1}}) {
    for (const std::uint16_t outline : {std::uint16_t{0}, std::uint16_t{1}}) {
      ClockSettings settings;
      settings.SeeThrough = seeThrough;
      settings.Outline = outline;
      EXPECT_EQ(OutlineShown(settings), seeThrough == 1 && outline == 1)
          << "see-through " << seeThrough << ", outline " << outline;
    }
  }
}

TEST(TextOutline, IsATwelfthOfTheTextHeightAndAtLeastOnePixel) {
  const std::pair<std::int32_t, int> widths[] = {
      {25, 2},  // the default clock's text
      {17, 1},       {18, 2}, {29, 2}, {30, 3}, {120, 10},
      {126, 11},     {11, 1}, {1, 1},  {0, 1},  // the platform's default height
      {-40, 1},                                 // a height from a client far beyond any screen
      {32767, 2731},
  };
  for (const auto& [height, width] : widths) EXPECT_EQ(OutlineWidth(height), width) << height;
}

// The ring must show (never the key) and must never be taken for a letter (never a text's
// colour), and it stays as near BackColor as the key does.
TEST(TextOutline, IsBackColorNudgedOffTheKeyAndTheTexts) {
  struct Case {
    const char* what;
    std::uint32_t back, text0, text1;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"the default clock: the key is black, the ring next to it", 0x00000000, 0x00FFFFFF,
       0x0000FFFF, 0x00000001},
      {"a white background", 0x00FFFFFF, 0x00000000, 0x000000FF, 0x00FFFFFE},
      {"a text of the background's colour moves the key, and the ring past it", 0x00000000,
       0x00000000, 0x0000FFFF, 0x00000002},
      {"both texts near the background", 0x00000000, 0x00000001, 0x00000002, 0x00000003},
      {"both texts of the background's colour", 0x00808080, 0x00808080, 0x00808080, 0x00808082},
      {"high bits left out", 0xFF204060, 0x00FFFFFF, 0x0000FFFF, 0x00204061},
  };
  for (const Case& c : cases) {
    ClockSettings settings;
    settings.SeeThrough = 1;
    settings.Outline = 1;
    settings.BackColor = c.back;
    settings.FontColor0 = c.text0;
    settings.FontColor1 = c.text1;
    const std::uint32_t ring = OutlineColour(settings);
    EXPECT_EQ(ring, c.expected) << c.what;
    EXPECT_NE(ring, FaceBackground(settings)) << c.what;
    EXPECT_NE(ring, c.text0 & 0x00FFFFFF) << c.what;
    EXPECT_NE(ring, c.text1 & 0x00FFFFFF) << c.what;
  }
}

}  // namespace
