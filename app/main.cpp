// Entry of the clock: one running copy, the clock window at its remembered place, two refresh
// timers and the message loop.
#include <windows.h>

#include "app/start_up.h"

namespace {
// What the program returns when it cannot make its window at all. The start-up reports
// nothing then: there is no window to own a message, and no settings are saved.
constexpr int kNoWindowExitCode = 1;

int RunMessageLoop() {
  MSG message{};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  if (SurfaceRunningCopy()) return 0;
  const HWND window = OpenClockWindow(instance);
  if (window == nullptr) return kNoWindowExitCode;
  // A timer that cannot be made ends the program before the window shows, without saving.
  if (!StartRefreshTimers(window)) return 0;
  // The icon, and with it SHELL32, before the first paint: under Wine, loading the shell just
  // after that paint disturbed it on the screen (the first label showed shifted in about one
  // start of six on a busy machine); loaded before the window shows, nothing is seen to change.
  ShowStartUpIcon(window);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  return RunMessageLoop();
}
