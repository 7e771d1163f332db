#include "clock/placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
struct PlacementCase {
  const char* what;
  std::int32_t x, y, width, height;  // stored
  std::int32_t wantX, wantY, wantWidth, wantHeight;
};

// On a 1024 x 768 screen.
const PlacementCase kPlacements[] = {
    {"on screen stays", 50, 70, 350, 135, 50, 70, 350, 135},
    {"middle left of the screen comes back", -32000, 70, 160, 135, 3, 70, 160, 135},
    {"half off the left edge may stay", -100, 70, 350, 135, -100, 70, 350, 135},
    {"middle exactly at the left edge stays", -175, 70, 350, 135, -175, 70, 350, 135},
    {"top above the screen comes back", 50, -1, 350, 135, 50, 3, 350, 135},
    {"middle right of the screen comes back", 900, 70, 350, 135, 671, 70, 350, 135},
    {"middle one pixel above the bottom stays", 50, 700, 350, 135, 50, 700, 350, 135},
    {"middle below the screen comes back", 50, 702, 350, 135, 50, 630, 350, 135},
    {"tiny window grows after the positions", 1020, 765, 10, 5, 1011, 765, 50, 25},
};

TEST(ClampPlacement, PullsTheWindowBackOntoTheScreen) {
  for (const PlacementCase& c : kPlacements) {
    ClockSettings settings;
    settings.XPosi = c.x;
    settings.YPosi = c.y;
    settings.XSize = c.width;
    settings.YSize = c.height;
    ClampPlacement(settings, 1024, 768);
    EXPECT_EQ(settings.XPosi, c.wantX) << c.what;
    EXPECT_EQ(settings.YPosi, c.wantY) << c.what;
    EXPECT_EQ(settings.XSize, c.wantWidth) << c.what;
    EXPECT_EQ(settings.YSize, c.wantHeight) << c.what;
  }
}

// Pulled back from the right or the bottom, a window more than twice the screen's size would
// end past the left or top edge; it stays at the margin instead, whatever its size, and its
// middle (3 + 1500, 3 + 1000) lies beyond the screen's right and bottom edges.
TEST(ClampPlacement, OversizedWindowKeepsItsLeftAndTopAtTheMargin) {
  ClockSettings settings;
  settings.XPosi = 900;
  settings.XSize = 3000;
  settings.YPosi = -1;
  settings.YSize = 2000;
  ClampPlacement(settings, 1024, 768);
  EXPECT_EQ(settings.XPosi, 3);
  EXPECT_EQ(settings.YPosi, 3);
  EXPECT_EQ(settings.XSize, 3000);
  EXPECT_EQ(settings.YSize, 2000);
}

// Stored positions are taken as they are, so the sums must not overflow.
TEST(ClampPlacement, ExtremeStoredValuesAreDefined) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  ClockSettings settings;
  settings.XPosi = kMax;
  settings.YPosi = kMax;
  settings.XSize = kMax;
  settings.YSize = kMin;
  ClampPlacement(settings, 1024, 768);
  EXPECT_EQ(settings.XPosi, 3);     // 1024 - kMax - 3 puts the middle left of the screen
  EXPECT_EQ(settings.YPosi, kMax);  // 768 - kMin - 3 is beyond the 32-bit range
  EXPECT_EQ(settings.XSize, kMax);
  EXPECT_EQ(settings.YSize, kMinimumHeight);
}
}  // namespace
