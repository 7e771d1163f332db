// Entry of the clock: one running copy, the clock window at its remembered place, two refresh
// timers and the message loop.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "app/main_window.h"
#include "clock/paint_clock.h"
#include "clock/placement.h"
#include "clock/refresh_timers.h"
#include "clock/title_text.h"
#include "core/clock_ticks.h"
#include "settings/clock_settings.h"
#include "settings/settings_store.h"

namespace {
// What the program returns when it cannot make its window at all. The start-up reports
// nothing then: there is no window to own a message, and no settings are saved.
constexpr int kNoWindowExitCode = 1;

// A running copy comes to the front, with its open dialog if it has one.
bool SurfaceRunningCopy() {
  HWND running = FindWindowA(kClockClassName, nullptr);
  if (running == nullptr) return false;
  HWND popup = GetLastActivePopup(running);
  BringWindowToTop(popup != nullptr ? popup : running);
  return true;
}

// The settings dialog's tab strip and spinners are common controls, whose window classes
// exist once registered.
void RegisterCommonControls() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_TAB_CLASSES | ICC_UPDOWN_CLASS;
  InitCommonControlsEx(&controls);
}

bool StartTimer(HWND window, UINT_PTR id, UINT interval, const char* failureText) {
  if (SetTimer(window, id, interval, nullptr) != 0) return true;
  MessageBoxA(window, failureText, kProgramName, MB_ICONWARNING | MB_OK);
  return false;
}

int RunMessageLoop() {
  MSG message{};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int showCommand) {
  if (SurfaceRunningCopy()) return 0;
  if (previousInstance == nullptr) RegisterClockClass(instance);
  RegisterCommonControls();
  ModuleInstance = instance;
  LoadSettings();
  ResetClockFont();
  InitCycle();
  ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  ClampPlacement(Settings, ScreenWidth, ScreenHeight);

  MainWindow = CreateClockWindow(instance);
  if (MainWindow == nullptr) return kNoWindowExitCode;
  ApplyWindowModes(MainWindow);
  // A timer that cannot be made ends the program before the window shows, without saving.
  if (!StartTimer(MainWindow, kThisComputerTimer, kThisComputerInterval, "Error SetTimer(1).")) {
    return 0;
  }
  if (!StartTimer(MainWindow, kOtherPartyTimer, kOtherPartyStartInterval, "Error SetTimer(2).")) {
    return 0;
  }
  UpdateOtherTimer(MainWindow);
  ShowWindow(MainWindow, showCommand);
  UpdateWindow(MainWindow);
  return RunMessageLoop();
}
