#include "clock/clock_window.h"

#include <utility>

#include "clock/clock_colour.h"
#include "win32/handle_owners.h"
#include "clock/title_text.h"
#include "settings/clock_settings.h"

HWND MainWindow = nullptr;
HINSTANCE ModuleInstance = nullptr;
std::int32_t ScreenWidth = 0;
std::int32_t ScreenHeight = 0;

namespace {
// The class background brush made from BackColor. The class only refers to it; this owner
// deletes it once a new one has replaced it. (The system would delete it on UnregisterClass,
// which the program never calls.)
BrushObject BackgroundBrush;
}  // namespace

void UpdateTitle(HWND window) {
  char title[kTitleTextSize];
  FormatTitle(title, Settings.Speed);
  SetWindowTextA(window, title);
}

void ApplyBackColor(HWND window) {
  BrushObject brush(CreateSolidBrush(ClockColour(Settings.BackColor)));
  if (brush.Get() == nullptr) return;
  SetClassLongPtrA(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush.Get()));
  // The class no longer refers to the previous brush, so it can go.
  BackgroundBrush = std::move(brush);
}
