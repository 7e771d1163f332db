#include "app/start_up.h"

#include "app/main_window.h"
#include "app/tray_icon.h"
#include "app/window_modes.h"
#include "clock/clock_window.h"
#include "clock/paint_clock.h"
#include "clock/placement.h"
#include "clock/refresh_timers.h"
#include "clock/title_text.h"
#include "core/clock_ticks.h"
#include "settings/clock_settings.h"
#include "settings/settings_store.h"

namespace {
// The running copy holds this mutex for its whole run. A copy takes it before it looks for a
// clock window, so two copies started together cannot both find none and both run. It lives in
// the session's own namespace, like the clock window that the search finds.
constexpr const char* kRunningCopyMutex = "Local\\Ostrafen.Zelvane";
// How long a later copy waits for a copy that is starting up to show its window, or for one that
// is ending to let go; then it ends without running.
constexpr DWORD kRunningCopyWait = 10'000;  // ms
constexpr DWORD kRunningCopyPoll = 50;      // ms

bool StartTimer(HWND window, UINT_PTR id, UINT interval, const char* failureText) {
  if (SetTimer(window, id, interval, nullptr) != 0) return true;
  MessageBoxA(window, failureText, kProgramName, MB_ICONWARNING | MB_OK);
  return false;
}

// The running copy's window comes to the front, with its open dialog if it has one.
bool BringRunningCopyForward() {
  HWND running = FindWindowA(kClockClassName, nullptr);
  if (running == nullptr) return false;
  HWND popup = GetLastActivePopup(running);
  BringWindowToTop(popup != nullptr ? popup : running);
  return true;
}
}  // namespace

bool SurfaceRunningCopy() {
  // Held until this process ends, when the system lets go of it for the next copy.
  const HANDLE mutex = CreateMutexA(nullptr, TRUE, kRunningCopyMutex);
  if (mutex == nullptr) return BringRunningCopyForward();
  if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
  for (DWORD waited = 0; waited < kRunningCopyWait; waited += kRunningCopyPoll) {
    if (BringRunningCopyForward()) return true;
    const DWORD taken = WaitForSingleObject(mutex, kRunningCopyPoll);
    // The other copy has ended: this one runs in its place.
    if (taken == WAIT_OBJECT_0 || taken == WAIT_ABANDONED) return false;
  }
  return true;
}

HWND OpenClockWindow(HINSTANCE instance) {
  RegisterClockClass(instance);
  ModuleInstance = instance;
  LoadSettings();
  ResetClockFont();
  InitCycle();
  ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  ClampPlacement(Settings, MonitorOfClock());
  MainWindow = CreateClockWindow(instance);
  if (MainWindow != nullptr) ApplyWindowModes(MainWindow);
  return MainWindow;
}

bool StartRefreshTimers(HWND window) {
  if (!StartTimer(window, kThisComputerTimer, DelayToNextSecond(), "Error SetTimer(1).") ||
      !StartTimer(window, kOtherPartyTimer, kOtherPartyStartInterval, "Error SetTimer(2).")) {
    return false;
  }
  UpdateOtherTimer(window);
  return true;
}

void ShowStartUpIcon(HWND window) {
  if (Settings.TrayIcon == 0) return;
  ShowTrayIcon(window);
  // A shell without a taskbar (Wine's on a bare X display) shows its icons in a window of its
  // own on the desktop, which opens above the clock; the clock just started stays on top.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
