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

// On a 1024 x 768 screen. Each edge has its row exactly on it and one pixel past it.
const PlacementCase kPlacements[] = {
    {"on screen stays", 50, 70, 350, 135, 50, 70, 350, 135},
    {"middle left of the screen comes back", -32000, 70, 160, 135, 3, 70, 160, 135},
    {"half off the left edge may stay", -100, 70, 350, 135, -100, 70, 350, 135},
    {"middle exactly at the left edge stays", -175, 70, 350, 135, -175, 70, 350, 135},
    {"middle one pixel left of the left edge comes back", -176, 70, 350, 135, 3, 70, 350, 135},
    {"top exactly at the top edge stays", 50, 0, 350, 135, 50, 0, 350, 135},
    {"top one pixel above the screen comes back", 50, -1, 350, 135, 50, 3, 350, 135},
    {"middle right of the screen comes back", 900, 70, 350, 135, 671, 70, 350, 135},
    {"middle exactly at the right edge stays", 849, 70, 350, 135, 849, 70, 350, 135},
    {"middle one pixel right of the right edge comes back", 850, 70, 350, 135, 671, 70, 350, 135},
    {"middle one pixel above the bottom stays", 50, 700, 350, 135, 50, 700, 350, 135},
    {"middle exactly at the bottom edge stays", 50, 701, 350, 135, 50, 701, 350, 135},
    {"middle one pixel below the bottom comes back", 50, 702, 350, 135, 50, 630, 350, 135},
    {"tiny window grows after the positions", 1020, 765, 10, 5, 1011, 765, 50, 25},
    // Pulled back from the right or the bottom, a window more than twice the screen's size ends
    // past the left or top edge, and stays there.
    {"wider than twice the screen ends past the left edge", 0, 70, 3000, 135, -1979, 70, 3000, 135},
    {"taller than twice the screen ends past the top edge", 50, 0, 350, 2000, 50, -1235, 350, 2000},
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

// The rules go in their order, each on the place the ones before it left: the top rule first
// brings the top to 3, the bottom rule then moves it up past the edge again, and the left rule,
// already passed, does not bring back a left edge that the right rule moved past the screen's.
TEST(ClampPlacement, EachRuleTakesThePlaceTheRulesBeforeItLeft) {
  ClockSettings settings;
  settings.XPosi = 900;
  settings.XSize = 3000;
  settings.YPosi = -1;
  settings.YSize = 2000;
  ClampPlacement(settings, 1024, 768);
  EXPECT_EQ(settings.XPosi, 1024 - 3000 - 3);
  EXPECT_EQ(settings.YPosi, 768 - 2000 - 3);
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
  EXPECT_EQ(settings.XPosi, 1024 - kMax - 3);
  EXPECT_EQ(settings.YPosi, kMax);  // 768 - kMin - 3 is beyond the 32-bit range
  EXPECT_EQ(settings.XSize, kMax);
  EXPECT_EQ(settings.YSize, kMinimumHeight);
}
}  // namespace

namespace {
// The monitors of the multi-monitor cases, in screen coordinates: the primary always at the
// origin, the others where the platform puts them beside it.
constexpr MonitorArea kPrimary{0, 0, 1024, 768};
constexpr MonitorArea kRightOfPrimary{1024, 0, 1824, 600};
constexpr MonitorArea kLeftOfPrimary{-800, 0, 0, 600};
constexpr MonitorArea kAbovePrimary{0, -600, 800, 0};
constexpr MonitorArea kPortraitRight{1024, -200, 2104, 1720};

struct MonitorCase {
  const char* what;
  MonitorArea monitor;  // the one the platform finds nearest to the stored window
  std::int32_t x, y, width, height;
  std::int32_t wantX, wantY;
};

const MonitorCase kMonitorPlacements[] = {
    {"on the second monitor stays", kRightOfPrimary, 1200, 70, 350, 135, 1200, 70},
    {"middle right of the second monitor comes back", kRightOfPrimary, 1700, 70, 350, 135, 1471,
     70},
    {"middle below the shorter second monitor comes back", kRightOfPrimary, 1200, 540, 350, 135,
     1200, 462},
    {"middle on the shorter monitor's bottom row stays", kRightOfPrimary, 1200, 533, 350, 135, 1200,
     533},
    {"in the corner no monitor covers, pulled up onto the nearest", kRightOfPrimary, 1400, 650, 350,
     135, 1400, 462},
    {"across the seam, mostly on the second, stays", kRightOfPrimary, 900, 70, 350, 135, 900, 70},
    {"across the seam, mostly on the primary, stays", kPrimary, 800, 70, 350, 135, 800, 70},
    {"left of the primary stays at negative x", kLeftOfPrimary, -600, 70, 350, 135, -600, 70},
    {"middle past the left monitor's left edge comes back", kLeftOfPrimary, -1000, 70, 350, 135,
     -797, 70},
    {"above the left monitor's top comes back", kLeftOfPrimary, -600, -20, 350, 135, -600, 3},
    {"above the primary stays at negative y", kAbovePrimary, 100, -400, 350, 135, 100, -400},
    {"above the upper monitor's top comes back", kAbovePrimary, 100, -700, 350, 135, 100, -597},
    {"middle right of the upper, narrower monitor comes back", kAbovePrimary, 700, -400, 350, 135,
     447, -400},
    {"on a tall monitor reaching above the primary stays", kPortraitRight, 1100, -150, 350, 135,
     1100, -150},
    {"middle below a tall monitor comes back", kPortraitRight, 1100, 1700, 350, 135, 1100, 1582},
    // Each edge of monitors of other sizes, exactly on it and one pixel past it.
    {"middle exactly at the left monitor's left edge stays", kLeftOfPrimary, -975, 70, 350, 135,
     -975, 70},
    {"middle one pixel left of the left monitor comes back", kLeftOfPrimary, -976, 70, 350, 135,
     -797, 70},
    {"middle exactly at the left monitor's right edge stays", kLeftOfPrimary, -175, 70, 350, 135,
     -175, 70},
    {"middle one pixel right of the left monitor comes back", kLeftOfPrimary, -174, 70, 350, 135,
     -353, 70},
    {"top exactly at the upper monitor's top stays", kAbovePrimary, 100, -600, 350, 135, 100, -600},
    {"top one pixel above the upper monitor comes back", kAbovePrimary, 100, -601, 350, 135, 100,
     -597},
    {"top exactly at the second monitor's top stays", kRightOfPrimary, 1200, 0, 350, 135, 1200, 0},
    {"middle one pixel below the shorter monitor comes back", kRightOfPrimary, 1200, 534, 350, 135,
     1200, 462},
    {"middle exactly at a tall monitor's bottom stays", kPortraitRight, 1100, 1653, 350, 135, 1100,
     1653},
    // Pulled back from the right and the bottom, it ends past the monitor's left and top edges.
    {"larger than the second monitor ends past its left and top edges", kRightOfPrimary, 1100, 70,
     2000, 1500, 1824 - 2000 - 3, 600 - 1500 - 3},
};

TEST(ClampPlacementOnMonitors, PullsTheWindowBackOntoItsOwnMonitor) {
  for (const MonitorCase& c : kMonitorPlacements) {
    ClockSettings settings;
    settings.XPosi = c.x;
    settings.YPosi = c.y;
    settings.XSize = c.width;
    settings.YSize = c.height;
    ClampPlacement(settings, c.monitor);
    EXPECT_EQ(settings.XPosi, c.wantX) << c.what;
    EXPECT_EQ(settings.YPosi, c.wantY) << c.what;
    EXPECT_EQ(settings.XSize, c.width) << c.what;
    EXPECT_EQ(settings.YSize, c.height) << c.what;
  }
}

// Every one-screen case, on a monitor of the same size moved away from the origin, moves with
// it: each edge of the monitor takes the place of the screen's.
TEST(ClampPlacementOnMonitors, EveryScreenCaseHoldsOnAMonitorAwayFromTheOrigin) {
  const struct {
    std::int32_t x, y;
  } offsets[] = {{1024, 0}, {-1024, 0}, {0, -768}, {-1024, 768}, {2048, -768}};
  for (const auto& offset : offsets) {
    const MonitorArea moved{offset.x, offset.y, offset.x + 1024, offset.y + 768};
    for (const PlacementCase& c : kPlacements) {
      ClockSettings settings;
      settings.XPosi = c.x + offset.x;
      settings.YPosi = c.y + offset.y;
      settings.XSize = c.width;
      settings.YSize = c.height;
      ClampPlacement(settings, moved);
      EXPECT_EQ(settings.XPosi, c.wantX + offset.x) << c.what << " at " << offset.x;
      EXPECT_EQ(settings.YPosi, c.wantY + offset.y) << c.what << " at " << offset.y;
      EXPECT_EQ(settings.XSize, c.wantWidth) << c.what;
      EXPECT_EQ(settings.YSize, c.wantHeight) << c.what;
    }
  }
}

// A monitor far out at negative coordinates: the margins are added without overflow.
TEST(ClampPlacementOnMonitors, ExtremeStoredValuesOnAMonitorLeftOfThePrimaryAreDefined) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  ClockSettings settings;
  settings.XPosi = kMin;
  settings.YPosi = kMin;
  settings.XSize = kMin;
  settings.YSize = 135;
  ClampPlacement(settings, kLeftOfPrimary);
  EXPECT_EQ(settings.XPosi, -797);
  EXPECT_EQ(settings.YPosi, 3);
  EXPECT_EQ(settings.XSize, kMinimumWidth);
}
}  // namespace
