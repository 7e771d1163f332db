// Both dialogs open right beside the clock window, on the side of the screen's centre, at the
// distances of the program's unseeded gap sequence: the first opening of a run 8 pixels from
// the clock (gaps 10, 8), the second 7 (gaps 9, 7), in every run.
#include "resources/resource_ids.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

constexpr int kFirstGapY = 8;
constexpr int kSecondGapY = 7;

struct QuarterCase {
  const char* name;
  WORD command;
  int clockX, clockY;
  bool leftHalf, upperHalf;
};

void PrintTo(const QuarterCase& c, std::ostream* os) {
  *os << c.name;
}

class DialogPlacementTest : public ZelvaneTest, public testing::WithParamInterface<QuarterCase> {
 protected:
  // Where the dialog of this size belongs beside the clock window, gapY away.
  static POINT Expected(const QuarterCase& c, RECT clock, RECT dialog, int gapY) {
    const int width = dialog.right - dialog.left;
    const int height = dialog.bottom - dialog.top;
    return {c.leftHalf ? clock.left : clock.right - width,
            c.upperHalf ? clock.bottom + gapY : clock.top - height - gapY};
  }
};

TEST_P(DialogPlacementTest, OpensBesideTheClockAtTheNextGapEachTime) {
  const QuarterCase& c = GetParam();
  StoredSettings settings;
  settings.numbers = {{L"XPosi", static_cast<DWORD>(c.clockX)},
                      {L"YPosi", static_cast<DWORD>(c.clockY)}};
  HWND clock = StartWith(settings);
  ASSERT_NE(clock, nullptr);
  const RECT clockRect = WindowRect(clock);
  ASSERT_EQ(clockRect.left, c.clockX);
  ASSERT_EQ(clockRect.top, c.clockY);

  for (int gapY : {kFirstGapY, kSecondGapY}) {
    SCOPED_TRACE(gapY);
    HWND dialog = OpenDialog(clock, c.command);
    ASSERT_NE(dialog, nullptr);
    const RECT placed = WindowRect(dialog);
    const POINT expected = Expected(c, clockRect, placed, gapY);
    EXPECT_EQ(placed.left, expected.x);
    EXPECT_EQ(placed.top, expected.y);
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitDialogClosed(clock));
  }
}

// The default window is 350 x 135; each position puts its centre in one quarter of the
// 1024 x 768 screen, far enough from the edges that no clamp applies.
INSTANTIATE_TEST_SUITE_P(
    Quarters, DialogPlacementTest,
    testing::Values(QuarterCase{"AboutUpperLeft", IDM_ABOUT, 50, 70, true, true},
                    QuarterCase{"AboutUpperRight", IDM_ABOUT, 600, 70, false, true},
                    QuarterCase{"AboutLowerLeft", IDM_ABOUT, 50, 560, true, false},
                    QuarterCase{"AboutLowerRight", IDM_ABOUT, 600, 560, false, false},
                    QuarterCase{"SettingsUpperLeft", IDM_SETTINGS, 50, 70, true, true},
                    QuarterCase{"SettingsUpperRight", IDM_SETTINGS, 600, 70, false, true},
                    QuarterCase{"SettingsLowerLeft", IDM_SETTINGS, 50, 560, true, false},
                    QuarterCase{"SettingsLowerRight", IDM_SETTINGS, 600, 560, false, false}),
    [](const testing::TestParamInfo<QuarterCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace e2e
