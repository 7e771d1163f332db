#include "clock/clock_window.h"

#include <algorithm>
#include <utility>

#include "clock/desktop_look.h"
#include "clock/layered_window.h"
#include "clock/title_text.h"
#include "core/saturating_cast.h"
#include "settings/clock_settings.h"
#include "win32/handle_owners.h"

HWND MainWindow = nullptr;
HINSTANCE ModuleInstance = nullptr;
std::int32_t ScreenWidth = 0;
std::int32_t ScreenHeight = 0;

namespace {
// The far edge of a stored span, within 32 bits and at least one pixel from its start: a stored
// size may be anything, and an empty rectangle lies on no monitor.
LONG SpanEnd(std::int32_t start, std::int32_t length) {
  return SaturatingNarrow<LONG>(std::int64_t{start} + std::max(length, std::int32_t{1}));
}

// The class background brush made from BackColor. The class only refers to it; this owner
// deletes it once a new one has replaced it. (The system would delete it on UnregisterClass,
// which the program never calls.)
BrushObject BackgroundBrush;
}  // namespace

MonitorArea MonitorOfClock() {
  return MonitorOfPlace(Settings.XPosi, Settings.YPosi, Settings.XSize, Settings.YSize);
}

MonitorArea MonitorOfPlace(std::int32_t left, std::int32_t top, std::int32_t width,
                           std::int32_t height) {
  const RECT stored{left, top, SpanEnd(left, width), SpanEnd(top, height)};
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(MonitorFromRect(&stored, MONITOR_DEFAULTTONEAREST), &info)) {
    return PrimaryScreen(ScreenWidth, ScreenHeight);
  }
  return {info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
}

void UpdateTitle(HWND window) {
  char title[kTitleTextSize];
  FormatTitle(title, Settings.Speed);
  SetWindowTextA(window, title);
}

void ApplyBackColor(HWND window) {
  // While see-through the face is filled with the colour key, which the layer leaves out.
  ApplyDesktopLook(window);
  BrushObject brush(CreateSolidBrush(FaceBackground(Settings)));
  if (brush.Get() == nullptr) return;
  SetClassLongPtrA(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush.Get()));
  // The class no longer refers to the previous brush, so it can go.
  BackgroundBrush = std::move(brush);
}
