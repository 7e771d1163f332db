#include "app/main_window.h"

// After windows.h, which main_window.h brings.
#include <windowsx.h>

#include "app/click_gate.h"
#include "app/start_with_windows.h"
#include "app/tray_icon.h"
#include "clock/clock_accessible.h"
#include "clock/clock_window.h"
#include "clock/desktop_look.h"
#include "clock/key_moves.h"
#include "clock/layered_window.h"
#include "clock/paint_clock.h"
#include "clock/refresh_timers.h"
#include "clock/title_text.h"
#include "dialogs/about_box.h"
#include "dialogs/late_libraries.h"
#include "dialogs/setting_box.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"
#include "settings/settings_store.h"
#include "win32/handle_owners.h"

namespace {
// The system's move loop, started as a drag of the caption would start it: SC_MOVE with the
// hit-test code of the caption. (SC_MOVE with all four low bits set, 0xF01F, moves the window
// on Windows but leaves the window in place under Wine.)
constexpr WPARAM kDragMove = SC_MOVE | HTCAPTION;  // 0xF012
// SetWindowPos that changes only the stacking and applies a new style to the frame.
constexpr UINT kRestackFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED;  // 0x0023
// "Zelvane", which opens the About box, is the popup menu's default item.
constexpr UINT kAboutPosition = 0;
// The point of a WM_CONTEXTMENU that the keyboard asks for.
constexpr LPARAM kFromKeyboard = -1;
// SetWindowPos for a new place and size alone.
constexpr UINT kPlaceFlags = SWP_NOZORDER | SWP_NOACTIVATE;
// The submenu "&Opacity", after the four items of the desktop.
constexpr int kOpacityPosition = 9;

// Sent to every top-level window when the shell (re)starts, so that icons come back.
UINT TaskbarCreatedMessage = 0;
// What the wheel has turned short of a whole notch.
int WheelLeft = 0;

HWND StackingFor(std::uint16_t topWindow) {
  return topWindow != 0 ? HWND_TOPMOST : HWND_NOTOPMOST;
}

UINT CheckFor(std::uint16_t flag) {
  return flag != 0 ? MF_CHECKED : MF_UNCHECKED;
}

void OnCreate(HWND window) {
  ApplyBackColor(window);
  UpdateTitle(window);
}

void OnDestroy(HWND window) {
  KillTimer(window, kThisComputerTimer);
  KillTimer(window, kOtherPartyTimer);
  StopClickGate(window);
  RemoveTrayIcon(window);
  PostQuitMessage(0);
  SaveSettings();
}

// The geometry fields always hold the outer rectangle, so that the next start opens here.
void OnMoveOrSize(HWND window) {
  RECT outer{};
  if (!GetWindowRect(window, &outer)) return;
  Settings.XPosi = outer.left;
  Settings.YPosi = outer.top;
  Settings.XSize = outer.right - outer.left;
  Settings.YSize = outer.bottom - outer.top;
}

void OnDisplayChange(HWND window, LPARAM lParam) {
  ScreenWidth = LOWORD(lParam);
  ScreenHeight = HIWORD(lParam);
  MoveWindow(window, Settings.XPosi, Settings.YPosi, Settings.XSize, Settings.YSize, TRUE);
}

void OnTimer(HWND window, WPARAM timerId) {
  if (timerId == kThisComputerTimer) PaintClock(window, PaintReason::Timer, kThisComputerLine);
  if (timerId == kOtherPartyTimer) PaintClock(window, PaintReason::Timer, kOtherPartyLine);
  if (timerId == kClickGateTimer) OnClickGateTimer(window);
}

void ToggleTopWindow(HWND window) {
  Toggle(Settings.TopWindow);
  SetWindowPos(window, StackingFor(Settings.TopWindow), 0, 0, 0, 0, kRestackFlags);
}

// The style takes effect with the next SetWindowPos that changes the frame.
void SetModeStyle(HWND window) {
  SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(ClockWindowStyle(Settings.NonTitle)));
}

void ToggleNonTitle(HWND window) {
  Toggle(Settings.NonTitle);
  SetModeStyle(window);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kRestackFlags);
  // The style value lacks WS_VISIBLE.
  ShowWindow(window, SW_SHOW);
}

// The face is filled with the colour key while see-through, with BackColor otherwise.
void ToggleSeeThrough(HWND window) {
  Toggle(Settings.SeeThrough);
  ApplyBackColor(window);
  InvalidateRect(window, nullptr, TRUE);
}

void ToggleClickThrough(HWND window) {
  Toggle(Settings.ClickThrough);
  ApplyDesktopLook(window);
  UpdateClickGate(window);
}

void ToggleTrayIcon(HWND window) {
  Toggle(Settings.TrayIcon);
  if (Settings.TrayIcon != 0) {
    ShowTrayIcon(window);
  } else {
    RemoveTrayIcon(window);
  }
}

void SetOpacity(HWND window, std::uint32_t percent) {
  Settings.Opacity = percent;
  ApplyDesktopLook(window);
}

void OnOpacityCommand(HWND window, WORD command) {
  if (command < IDM_OPACITY_100) return;
  const auto opacity = OpacityOfItem(static_cast<unsigned>(command - IDM_OPACITY_100));
  if (opacity) SetOpacity(window, *opacity);
}

void OnMenuCommand(HWND window, WORD command) {
  switch (command) {
    // Both dialogs are modal to the clock window; what they return means nothing.
    case IDM_ABOUT:
      DialogBoxParamA(ModuleInstance, kAboutBoxTemplate, window, AboutBoxProc, 0);
      break;
    // Without the common controls the settings dialog cannot be made; the clock runs on.
    case IDM_SETTINGS:
      if (LoadCommonControls()) {
        DialogBoxParamA(ModuleInstance, kSettingBoxTemplate, window, SettingBoxProc, 0);
      }
      break;
    case IDM_EXIT:
      SendMessageA(window, WM_CLOSE, 0, 0);
      break;
    case IDM_TOPWINDOW:
      ToggleTopWindow(window);
      break;
    case IDM_NONTITLE:
      ToggleNonTitle(window);
      break;
    case IDM_SEETHROUGH:
      ToggleSeeThrough(window);
      break;
    case IDM_CLICKTHROUGH:
      ToggleClickThrough(window);
      break;
    case IDM_TRAYICON:
      ToggleTrayIcon(window);
      break;
    case IDM_STARTWITHWINDOWS:
      SetStartWithWindows(!StartsWithWindows());
      break;
    default:
      OnOpacityCommand(window, command);
      break;
  }
}

void OnLeftButtonDown(HWND window, LPARAM lParam) {
  // Without a caption the whole client area is the handle to drag the window by.
  if (Settings.NonTitle != 0) DefWindowProcA(window, WM_SYSCOMMAND, kDragMove, lParam);
}

// The popup menu with its top-left corner at a screen point; a chosen command comes back as
// WM_COMMAND.
void ShowPopupMenuAt(HWND window, POINT screen) {
  {
    // Destroying the loaded menu destroys its submenu with it.
    const LoadedMenu menu(LoadMenuA(ModuleInstance, kPopupMenuName));
    HMENU popup = menu.Get() != nullptr ? GetSubMenu(menu.Get(), 0) : nullptr;
    if (popup != nullptr) {
      MarkPopupMenu(popup);
      TrackPopupMenu(popup, 0, screen.x, screen.y, 0, window, nullptr);
    }
  }
  UpdateWindow(window);
}

// The same menu at a client point.
void ShowPopupMenu(HWND window, POINT at) {
  ClientToScreen(window, &at);
  ShowPopupMenuAt(window, at);
}

// The icon's menu opens at the pointer. Its owner must be the foreground window, or the menu
// would not close when the user clicks elsewhere; the message after it lets the menu end
// cleanly (both as the shell's documentation asks).
void ShowTrayMenu(HWND window) {
  POINT pointer{};
  GetCursorPos(&pointer);
  SetForegroundWindow(window);
  ShowPopupMenuAt(window, pointer);
  PostMessageA(window, WM_NULL, 0, 0);
}

void BringForward(HWND window) {
  ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(window);
}

void OnTrayCallback(HWND window, LPARAM lParam) {
  switch (OnTrayMessage(window, lParam)) {
    case TrayRequest::BringForward:
      BringForward(window);
      break;
    case TrayRequest::Menu:
      ShowTrayMenu(window);
      break;
    case TrayRequest::None:
      break;
  }
}

// Ctrl and the wheel over the clock: each notch away from the user 10 % more opaque, each
// toward the user 10 % less. Without Ctrl, or away from the clock, the wheel is not the clock's.
bool OnMouseWheel(HWND window, WPARAM wParam, LPARAM lParam) {
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  RECT outer{};
  if ((GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) == 0 || !GetWindowRect(window, &outer) ||
      !PtInRect(&outer, at)) {
    return false;
  }
  const WheelTurn turn = TurnWheel(WheelLeft, GET_WHEEL_DELTA_WPARAM(wParam));
  WheelLeft = turn.Left;
  if (turn.Notches != 0) SetOpacity(window, StepOpacity(Settings.Opacity, turn.Notches));
  return true;
}

// The click's point, as unsigned client coordinates.
void OnRightButtonDown(HWND window, LPARAM lParam) {
  ShowPopupMenu(window, {LOWORD(lParam), HIWORD(lParam)});
}

// Shift+F10 and the menu key ask for the menu with no point (-1, -1): it opens at the window's
// top-left corner. A click has opened it already at the pointer, so a request with a point is
// left to the default processing.
bool OnContextMenu(HWND window, LPARAM lParam) {
  if (lParam != kFromKeyboard) return false;
  ShowPopupMenu(window, {0, 0});
  return true;
}

bool KeyHeld(int key) {
  return GetKeyState(key) < 0;
}

// The arrow keys place the window; they reach it only while it is the active window, since it
// has no child to hold the focus. The new rectangle arrives as WM_MOVE and WM_SIZE, which keep
// it as a drag would, so the next start opens there.
bool OnKeyDown(HWND window, WPARAM key) {
  ArrowKey arrow = ArrowKey::Left;
  switch (key) {
    case VK_LEFT:
      arrow = ArrowKey::Left;
      break;
    case VK_RIGHT:
      arrow = ArrowKey::Right;
      break;
    case VK_UP:
      arrow = ArrowKey::Up;
      break;
    case VK_DOWN:
      arrow = ArrowKey::Down;
      break;
    default:
      return false;
  }
  RECT outer{};
  if (!GetWindowRect(window, &outer)) return true;
  const KeyAction action = KeyHeld(VK_SHIFT) ? KeyAction::Size : KeyAction::Move;
  const WindowBox placed =
      KeyMove({outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top}, arrow,
              action, KeyHeld(VK_CONTROL));
  SetWindowPos(window, nullptr, placed.Left, placed.Top, placed.Width, placed.Height, kPlaceFlags);
  return true;
}
}  // namespace

void RegisterClockClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.style = kClockClassStyle;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, kClockIconName);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  windowClass.lpszClassName = kClockClassName;
  RegisterClassA(&windowClass);
  TaskbarCreatedMessage = RegisterWindowMessageA("TaskbarCreated");
}

HWND CreateClockWindow(HINSTANCE instance) {
  return CreateWindowExA(kClockExStyle, kClockClassName, kProgramName, kTitledStyle, Settings.XPosi,
                         Settings.YPosi, Settings.XSize, Settings.YSize, nullptr, nullptr, instance,
                         nullptr);
}

void ApplyWindowModes(HWND window) {
  SetModeStyle(window);
  SetWindowPos(window, StackingFor(Settings.TopWindow), 0, 0, 0, 0, kRestackFlags);
  UpdateClickGate(window);
}

void MarkPopupMenu(HMENU popup) {
  SetMenuDefaultItem(popup, kAboutPosition, TRUE);
  CheckMenuItem(popup, IDM_TOPWINDOW, MF_BYCOMMAND | CheckFor(Settings.TopWindow));
  CheckMenuItem(popup, IDM_NONTITLE, MF_BYCOMMAND | CheckFor(Settings.NonTitle));
  CheckMenuItem(popup, IDM_SEETHROUGH, MF_BYCOMMAND | CheckFor(Settings.SeeThrough));
  CheckMenuItem(popup, IDM_CLICKTHROUGH, MF_BYCOMMAND | CheckFor(Settings.ClickThrough));
  CheckMenuItem(popup, IDM_TRAYICON, MF_BYCOMMAND | CheckFor(Settings.TrayIcon));
  CheckMenuItem(popup, IDM_STARTWITHWINDOWS, MF_BYCOMMAND | CheckFor(StartsWithWindows()));
  // An opacity between the steps, from a hand-edited store, checks none of them.
  HMENU opacity = GetSubMenu(popup, kOpacityPosition);
  const auto item = ItemOfOpacity(Settings.Opacity);
  if (opacity != nullptr && item) {
    CheckMenuRadioItem(opacity, IDM_OPACITY_100, IDM_OPACITY_40, IDM_OPACITY_100 + *item,
                       MF_BYCOMMAND);
  }
}

DWORD ClockWindowStyle(std::uint16_t nonTitle) {
  return nonTitle != 0 ? kCaptionlessStyle : kTitledStyle;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy(window);
      return 0;
    case WM_MOVE:
    case WM_SIZE:
      OnMoveOrSize(window);
      return 0;
    case WM_PAINT:
      PaintClock(window, PaintReason::Message, kBothLines);
      return 0;
    case WM_PRINTCLIENT:
      PrintClock(window, reinterpret_cast<HDC>(wParam), lParam);
      return 0;
    case WM_QUERYENDSESSION:
      SaveSettings();
      break;
    case WM_WININICHANGE:
    case WM_TIMECHANGE:
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_DISPLAYCHANGE:
      OnDisplayChange(window, lParam);
      return 0;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      OnMenuCommand(window, LOWORD(wParam));
      break;
    case WM_TIMER:
      OnTimer(window, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(window, lParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      PostMessageA(window, WM_COMMAND, IDM_NONTITLE, 0);
      return 0;
    // The class asks for double-clicks, so a right click soon after another arrives as a
    // double-click; it opens the menu all the same.
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      OnRightButtonDown(window, lParam);
      return 0;
    case WM_CONTEXTMENU:
      if (OnContextMenu(window, lParam)) return 0;
      break;
    case WM_GETOBJECT:
      return AnswerClockObject(window, wParam, lParam);
    case WM_KEYDOWN:
      if (OnKeyDown(window, wParam)) return 0;
      break;
    case WM_MOUSEWHEEL:
      if (OnMouseWheel(window, wParam, lParam)) return 0;
      break;
    case kTrayMessage:
      OnTrayCallback(window, lParam);
      return 0;
    case kCtrlChangedMessage:
      OnCtrlChanged(window, wParam != 0);
      return 0;
    default:
      // The shell has restarted: the icon it showed is gone.
      if (TaskbarCreatedMessage != 0 && message == TaskbarCreatedMessage &&
          Settings.TrayIcon != 0) {
        ShowTrayIcon(window);
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
