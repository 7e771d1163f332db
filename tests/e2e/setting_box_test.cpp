// The settings dialog as a user works it: its tab strip, the page on show, and how OK, Cancel
// and the close box end it.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <array>
#include <optional>

#include "resources/resource_ids.h"
#include "tests/e2e/controls.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/input.h"

namespace e2e {
namespace {

class SettingBoxTest : public ZelvaneTest {
 protected:
  HWND StartAndOpen(const StoredSettings& settings = {}) {
    if (!StartWith(settings)) return nullptr;
    return OpenDialog(Clock(), IDM_SETTINGS);
  }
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
  ASSERT_TRUE(WaitDialogClosed(Clock()));

  dialog = OpenDialog(Clock(), IDM_SETTINGS);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ShownPageTab(dialog), static_cast<int>(Tab::Color));
  EXPECT_EQ(SendMessageW(GetDlgItem(dialog, IDC_SETTING_TABS), TCM_GETCURSEL, 0, 0),
            static_cast<LRESULT>(Tab::Color));
}

// How the dialog ends decides what becomes of a live change: here the base frame, changed by a
// real click on "<&Earth>" from the stored spaceship.
struct EndingCase {
  const char* name;
  enum { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox } how;
  std::optional<DWORD> storedAtOnce;  // BASE in the store right after the dialog ends
  DWORD storedAtExit;                 // BASE saved when the program ends
};

void PrintTo(const EndingCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingBoxEndingTest : public SettingBoxTest,
                             public testing::WithParamInterface<EndingCase> {};

TEST_P(SettingBoxEndingTest, KeepsSavesOrPutsBackTheLiveChange) {
  const EndingCase& c = GetParam();
  StoredSettings settings;
  settings.numbers = {{L"BASE", 1}};
  HWND dialog = StartAndOpen(settings);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(SelectTab(dialog, Tab::This));
  HWND earth = PageItem(dialog, IDC_BASE_EARTH);
  ASSERT_NE(earth, nullptr);
  ClickAt(CentreOf(earth));
  ASSERT_TRUE(WaitUntil([&] { return CheckState(earth) == BST_CHECKED; }));
  store::Clear();

  switch (c.how) {
    case EndingCase::OkButton:
      ClickAt(CentreOf(GetDlgItem(dialog, IDOK)));
      break;
    case EndingCase::EnterKey:  // the focus is on the radio button, not on a push button
      SendKey(VK_RETURN);
      break;
    case EndingCase::CancelButton:
      ClickAt(CentreOf(GetDlgItem(dialog, IDCANCEL)));
      break;
    case EndingCase::EscapeKey:
      SendKey(VK_ESCAPE);
      break;
    case EndingCase::CloseBox:
      PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
  }
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_EQ(store::Dword(L"BASE"), c.storedAtOnce);
  ASSERT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"BASE"), c.storedAtExit);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SettingBoxEndingTest,
    testing::Values(EndingCase{"OkButton", EndingCase::OkButton, 0, 0},
                    EndingCase{"EnterKey", EndingCase::EnterKey, 0, 0},
                    EndingCase{"CancelButton", EndingCase::CancelButton, std::nullopt, 1},
                    EndingCase{"EscapeKey", EndingCase::EscapeKey, std::nullopt, 1},
                    EndingCase{"CloseBox", EndingCase::CloseBox, std::nullopt, 0}),
    [](const testing::TestParamInfo<EndingCase>& tested) { return tested.param.name; });

TEST_F(SettingBoxTest, ShowsItsCaptionButtonsAndFiveTabs) {
  HWND dialog = StartAndOpen();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(WindowText(dialog), L"Zelvane - settings");
  EXPECT_EQ(ControlText(GetDlgItem(dialog, IDOK)), L"OK");
  EXPECT_EQ(ControlText(GetDlgItem(dialog, IDCANCEL)), L"Cancel");
  HWND tabs = GetDlgItem(dialog, IDC_SETTING_TABS);
  EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), kTabCount);
  // Each tab whole and inside the strip, one row left to right in the order of the pages.
  RECT strip{};
  GetClientRect(tabs, &strip);
  LONG previousRight = strip.left;
  for (int tab = 0; tab < kTabCount; ++tab) {
    SCOPED_TRACE(testing::Message() << "tab " << tab);
    EXPECT_EQ(TabItemText(tabs, tab), kTabLabels[static_cast<size_t>(tab)]);
    const RECT rect = TabItemRect(tabs, tab);
    EXPECT_FALSE(IsRectEmpty(&rect));
    EXPECT_GE(rect.left, previousRight);
    EXPECT_GE(rect.top, strip.top);
    EXPECT_LE(rect.right, strip.right);
    EXPECT_LE(rect.bottom, strip.bottom);
    previousRight = rect.right;
  }
  EXPECT_NE(ExStyle(dialog) & WS_EX_ACCEPTFILES, 0u);
  EXPECT_FALSE(IsWindowEnabled(Clock())) << "modal to the clock window";
}

}  // namespace
}  // namespace e2e
