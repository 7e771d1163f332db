#include "app/tray_icon.h"

#include <iterator>

#include "clock/clock_window.h"
#include "clock/line_texts.h"
#include "clock/paint_clock.h"
#include "core/clock_ticks.h"
#include "core/date_text.h"
#include "dialogs/late_libraries.h"
#include "settings/clock_settings.h"
#include "win32/handle_owners.h"

namespace {
// The icon's image at the system's small-icon size; alive while the icon is shown.
IconObject TrayImage;
bool TrayShown = false;
// A shell that took version 3 follows a click with NIN_SELECT and a right click with
// WM_CONTEXTMENU (as it reports the keys on the icon); the clock then answers those alone, or a
// right click would open the menu twice.
bool TrayVersioned = false;
// The tip is refreshed at most this often while the pointer moves over the icon.
constexpr DWORD kTipRefresh = 500;  // ms
DWORD TipRefreshedAt = 0;

NOTIFYICONDATAW IconData(HWND window, UINT flags) {
  NOTIFYICONDATAW data{};
  // The size of the version-5 shell, which every shell since then accepts.
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = window;
  data.uID = kTrayIconId;
  data.uFlags = flags;
  return data;
}

// Both clocks as they are now, named by their parties, in the tip's UTF-16. NowSnapshot stays
// the moment of the latest repaint, which the start-time page takes as the present.
void FillTip(NOTIFYICONDATAW& data) {
  ClockTicks now = 0;
  CurrentTicks(now);
  const ClockFaceTimes times = ClockFaceTimesAt(now);
  char thisValue[kLineValueSize];
  char otherValue[kLineValueSize];
  LineValue(thisValue, times.ThisDate, 0.0, Settings.TimeFormat, Settings.Language);
  LineValue(otherValue, times.OtherDate, times.TimeRate, Settings.TimeFormat, Settings.Language);
  char tip[kTrayTipSize];
  const std::size_t tipLength =
      FormatTrayTip(tip, Settings.BASE, Settings.Language, thisValue, otherValue);
  // One place is kept for the terminating zero.
  const int wide = WidenClockText(tip, static_cast<int>(tipLength), data.szTip,
                                  static_cast<int>(std::size(data.szTip)) - 1);
  data.szTip[wide > 0 ? wide : 0] = L'\0';
  TipRefreshedAt = GetTickCount();
}

void RefreshTip(HWND window) {
  // The difference of two tick counts is right across their wrap-around.
  if (!TrayShown || GetTickCount() - TipRefreshedAt < kTipRefresh) return;
  NOTIFYICONDATAW data = IconData(window, NIF_TIP);
  FillTip(data);
  NotifyIcon(NIM_MODIFY, &data);
}
}  // namespace

void ShowTrayIcon(HWND window) {
  if (TrayImage.Get() == nullptr) {
    TrayImage.Reset(static_cast<HICON>(LoadImageA(ModuleInstance, kClockIconName, IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0)));
  }
  NOTIFYICONDATAW data = IconData(window, NIF_ICON | NIF_MESSAGE | NIF_TIP);
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = TrayImage.Get();
  FillTip(data);
  TrayShown = NotifyIcon(NIM_ADD, &data) != FALSE;
  if (!TrayShown) return;
  // Version 3 reports the keyboard's menu key on the icon as WM_CONTEXTMENU.
  data.uVersion = NOTIFYICON_VERSION;
  TrayVersioned = NotifyIcon(NIM_SETVERSION, &data) != FALSE;
}

void RemoveTrayIcon(HWND window) {
  if (TrayShown) {
    NOTIFYICONDATAW data = IconData(window, 0);
    NotifyIcon(NIM_DELETE, &data);
    TrayShown = false;
  }
  TrayImage.Reset();
}

TrayRequest OnTrayMessage(HWND window, LPARAM lParam) {
  switch (LOWORD(lParam)) {
    case WM_MOUSEMOVE:
      RefreshTip(window);
      return TrayRequest::None;
    case WM_LBUTTONUP:
      return TrayVersioned ? TrayRequest::None : TrayRequest::BringForward;
    case NIN_SELECT:
    case NIN_KEYSELECT:
      return TrayRequest::BringForward;
    case WM_RBUTTONUP:
      return TrayVersioned ? TrayRequest::None : TrayRequest::Menu;
    case WM_CONTEXTMENU:
      return TrayRequest::Menu;
    default:
      return TrayRequest::None;
  }
}
