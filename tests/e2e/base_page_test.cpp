// The base page as a user works it: which of the two push-like buttons is pressed, a press by
// mouse or by Alt+E and Alt+S, the clock repainted at once in the other frame, and OK and Cancel.
#include <algorithm>
#include <string>

#include "resources/resource_ids.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/input.h"

namespace e2e {
namespace {

// Tall enough for the labels: label 2 names the other party and its rate, so its width tells
// the frame the clock was last repainted in.
constexpr DWORD kWindowWidth = 600;
constexpr DWORD kWindowHeight = 200;

std::wstring OtherLabel(int base) {
  return base ? L"Earth - (time:70710.70%)" : L"Spaceship - (time:0.14142132%)";
}

class BasePageTest : public ZelvaneTest {
 protected:
  HWND Open(DWORD base) {
    StoredSettings settings;
    settings.numbers = {{L"BASE", base},
                        {L"XPosi", 20},
                        {L"YPosi", 20},
                        {L"XSize", kWindowWidth},
                        {L"YSize", kWindowHeight}};
    if (!StartWith(settings) || !WaitPainted(Clock(), kDefaultText0, kDefaultText1)) return nullptr;
    return OpenSettingsPage(Clock(), Tab::This);
  }

  // Whether label 2, drawn only by a full repaint, ends where the label of `base` ends. Both
  // frames share the layout of the label rows.
  bool ShowsOtherLabelOf(int base) const {
    const FaceLayout face = ExpectedFaceLayout(Clock(), 18, base);
    const int f = face.textHeight;
    const RECT rows{0, face.height / 2, face.width, face.height / 2 + f};
    const int right =
        std::min(5 + TextWidth(L"Arial", f, false, true, OtherLabel(base)), face.width);
    const RECT drawn = CaptureClient(Clock()).Bounds(kDefaultText1, rows);
    return drawn.right >= right - f / 6 && drawn.right <= right + f / 6;
  }

  bool Pressed(HWND dialog, int base) const {
    return CheckState(PageItem(dialog, IDC_BASE_EARTH)) == (base ? BST_UNCHECKED : BST_CHECKED) &&
           CheckState(PageItem(dialog, IDC_BASE_SPACESHIP)) == (base ? BST_CHECKED : BST_UNCHECKED);
  }
};

class BasePageOpening : public BasePageTest, public testing::WithParamInterface<DWORD> {};

TEST_P(BasePageOpening, ThePressedButtonIsTheStoredFrame) {
  const DWORD base = GetParam();
  HWND dialog = Open(base);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Pressed(dialog, static_cast<int>(base)));
  EXPECT_TRUE(ShowsOtherLabelOf(static_cast<int>(base)));
}

INSTANTIATE_TEST_SUITE_P(Frames, BasePageOpening, testing::Values(DWORD{0}, DWORD{1}),
                         [](const testing::TestParamInfo<DWORD>& tested) {
                           return tested.param ? "Spaceship" : "Earth";
                         });

// A press repaints the whole clock at once, labels included, which no timer tick draws.
TEST_F(BasePageTest, AClickRepaintsTheClockInTheOtherFrameAndOkSavesIt) {
  HWND dialog = Open(1);
  ASSERT_NE(dialog, nullptr);
  ClickControl(PageItem(dialog, IDC_BASE_EARTH));
  EXPECT_TRUE(WaitUntil([&] { return Pressed(dialog, 0) && ShowsOtherLabelOf(0); }));
  // Pressed again while pressed: still Earth, nothing else changes.
  ClickControl(PageItem(dialog, IDC_BASE_EARTH));
  ClickControl(PageItem(dialog, IDC_BASE_SPACESHIP));
  EXPECT_TRUE(WaitUntil([&] { return Pressed(dialog, 1) && ShowsOtherLabelOf(1); }));
  ClickControl(PageItem(dialog, IDC_BASE_EARTH));
  EXPECT_TRUE(WaitUntil([&] { return Pressed(dialog, 0) && ShowsOtherLabelOf(0); }));

  ClickControl(GetDlgItem(dialog, IDOK));
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_EQ(store::Dword(L"BASE"), 0u);
}

TEST_F(BasePageTest, AltKeysPressTheButtonsAndCancelRestoresTheFrame) {
  HWND dialog = Open(1);
  ASSERT_NE(dialog, nullptr);
  SendKey('E', {VK_MENU});
  EXPECT_TRUE(WaitUntil([&] { return Pressed(dialog, 0) && ShowsOtherLabelOf(0); }));
  SendKey('S', {VK_MENU});
  EXPECT_TRUE(WaitUntil([&] { return Pressed(dialog, 1) && ShowsOtherLabelOf(1); }));
  SendKey('E', {VK_MENU});
  EXPECT_TRUE(WaitUntil([&] { return Pressed(dialog, 0) && ShowsOtherLabelOf(0); }));

  ClickControl(GetDlgItem(dialog, IDCANCEL));
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_TRUE(WaitUntil([&] { return ShowsOtherLabelOf(1); })) << "repainted in the old frame";
  EXPECT_EQ(store::Dword(L"BASE"), 1u) << "Cancel saves nothing";
  dialog = OpenSettingsPage(Clock(), Tab::This);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Pressed(dialog, 1));
}

}  // namespace
}  // namespace e2e
