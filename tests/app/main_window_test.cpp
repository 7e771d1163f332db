// The clock window's procedure on a real window of the class "Zelvane" in this process. The
// window is destroyed at the end of each test, which saves the settings: each test starts
// from an empty settings key (tests/support/clock_window_test.h).
#include "app/main_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cwctype>
#include <string>
#include <vector>

#include "app/click_gate.h"
#include "app/clock_menu.h"
#include "app/tray_icon.h"
#include "clock/clock_layout.h"
#include "clock/clock_window.h"
#include "clock/desktop_look.h"
#include "clock/paint_clock.h"
#include "clock/refresh_timers.h"
#include "core/clock_ticks.h"
#include "dialogs/late_libraries.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"
#include "tests/clock/face_bitmap.h"
#include "tests/support/clock_window_test.h"
#include "tests/support/ring_seen.h"
#include "win32/handle_owners.h"

namespace {
// Styles the system adds on its own to every top-level window.
constexpr DWORD kSystemAdded = WS_VISIBLE | WS_CLIPSIBLINGS;

class MainWindowTest : public ClockWindowTest {
 protected:
  void Command(WORD id) { SendMessageA(window_, WM_COMMAND, id, 0); }
  LONG Style() const { return GetWindowLongA(window_, GWL_STYLE); }
  LONG ExStyle() const { return GetWindowLongA(window_, GWL_EXSTYLE); }
};

std::string Caption(HWND window) {
  char text[128] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

TEST_F(MainWindowTest, CreationGivesCaptionBackgroundAndMode) {
  EXPECT_EQ(Caption(window_), "Zelvane - (Speed:99.999900%)");
  auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrA(window_, GCLP_HBRBACKGROUND));
  LOGBRUSH described{};
  ASSERT_EQ(GetObjectA(brush, sizeof described, &described), static_cast<int>(sizeof described));
  EXPECT_EQ(described.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(described.lbColor, Settings.BackColor);
  EXPECT_EQ(static_cast<DWORD>(ExStyle()) & kClockExStyle, kClockExStyle);
  // The defaults open the window without a caption.
  EXPECT_EQ(static_cast<DWORD>(Style()) & ~kSystemAdded, kCaptionlessStyle);
}

TEST_F(MainWindowTest, UpdateTitleShowsTheLiveSpeed) {
  Settings.Speed = 50'000'000;
  UpdateTitle(window_);
  EXPECT_EQ(Caption(window_), "Zelvane - (Speed:50.000000%)");
}

TEST_F(MainWindowTest, MovesAndSizesAreRemembered) {
  MoveWindow(window_, 120, 140, 300, 150, TRUE);
  RECT outer{};
  GetWindowRect(window_, &outer);
  EXPECT_EQ(Settings.XPosi, outer.left);
  EXPECT_EQ(Settings.YPosi, outer.top);
  EXPECT_EQ(Settings.XSize, outer.right - outer.left);
  EXPECT_EQ(Settings.YSize, outer.bottom - outer.top);
}

TEST_F(MainWindowTest, TopWindowCommandTogglesStacking) {
  Command(IDM_TOPWINDOW);
  EXPECT_EQ(Settings.TopWindow, 1);
  EXPECT_NE(ExStyle() & WS_EX_TOPMOST, 0);
  Command(IDM_TOPWINDOW);
  EXPECT_EQ(Settings.TopWindow, 0);
  EXPECT_EQ(ExStyle() & WS_EX_TOPMOST, 0);
}

TEST_F(MainWindowTest, NonTitleCommandAndDoubleClickToggleTheCaption) {
  Command(IDM_NONTITLE);
  EXPECT_EQ(Settings.NonTitle, 0);
  EXPECT_EQ(static_cast<DWORD>(Style()) & kTitledStyle, kTitledStyle);
  EXPECT_NE(Style() & WS_VISIBLE, 0);  // the toggle shows the window

  SendMessageA(window_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(Settings.NonTitle, 0);  // posted, not yet handled
  PumpMessages();
  EXPECT_EQ(Settings.NonTitle, 1);
  EXPECT_EQ(static_cast<DWORD>(Style()) & ~kSystemAdded, kCaptionlessStyle);
}

// The window menu's own commands still get their default handling after the menu commands.
TEST_F(MainWindowTest, SystemCommandsCarryTheMenuCommandsToo) {
  SendMessageA(window_, WM_SYSCOMMAND, IDM_TOPWINDOW, 0);
  EXPECT_EQ(Settings.TopWindow, 1);
  SendMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(window_));
}

struct ModesCase {
  std::uint16_t topWindow, nonTitle;
};

// One menu marked for changing modes: each marking sets and clears both checks, and the
// default item stays "Zelvane".
TEST_F(MainWindowTest, PopupMenuShowsDefaultItemAndModes) {
  HMENU menu = LoadMenuA(ModuleInstance, "PopMenu");
  ASSERT_NE(menu, nullptr);
  HMENU popup = GetSubMenu(menu, 0);
  const ModesCase kModes[] = {{1, 1}, {0, 0}, {1, 0}, {0, 1}};
  for (const ModesCase& c : kModes) {
    Settings.TopWindow = c.topWindow;
    Settings.NonTitle = c.nonTitle;
    MarkPopupMenu(popup);
    EXPECT_EQ(GetMenuDefaultItem(popup, FALSE, 0), static_cast<UINT>(IDM_ABOUT));
    const bool topChecked = (GetMenuState(popup, IDM_TOPWINDOW, MF_BYCOMMAND) & MF_CHECKED) != 0;
    const bool titleChecked = (GetMenuState(popup, IDM_NONTITLE, MF_BYCOMMAND) & MF_CHECKED) != 0;
    EXPECT_EQ(topChecked, c.topWindow != 0) << c.topWindow << c.nonTitle;
    EXPECT_EQ(titleChecked, c.nonTitle != 0) << c.topWindow << c.nonTitle;
  }
  DestroyMenu(menu);
}

struct DesktopMarksCase {
  std::uint16_t seeThrough, outline, clickThrough, trayIcon;
  std::uint32_t opacity;
  UINT checkedOpacity;  // 0: none of the seven
};

// The desktop's items: each checked while its setting is on, and the one opacity item of the
// current opacity; an opacity between the steps (a hand-edited store) checks none of them.
TEST_F(MainWindowTest, PopupMenuShowsTheDesktopsItems) {
  const DesktopMarksCase cases[] = {
      {1, 1, 1, 1, 100, IDM_OPACITY_100},
      {0, 0, 0, 0, 40, IDM_OPACITY_40},
      {1, 0, 0, 1, 70, IDM_OPACITY_100 + 3},
      {0, 1, 1, 0, 55, 0},
  };
  for (const DesktopMarksCase& c : cases) {
    // Marked afresh each time, as the program loads the menu for every opening.
    HMENU menu = LoadMenuA(ModuleInstance, "PopMenu");
    ASSERT_NE(menu, nullptr);
    HMENU popup = GetSubMenu(menu, 0);
    Settings.SeeThrough = c.seeThrough;
    Settings.Outline = c.outline;
    Settings.ClickThrough = c.clickThrough;
    Settings.TrayIcon = c.trayIcon;
    Settings.Opacity = c.opacity;
    MarkPopupMenu(popup);
    const auto checked = [&](UINT id) {
      return (GetMenuState(popup, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    SCOPED_TRACE(c.opacity);
    EXPECT_EQ(checked(IDM_SEETHROUGH), c.seeThrough != 0);
    EXPECT_EQ(checked(IDM_OUTLINE), c.outline != 0);
    EXPECT_EQ(checked(IDM_CLICKTHROUGH), c.clickThrough != 0);
    EXPECT_EQ(checked(IDM_TRAYICON), c.trayIcon != 0);
    for (UINT id = IDM_OPACITY_100; id <= IDM_OPACITY_40; ++id) {
      EXPECT_EQ(checked(id), id == c.checkedOpacity) << id;
    }
    DestroyMenu(menu);
  }
}

// The menu's "Outline" switches the outline and draws the face again, with or without it.
TEST_F(MainWindowTest, OutlineCommandTogglesTheOutlineAndRepaints) {
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  Command(IDM_OUTLINE);
  EXPECT_EQ(Settings.Outline, 1);
  EXPECT_TRUE(GetUpdateRect(window_, nullptr, FALSE)) << "the face waits to be drawn again";
  UpdateWindow(window_);
  Command(IDM_OUTLINE);
  EXPECT_EQ(Settings.Outline, 0);
  EXPECT_TRUE(GetUpdateRect(window_, nullptr, FALSE));
}

// The window's own pixels, read back from it into a memory bitmap.
FacePixels WindowPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  FaceBitmap bitmap(client.right, client.bottom);
  const WindowContext dc(window);
  BitBlt(bitmap.Dc(), 0, 0, client.right, client.bottom, dc.Get(), 0, 0, SRCCOPY);
  return FacePixels(bitmap);
}

// Each timer redraws its line alone, beside the label and the line it does not draw, whose
// rings reach into its band: through ticks of both lines over a few seconds of the clock, the
// ring stays whole round every letter.
TEST_F(MainWindowTest, TheTicksOfAnOutlinedFaceKeepEveryRingWhole) {
  Settings.SeeThrough = 1;
  Settings.Outline = 1;
  ApplyBackColor(window_);
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  // The default face: white and yellow on the black key, the ring next to black, 2 pixels wide
  // round a text 25 pixels tall.
  const ring::Colours colours{{RGB(255, 255, 255), RGB(255, 255, 0)}, RGB(1, 0, 0), RGB(0, 0, 0)};
  constexpr int kRingWidth = 2;
  const ring::Seen painted = ring::See(WindowPixels(window_), colours, kRingWidth);
  ASSERT_TRUE(painted.Whole()) << "after the full repaint: " << painted;

  const DWORD start = GetTickCount();
  int ticks = 0;
  while (GetTickCount() - start < 3000) {
    const UINT_PTR timer = ticks % 2 == 0 ? kThisComputerTimer : kOtherPartyTimer;
    SendMessageA(window_, WM_TIMER, timer, 0);
    const ring::Seen seen = ring::See(WindowPixels(window_), colours, kRingWidth);
    ASSERT_TRUE(seen.Whole()) << "after tick " << ticks << " of timer " << timer << ": " << seen;
    ++ticks;
    Sleep(20);
  }
}

// The Run value Zelvane as a test leaves it: put back as it was found.
class RunValueTest : public MainWindowTest {
 protected:
  static constexpr const wchar_t* kRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  void SetUp() override {
    MainWindowTest::SetUp();
    DWORD size = sizeof found_;
    hadValue_ = RegGetValueW(HKEY_CURRENT_USER, kRun, L"Zelvane", RRF_RT_ANY, &foundType_, found_,
                             &size) == ERROR_SUCCESS;
    foundSize_ = size;
  }
  void TearDown() override {
    if (hadValue_) {
      Put(foundType_, found_, foundSize_);
    } else {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kRun, L"Zelvane");
    }
    MainWindowTest::TearDown();
  }
  static void Put(DWORD type, const void* data, DWORD size) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kRun, L"Zelvane", type, data, size);
  }
  static void PutText(const std::wstring& text) {
    Put(REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }

 private:
  bool hadValue_ = false;
  DWORD foundType_ = REG_NONE;
  BYTE found_[2048] = {};
  DWORD foundSize_ = 0;
};

std::wstring ThisProgram() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::wstring(path, length);
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(towlower(c));
  return text;
}

// "Start with Windows" is checked only while the Run value names this very program.
TEST_F(RunValueTest, StartWithWindowsIsCheckedOnlyWhileTheRunValueNamesThisProgram) {
  struct Case {
    const char* what;
    std::wstring text;  // empty: no value
    bool checked;
  };
  const Case cases[] = {
      {"no value", L"", false},
      {"this program in quotes", L"\"" + ThisProgram() + L"\"", true},
      {"in other letters, unquoted, padded", L"  " + Lower(ThisProgram()) + L" ", true},
      {"this program with an argument", L"\"" + ThisProgram() + L"\" /min", false},
      {"another copy", L"\"C:\\Elsewhere\\Zelvane.exe\"", false},
  };
  for (const Case& c : cases) {
    if (c.text.empty()) {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kRun, L"Zelvane");
    } else {
      PutText(c.text);
    }
    HMENU menu = LoadMenuA(ModuleInstance, "PopMenu");
    ASSERT_NE(menu, nullptr);
    HMENU popup = GetSubMenu(menu, 0);
    MarkPopupMenu(popup);
    EXPECT_EQ((GetMenuState(popup, IDM_STARTWITHWINDOWS, MF_BYCOMMAND) & MF_CHECKED) != 0,
              c.checked)
        << c.what;
    DestroyMenu(menu);
  }
  // A value of another type names nothing.
  const DWORD number = 1;
  Put(REG_DWORD, &number, sizeof number);
  HMENU menu = LoadMenuA(ModuleInstance, "PopMenu");
  HMENU popup = GetSubMenu(menu, 0);
  MarkPopupMenu(popup);
  EXPECT_EQ(GetMenuState(popup, IDM_STARTWITHWINDOWS, MF_BYCOMMAND) & MF_CHECKED, 0u);
  DestroyMenu(menu);
}

// A new clock window's brush replaces the class background and releases the one before it.
TEST_F(MainWindowTest, NewWindowReleasesThePreviousBackgroundBrush) {
  const auto before = reinterpret_cast<HGDIOBJ>(GetClassLongPtrA(window_, GCLP_HBRBACKGROUND));
  ASSERT_EQ(GetObjectType(before), static_cast<DWORD>(OBJ_BRUSH));
  DestroyWindow(window_);
  PumpMessages();
  window_ = CreateClockWindow(ModuleInstance);
  ASSERT_NE(window_, nullptr);
  const auto after = reinterpret_cast<HGDIOBJ>(GetClassLongPtrA(window_, GCLP_HBRBACKGROUND));
  EXPECT_NE(after, before);
  EXPECT_EQ(GetObjectType(after), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(GetObjectType(before), 0u);
}

TEST_F(MainWindowTest, TimeAndSettingChangesRepaintEverything) {
  for (UINT message : {WM_TIMECHANGE, WM_WININICHANGE}) {
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    ValidateRect(window_, nullptr);
    SendMessageA(window_, message, 0, 0);
    RECT client{};
    GetClientRect(window_, &client);
    RECT dirty{};
    EXPECT_TRUE(GetUpdateRect(window_, &dirty, FALSE)) << message;
    EXPECT_TRUE(EqualRect(&dirty, &client)) << message;
  }
}

TEST_F(MainWindowTest, DisplayChangeTakesTheNewSizeAndRestoresThePlace) {
  Settings.XPosi = 700;
  Settings.YPosi = 500;
  SendMessageA(window_, WM_DISPLAYCHANGE, 24, MAKELPARAM(800, 600));
  EXPECT_EQ(ScreenWidth, 800);
  EXPECT_EQ(ScreenHeight, 600);
  RECT outer{};
  GetWindowRect(window_, &outer);
  EXPECT_EQ(outer.left, 700);
  EXPECT_EQ(outer.top, 500);
}

TEST_F(MainWindowTest, PrintClientDrawsTheFaceOnTheBackground) {
  Settings.BackColor = RGB(0, 0, 255);
  RECT client{};
  GetClientRect(window_, &client);
  FaceBitmap bitmap(client.right, client.bottom);
  SendMessageA(window_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bitmap.Dc()),
               PRF_CLIENT | PRF_ERASEBKGND);
  EXPECT_EQ(bitmap.Pixel(client.right - 1, 0), RGB(0, 0, 255));
  EXPECT_GT(bitmap.Count(RGB(255, 255, 255), 0, client.bottom / 2), 0);
  EXPECT_GT(bitmap.Count(RGB(255, 255, 0), client.bottom / 2, client.bottom), 0);
}

// Each tick of the clock's two timers repaints a line and so reads the wall clock; a timer id
// that is not the clock's does nothing.
TEST_F(MainWindowTest, TimerTicksStoreANewSnapshot) {
  const struct {
    WPARAM id;
    bool repaints;
  } kTicks[] = {{1, true}, {2, true}, {3, false}, {0, false}};
  for (const auto& tick : kTicks) {
    NowSnapshot = 0;
    SendMessageA(window_, WM_TIMER, tick.id, 0);
    EXPECT_EQ(NowSnapshot > 0, tick.repaints) << "timer " << tick.id;
  }
}

ClockTicks LocalNow() {
  ClockTicks now = 0;
  CurrentTicks(now);
  return now;
}

int MillisecondOfSecond(ClockTicks ticks) {
  return static_cast<int>(ticks % kTicksPerSecond / 10);
}

// Timer 1 is armed for this computer's next whole second. A tick that comes while the second it
// drew still shows (as a timer that rounds its moment down delivers it) draws nothing, so a
// patch over its line stays, and the timer comes again at the second, not a whole second later;
// that tick draws the new second over the patch.
TEST_F(MainWindowTest, ATickBeforeTheSecondDrawsNothingAndComesAgainAtTheSecond) {
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  RECT client{};
  GetClientRect(window_, &client);
  const ClockFaceLayout face =
      ClockLayout(client.right, client.bottom, Settings.FontSize, Settings.BASE);
  // Inside the first character cell of line 1's time text, which the text's box covers.
  const POINT inLine1{face.SplitX + 3, face.Line1Bottom - face.TextHeight / 2};
  const RECT patch{face.SplitX, face.Line1Bottom - face.TextHeight, face.SplitX + 8,
                   face.Line1Bottom};
  constexpr COLORREF kPatch = RGB(1, 2, 3);
  const auto patched = [&] {
    HDC dc = GetDC(window_);
    const COLORREF pixel = GetPixel(dc, inLine1.x, inLine1.y);
    ReleaseDC(window_, dc);
    return pixel == kPatch;
  };
  const auto paintPatch = [&] {
    HDC dc = GetDC(window_);
    HBRUSH brush = CreateSolidBrush(kPatch);
    FillRect(dc, &patch, brush);
    DeleteObject(brush);
    ReleaseDC(window_, dc);
  };

  // Early in a second, so that both ticks below fall within it.
  while (MillisecondOfSecond(LocalNow()) > 300) Sleep(5);
  const ClockTicks second = LocalNow() / kTicksPerSecond;
  SendMessageA(window_, WM_TIMER, 1, 0);
  paintPatch();
  ASSERT_TRUE(patched());
  // Late in the same second, so that a timer armed for a whole second from here would come
  // late in the next one.
  while (MillisecondOfSecond(LocalNow()) < 600) Sleep(5);
  SendMessageA(window_, WM_TIMER, 1, 0);
  ASSERT_EQ(LocalNow() / kTicksPerSecond, second) << "both ticks within one second";
  EXPECT_TRUE(patched()) << "the second tick drew the same second again";

  // The next tick of timer 1 itself.
  MSG message{};
  ClockTicks arrived = 0;
  const ClockTicks giveUp = (second + 5) * kTicksPerSecond;
  while ((arrived = LocalNow()) < giveUp) {
    if (PeekMessageA(&message, window_, WM_TIMER, WM_TIMER, PM_REMOVE) && message.wParam == 1) {
      break;
    }
    Sleep(1);
  }
  ASSERT_LT(arrived, giveUp) << "timer 1 comes again";
  EXPECT_EQ(arrived / kTicksPerSecond, second + 1) << "at the next second";
  EXPECT_LT(MillisecondOfSecond(arrived), 400) << "soon after it starts";
  DispatchMessageA(&message);
  EXPECT_FALSE(patched()) << "the tick at the second draws it";
}

DWORD StoredDword(const char* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegGetValueA(HKEY_CURRENT_USER, kClockSettingsKey, name, RRF_RT_REG_DWORD, nullptr, &value,
                   &size) != ERROR_SUCCESS) {
    return 0xDEADBEEF;
  }
  return value;
}

TEST_F(MainWindowTest, ExitClosesSavesAndQuits) {
  MoveWindow(window_, 111, 122, 333, 144, TRUE);
  Command(IDM_TOPWINDOW);
  Command(IDM_EXIT);
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_TRUE(QuitPosted());
  EXPECT_EQ(StoredDword("XPosi"), 111u);
  EXPECT_EQ(StoredDword("YPosi"), 122u);
  EXPECT_EQ(StoredDword("TopWindow"), 1u);
}

TEST_F(MainWindowTest, QueryEndSessionSavesAndLetsTheSessionEnd) {
  EXPECT_EQ(StoredDword("XPosi"), 0xDEADBEEF);
  EXPECT_EQ(SendMessageA(window_, WM_QUERYENDSESSION, 0, 0), TRUE);
  EXPECT_EQ(StoredDword("XPosi"), static_cast<DWORD>(Settings.XPosi));
  EXPECT_TRUE(IsWindow(window_));
}
// ---- The desktop

// See-through keys the background out and keeps the opacity, whichever comes first: the layer
// has both flags, the key of the face and the alpha of 70 %.
TEST_F(MainWindowTest, SeeThroughKeepsTheOpacity) {
  const WORD seventy = IDM_OPACITY_100 + 3;
  const std::vector<WORD> orders[] = {{IDM_SEETHROUGH, seventy}, {seventy, IDM_SEETHROUGH}};
  for (const std::vector<WORD>& order : orders) {
    for (WORD command : order) Command(command);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window_, &key, &alpha, &flags));
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA)) << order.front();
    EXPECT_EQ(alpha, 179) << order.front();
    EXPECT_EQ(key, FaceBackground(Settings)) << order.front();
    Command(IDM_SEETHROUGH);
    Command(IDM_OPACITY_100);
  }
}

// Whether the pointer timer of Ctrl's watch runs; asking ends it.
bool GateTimerRuns(HWND window) {
  return KillTimer(window, kClickGateTimer) != FALSE;
}

// The pointer timer runs only while click-through is on and Ctrl is held: the hook's news of
// Ctrl (kCtrlChangedMessage) starts it only while the hook is there, and Ctrl let go ends it.
TEST_F(MainWindowTest, CtrlsPointerTimerRunsOnlyWhileClickThroughIsOnAndCtrlHeld) {
  enum class Step { ClickThroughToggled, CtrlDown, CtrlUp };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool timerRuns;
  };
  const Case cases[] = {
      {"Ctrl over a click-through clock", {Step::ClickThroughToggled, Step::CtrlDown}, true},
      {"Ctrl let go", {Step::ClickThroughToggled, Step::CtrlDown, Step::CtrlUp}, false},
      {"Ctrl after click-through went off",
       {Step::ClickThroughToggled, Step::ClickThroughToggled, Step::CtrlDown},
       false},
      {"click-through off while Ctrl is held",
       {Step::ClickThroughToggled, Step::CtrlDown, Step::ClickThroughToggled},
       false},
      {"Ctrl while click-through was never on", {Step::CtrlDown}, false},
  };
  for (const Case& c : cases) {
    for (Step step : c.steps) {
      if (step == Step::ClickThroughToggled) {
        Command(IDM_CLICKTHROUGH);
      } else {
        SendMessageA(window_, kCtrlChangedMessage, step == Step::CtrlDown ? 1 : 0, 0);
      }
    }
    EXPECT_EQ(GateTimerRuns(window_), c.timerRuns) << c.what;
    if (Settings.ClickThrough != 0) Command(IDM_CLICKTHROUGH);
  }
}

// The shell knows an icon of the window exactly while a change of nothing in it succeeds.
bool IconShown(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = window;
  data.uID = kTrayIconId;
  return NotifyIcon(NIM_MODIFY, &data) != FALSE;
}

// A restarted shell tells every window; the icon comes back only while it is on.
TEST_F(MainWindowTest, TheShellsRestartBringsTheIconBackOnlyWhileItIsOn) {
  const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
  ASSERT_FALSE(IconShown(window_));
  Settings.TrayIcon = 0;
  SendMessageA(window_, taskbarCreated, 0, 0);
  EXPECT_FALSE(IconShown(window_)) << "the icon is off";
  Settings.TrayIcon = 1;
  SendMessageA(window_, taskbarCreated, 0, 0);
  EXPECT_TRUE(IconShown(window_)) << "the icon is on";
}

// The window's end takes the icon with it (the shell would keep an icon of a window that is
// gone until the pointer passes over it).
TEST_F(MainWindowTest, TheWindowsEndRemovesTheIcon) {
  Command(IDM_TRAYICON);  // on from the defaults: off, and on again
  Command(IDM_TRAYICON);
  ASSERT_TRUE(IconShown(window_));
  SendMessageA(window_, WM_DESTROY, 0, 0);
  EXPECT_FALSE(IconShown(window_));
}

// Ctrl and a fine wheel that reports a notch in parts of 40 over the clock: the opacity moves
// once per whole notch, at the part that completes it.
TEST_F(MainWindowTest, AWheelNotchInPartsStepsTheOpacityOnce) {
  RECT outer{};
  ASSERT_TRUE(GetWindowRect(window_, &outer));
  const LPARAM over = MAKELPARAM(outer.left + 10, outer.top + 10);
  struct Case {
    const char* what;
    std::vector<short> parts;
    std::vector<std::uint32_t> opacities;  // after each part
  };
  const Case cases[] = {
      {"away from the user", {40, 40, 40}, {70, 70, 80}},
      {"toward the user", {-40, -40, -40}, {70, 70, 60}},
      {"two notches in parts of 80", {80, 80, 80}, {70, 80, 90}},
  };
  for (const Case& c : cases) {
    Settings.Opacity = 70;
    for (std::size_t part = 0; part < c.parts.size(); ++part) {
      const WPARAM wheel = MAKEWPARAM(MK_CONTROL, static_cast<WORD>(c.parts[part]));
      EXPECT_EQ(SendMessageA(window_, WM_MOUSEWHEEL, wheel, over), 0) << c.what;
      EXPECT_EQ(Settings.Opacity, c.opacities[part]) << c.what << ", part " << part;
    }
  }
}
}  // namespace
