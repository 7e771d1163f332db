// The settings dialog as a user works it: its tab strip, the page on show, and how OK, Cancel
// and the close box end it.
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/input.h"

#include <commctrl.h>

namespace e2e {
namespace {

class SettingBoxTest : public ZelvaneTest {
 protected:
  void TearDown() override {
    ZelvaneTest::TearDown();
    ParkPointer();
  }

  HWND StartAndOpen(const StoredSettings& settings = {}) {
    clock_ = StartWith(settings);
    if (!clock_) return nullptr;
    return OpenDialog(clock_, kCommandSettings);
  }

  HWND clock_ = nullptr;
};

TEST_F(SettingBoxTest, TheTabChosenLastShowsAgainAtTheNextOpening) {
  HWND dialog = StartAndOpen();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ShownPageTab(dialog), static_cast<int>(Tab::This)) << "the first opening of a run";
  for (int tab = kTabCount - 1; tab >= 0; --tab) {
    EXPECT_TRUE(SelectTab(dialog, static_cast<Tab>(tab))) << "tab " << tab;
  }
  ASSERT_TRUE(SelectTab(dialog, Tab::Color));
  PostMessageW(dialog, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitDialogClosed(clock_));

  dialog = OpenDialog(clock_, kCommandSettings);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ShownPageTab(dialog), static_cast<int>(Tab::Color));
  EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kSettingTabsId), TCM_GETCURSEL, 0, 0),
            static_cast<LRESULT>(Tab::Color));
}

}  // namespace
}  // namespace e2e
