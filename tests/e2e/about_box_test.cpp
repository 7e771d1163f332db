// The About box as a user meets it: beside the clock window, the version text, the build stamp
// behind a Ctrl+double-click, and the three ways to close it.
#include <regex>
#include <string>

#include "resources/resource_ids.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/input.h"
#include "zelvane_version.h"

namespace e2e {
namespace {

const std::wstring kVersionText = L"" ZELVANE_ABOUT_VERSION_TEXT;

class AboutBoxTest : public ZelvaneTest {
 protected:
  HWND StartAndOpen() {
    if (!StartWith({})) return nullptr;
    return OpenDialog(Clock(), IDM_ABOUT);
  }
};

TEST_F(AboutBoxTest, ShowsTheNameAndVersion) {
  HWND about = StartAndOpen();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(WindowText(about), L"Zelvane - version");
  EXPECT_EQ(ControlText(GetDlgItem(about, IDC_ABOUT_VERSION)), kVersionText);
  EXPECT_EQ(ControlText(GetDlgItem(about, IDOK)), L"OK");
  EXPECT_FALSE(IsWindowEnabled(Clock())) << "modal to the clock window";
}

TEST_F(AboutBoxTest, CtrlDoubleClickShowsTheBuildStampAndAClickBringsTheVersionBack) {
  HWND about = StartAndOpen();
  ASSERT_NE(about, nullptr);
  HWND version = GetDlgItem(about, IDC_ABOUT_VERSION);
  const POINT at = CentreOf(version);

  // (That a double-click without Ctrl, or a single click with it, shows nothing is checked in
  // process, where the box's handling of each click can be awaited.)
  // The pointer first rests on the text, so that both clicks of the pair land where it is, and
  // the box has taken its entry, which would let go of the Ctrl held for the pair.
  ASSERT_TRUE(EnterWindowAt(at));
  // The first click into the freshly opened box often does not count towards a double-click on
  // a loaded machine (a third of the pairs sent first showed no stamp, none sent after a single
  // click): a plain click, which changes nothing, comes first, far enough before the pair.
  ClickAt(at);
  Sleep(GetDoubleClickTime() + 100);
  const std::wregex stamp(
      L"Date [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}\nTime [0-2][0-9]:[0-5][0-9]:[0-6][0-9]");
  HoldKey(VK_CONTROL);
  for (int click = 0; click < 2; ++click) {
    SendMouse(MOUSEEVENTF_LEFTDOWN, at);
    SendMouse(MOUSEEVENTF_LEFTUP, at);
  }
  ReleaseKey(VK_CONTROL);
  EXPECT_TRUE(WaitUntil([&] { return std::regex_match(ControlText(version), stamp); }))
      << "shows: " << testing::PrintToString(ControlText(version));

  // Far from the double-click, so that this click is a single one.
  Sleep(GetDoubleClickTime() + 100);
  ClickAt(at);
  EXPECT_TRUE(WaitUntil([&] { return ControlText(version) == kVersionText; }));
}

struct CloseCase {
  const char* name;
  enum { Escape, OkButton, CloseBox } how;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << c.name;
}

class AboutBoxCloseTest : public AboutBoxTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(AboutBoxCloseTest, EndsTheBoxAndTheClockTakesInputAgain) {
  HWND about = StartAndOpen();
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == about; }));
  switch (GetParam().how) {
    case CloseCase::Escape:
      SendKey(VK_ESCAPE);
      break;
    case CloseCase::OkButton:
      ClickAt(CentreOf(GetDlgItem(about, IDOK)));
      break;
    case CloseCase::CloseBox:
      PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
  }
  EXPECT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_TRUE(store::ReadAll().empty()) << "the About box saves nothing";
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxCloseTest,
                         testing::Values(CloseCase{"Escape", CloseCase::Escape},
                                         CloseCase{"OkButton", CloseCase::OkButton},
                                         CloseCase{"CloseBox", CloseCase::CloseBox}),
                         [](const testing::TestParamInfo<CloseCase>& tested) {
                           return tested.param.name;
                         });

}  // namespace
}  // namespace e2e
