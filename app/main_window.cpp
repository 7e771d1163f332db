#include "app/main_window.h"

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
  if (timerId == kThisComputerTimer) PaintClock(window, 0, kThisComputerLine);
  if (timerId == kOtherPartyTimer) PaintClock(window, 0, kOtherPartyLine);
}

void ToggleTopWindow(HWND window) {
  Settings.TopWindow ^= 1;
  SetWindowPos(window, StackingFor(Settings.TopWindow), 0, 0, 0, 0, kRestackFlags);
}

// The style takes effect with the next SetWindowPos that changes the frame.
void SetModeStyle(HWND window) {
  SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(ClockWindowStyle(Settings.NonTitle)));
}

void ToggleNonTitle(HWND window) {
  Settings.NonTitle ^= 1;
  SetModeStyle(window);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kRestackFlags);
  // The style value lacks WS_VISIBLE.
  ShowWindow(window, SW_SHOW);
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
    default:
      break;
  }
}

void OnLeftButtonDown(HWND window, LPARAM lParam) {
  // Without a caption the whole client area is the handle to drag the window by.
  if (Settings.NonTitle != 0) DefWindowProcA(window, WM_SYSCOMMAND, kDragMove, lParam);
}

// The popup menu with its top-left corner at a client point; a chosen command comes back as
// WM_COMMAND.
void ShowPopupMenu(HWND window, POINT at) {
  {
    // Destroying the loaded menu destroys its submenu with it.
    const LoadedMenu menu(LoadMenuA(ModuleInstance, kPopupMenuName));
    HMENU popup = menu.Get() != nullptr ? GetSubMenu(menu.Get(), 0) : nullptr;
    if (popup != nullptr) {
      MarkPopupMenu(popup);
      ClientToScreen(window, &at);
      TrackPopupMenu(popup, 0, at.x, at.y, 0, window, nullptr);
    }
  }
  UpdateWindow(window);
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
}

HWND CreateClockWindow(HINSTANCE instance) {
  return CreateWindowExA(kClockExStyle, kClockClassName, kProgramName, kTitledStyle, Settings.XPosi,
                         Settings.YPosi, Settings.XSize, Settings.YSize, nullptr, nullptr, instance,
                         nullptr);
}

void ApplyWindowModes(HWND window) {
  SetModeStyle(window);
  SetWindowPos(window, StackingFor(Settings.TopWindow), 0, 0, 0, 0, kRestackFlags);
}

void MarkPopupMenu(HMENU popup) {
  SetMenuDefaultItem(popup, kAboutPosition, TRUE);
  CheckMenuItem(popup, IDM_TOPWINDOW, MF_BYCOMMAND | CheckFor(Settings.TopWindow));
  CheckMenuItem(popup, IDM_NONTITLE, MF_BYCOMMAND | CheckFor(Settings.NonTitle));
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
      PaintClock(window, 1, kBothLines);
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
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
