#include "app/start_up.h"

#include "app/main_window.h"
#include "clock/paint_clock.h"
#include "clock/placement.h"
#include "clock/refresh_timers.h"
#include "clock/title_text.h"
#include "core/clock_ticks.h"
#include "settings/clock_settings.h"
#include "settings/settings_store.h"

namespace {
bool StartTimer(HWND window, UINT_PTR id, UINT interval, const char* failureText) {
  if (SetTimer(window, id, interval, nullptr) != 0) return true;
  MessageBoxA(window, failureText, kProgramName, MB_ICONWARNING | MB_OK);
  return false;
}
}  // namespace

bool SurfaceRunningCopy() {
  HWND running = FindWindowA(kClockClassName, nullptr);
  if (running == nullptr) return false;
  HWND popup = GetLastActivePopup(running);
  BringWindowToTop(popup != nullptr ? popup : running);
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
  ClampPlacement(Settings, ScreenWidth, ScreenHeight);
  MainWindow = CreateClockWindow(instance);
  if (MainWindow != nullptr) ApplyWindowModes(MainWindow);
  return MainWindow;
}

bool StartRefreshTimers(HWND window) {
  if (!StartTimer(window, kThisComputerTimer, kThisComputerInterval, "Error SetTimer(1).") ||
      !StartTimer(window, kOtherPartyTimer, kOtherPartyStartInterval, "Error SetTimer(2).")) {
    return false;
  }
  UpdateOtherTimer(window);
  return true;
}
