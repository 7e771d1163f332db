#include "app/main_window.h"

// After windows.h, which main_window.h brings.
#include <windowsx.h>

#include "app/click_gate.h"
#include "app/clock_menu.h"
#include "app/tray_icon.h"
#include "clock/clock_accessible.h"
#include "clock/clock_window.h"
#include "clock/desktop_look.h"
#include "clock/key_moves.h"
#include "clock/layered_window.h"
#include "clock/paint_clock.h"
#include "clock/refresh_timers.h"
#include "clock/title_text.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"
#include "settings/settings_store.h"

namespace {
// The system's move loop, started as a drag of the caption would start it: SC_MOVE with the
// hit-test code of the caption. (SC_MOVE with all four low bits set, 0xF01F, moves the window
// on Windows but leaves the window in place under Wine.)
constexpr WPARAM kDragMove = SC_MOVE | HTCAPTION;  // 0xF012
// The point of a WM_CONTEXTMENU that the keyboard asks for.
constexpr LPARAM kFromKeyboard = -1;
// SetWindowPos for a new place and size alone.
constexpr UINT kPlaceFlags = SWP_NOZORDER | SWP_NOACTIVATE;

// Sent to every top-level window when the shell (re)starts, so that icons come back.
UINT TaskbarCreatedMessage = 0;
// What the wheel has turned short of a whole notch.
int WheelLeft = 0;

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
  if (timerId == kThisComputerTimer) OnThisComputerTick(window);
  if (timerId == kOtherPartyTimer) OnOtherPartyTick(window);
  if (timerId == kClickGateTimer) OnClickGateTimer(window);
}

// The system's time has moved, or it has woken from sleep: the face is drawn afresh, and the
// timers, armed for moments of the old time, are armed again for the lines' next changes.
void OnClocksMoved(HWND window) {
  InvalidateRect(window, nullptr, TRUE);
  ResyncRefreshTimers(window);
}

bool ResumedFromSleep(WPARAM event) {
  return event == PBT_APMRESUMEAUTOMATIC || event == PBT_APMRESUMESUSPEND;
}

void OnLeftButtonDown(HWND window, LPARAM lParam) {
  // Without a caption the whole client area is the handle to drag the window by.
  if (Settings.NonTitle != 0) DefWindowProcA(window, WM_SYSCOMMAND, kDragMove, lParam);
}

// The clock comes to the top of its stacking group, above a window that covers it, and becomes
// the active window. The raise is asked for on its own: a system that refuses this program the
// foreground leaves the window where it is, but still lets the program restack its own window.
void BringForward(HWND window) {
  ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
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
// has no child to hold the focus. A stroke stops where the next start would pull the window back
// onto its monitor, so a keyboard user never loses it off the screen. The new rectangle arrives
// as WM_MOVE and WM_SIZE, which keep it as a drag would, so the next start opens there.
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
  const bool withCtrl = KeyHeld(VK_CONTROL);
  const WindowBox box{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
  // Held by the edges of the monitor that the stroke would take the window onto.
  const WindowBox target = StrokeTarget(box, arrow, action, withCtrl);
  const WindowBox placed =
      KeyMove(box, arrow, action, withCtrl,
              MonitorOfPlace(target.Left, target.Top, target.Width, target.Height));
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
      PaintClock(window, PaintReason::Message, kBothLines, ReadClockFaceTimes());
      return 0;
    case WM_PRINTCLIENT:
      PrintClock(window, reinterpret_cast<HDC>(wParam), lParam);
      return 0;
    case WM_QUERYENDSESSION:
      SaveSettings();
      break;
    case WM_WININICHANGE:
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_TIMECHANGE:
      OnClocksMoved(window);
      return 0;
    case WM_POWERBROADCAST:
      if (ResumedFromSleep(wParam)) OnClocksMoved(window);
      break;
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
    // See-through without a caption shows its frame only while the pointer is over the clock.
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      NotePointerOver(window);
      break;
    case WM_NCPAINT:
      if (PaintFrameAway(window)) return 0;
      break;
    case WM_NCACTIVATE:
      return AnswerFrameActivation(window, wParam, lParam);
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
