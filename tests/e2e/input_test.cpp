// The mouse and the keyboard as a user works them, through the system's input queue.
#include "tests/e2e/input.h"

#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

// Right-clicks a client point and waits for the popup menu.
bool OpenPopupMenu(HWND window) {
  const POINT point = ScreenPoint(window, 30, 30);
  SendMouse(0, point);
  SendMouse(MOUSEEVENTF_RIGHTDOWN, point);
  SendMouse(MOUSEEVENTF_RIGHTUP, point);
  return WaitUntil([] { return ShownPopupMenu() != nullptr; });
}

class InputTest : public ZelvaneTest {};

// A right click soon after another, the menu closed in between, opens it again: the class asks
// for double-clicks, so the second click arrives as one. The clicks carry their own time stamps,
// a tenth of a second apart, so the program sees a double-click however long the test takes
// between them.
TEST_F(InputTest, ASecondRightClickSoonAfterTheFirstOpensTheMenuAgain) {
  HWND window = StartWith({});
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));
  const POINT point = ScreenPoint(window, 30, 30);
  const DWORD first = GetTickCount();
  constexpr DWORD kSoonAfter = 100;  // ms, well within the double-click time
  ASSERT_LT(kSoonAfter, GetDoubleClickTime());

  RightClickAt(point, first);
  ASSERT_TRUE(WaitUntil([] { return ShownPopupMenu() != nullptr; })) << "the first click";
  SendKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([] { return ShownPopupMenu() == nullptr; }));
  RightClickAt(point, first + kSoonAfter);
  EXPECT_TRUE(WaitUntil([] { return ShownPopupMenu() != nullptr; })) << "the second click";
  SendKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([] { return ShownPopupMenu() == nullptr; }));
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

// A right-click opens the popup menu; a key picks its command by the item's mnemonic.
struct MenuKeyCase {
  const char* name;
  WORD key;
  bool exits;
  DWORD topWindow;  // after the command
  DWORD nonTitle;
};

void PrintTo(const MenuKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class PopupMenuTest : public InputTest, public testing::WithParamInterface<MenuKeyCase> {};

TEST_P(PopupMenuTest, RightClickOpensTheMenuAndItsMnemonicRunsTheCommand) {
  const MenuKeyCase& c = GetParam();
  StoredSettings settings;
  settings.numbers = {{L"TopWindow", 0}, {L"NonTitle", 1}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));

  ASSERT_TRUE(OpenPopupMenu(window));
  SendKey(c.key);
  if (c.exits) {
    EXPECT_EQ(app_.WaitForExit(), 0u);
  } else {
    EXPECT_TRUE(WaitUntil([&] {
      return ShownPopupMenu() == nullptr && Topmost(window) == (c.topWindow != 0) &&
             ModeStyle(window) == (c.nonTitle ? kCaptionlessStyle : kTitledStyle);
    }));
    EXPECT_TRUE(app_.Running());
    EXPECT_EQ(ExitThroughMenu(), 0u);
  }
  EXPECT_EQ(store::Dword(L"TopWindow"), c.topWindow);
  EXPECT_EQ(store::Dword(L"NonTitle"), c.nonTitle);
}

INSTANTIATE_TEST_SUITE_P(Keys, PopupMenuTest,
                         testing::Values(MenuKeyCase{"TopWindow", 'W', false, 1, 1},
                                         MenuKeyCase{"NonTitle", 'T', false, 0, 0},
                                         MenuKeyCase{"Exit", 'X', true, 0, 1},
                                         MenuKeyCase{"EscapeClosesIt", VK_ESCAPE, false, 0, 1}),
                         [](const testing::TestParamInfo<MenuKeyCase>& tested) {
                           return tested.param.name;
                         });

bool WindowAt(HWND window, int x, int y) {
  const RECT rect = WindowRect(window);
  return rect.left == x && rect.top == y;
}

// Without a caption, a left-button drag anywhere in the window moves it; each step waits for the
// window, so the system's move loop sees every movement.
TEST_F(InputTest, DraggingTheCaptionlessWindowMovesItAndExitSavesThePlace) {
  StoredSettings settings;
  settings.numbers = {{L"XPosi", 100}, {L"YPosi", 120}, {L"NonTitle", 1}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));

  const POINT start = ScreenPoint(window, 60, 40);
  SendMouse(0, start);
  SendMouse(MOUSEEVENTF_LEFTDOWN, start);
  ASSERT_TRUE(WaitUntil([&] { return InMoveLoop(window); }));
  constexpr int kSteps = 4;
  for (int step = 1; step <= kSteps; ++step) {
    SendMouse(0, {start.x + 20 * step, start.y + 10 * step});
    EXPECT_TRUE(WaitUntil([&] { return WindowAt(window, 100 + 20 * step, 120 + 10 * step); }))
        << "step " << step << ": window at " << WindowRect(window).left << ", "
        << WindowRect(window).top;
  }
  SendMouse(MOUSEEVENTF_LEFTUP, {start.x + 20 * kSteps, start.y + 10 * kSteps});
  EXPECT_TRUE(WaitUntil([&] { return !InMoveLoop(window); }));
  const RECT rect = WindowRect(window);
  EXPECT_EQ(rect.right - rect.left, 350) << "a drag moves, it does not size";
  EXPECT_EQ(rect.bottom - rect.top, 135);

  ASSERT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"XPosi"), 180u);
  EXPECT_EQ(store::Dword(L"YPosi"), 160u);
}

// In titled mode a left click in the client area does nothing: no move loop, no move.
TEST_F(InputTest, DraggingInTheTitledWindowsClientAreaDoesNothing) {
  StoredSettings settings;
  settings.numbers = {{L"XPosi", 100}, {L"YPosi", 120}, {L"NonTitle", 0}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));

  const POINT start = ScreenPoint(window, 60, 40);
  SendMouse(0, start);
  SendMouse(MOUSEEVENTF_LEFTDOWN, start);
  EXPECT_FALSE(WaitUntil([&] { return InMoveLoop(window); }, 500ms));
  SendMouse(0, {start.x + 80, start.y + 40});
  EXPECT_FALSE(WaitUntil([&] { return !WindowAt(window, 100, 120); }, 500ms));
  SendMouse(MOUSEEVENTF_LEFTUP, {start.x + 80, start.y + 40});
  EXPECT_EQ(ModeStyle(window), kTitledStyle);
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"XPosi"), 100u);
}

// Two left clicks in quick succession: the class asks for double-clicks, and one toggles the
// caption, from either mode.
class DoubleClickTest : public InputTest, public testing::WithParamInterface<DWORD> {};

TEST_P(DoubleClickTest, RealDoubleClickTogglesTheCaption) {
  const DWORD nonTitle = GetParam();
  StoredSettings settings;
  settings.numbers = {{L"NonTitle", nonTitle}, {L"XPosi", 100}, {L"YPosi", 120}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));
  const RECT before = WindowRect(window);

  const POINT point = ScreenPoint(window, 40, 40);
  SendMouse(0, point);
  for (int click = 0; click < 2; ++click) {
    SendMouse(MOUSEEVENTF_LEFTDOWN, point);
    SendMouse(MOUSEEVENTF_LEFTUP, point);
  }
  const DWORD toggled = nonTitle ? kTitledStyle : kCaptionlessStyle;
  EXPECT_TRUE(WaitUntil([&] { return ModeStyle(window) == toggled; }));
  const RECT after = WindowRect(window);
  EXPECT_TRUE(EqualRect(&before, &after)) << "the clicks do not move the window";
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"NonTitle"), nonTitle ^ 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, DoubleClickTest, testing::Values(DWORD{0}, DWORD{1}),
                         [](const testing::TestParamInfo<DWORD>& tested) {
                           return tested.param ? "Captionless" : "Titled";
                         });

}  // namespace
}  // namespace e2e
