#include "app/window_modes.h"

#include "app/click_gate.h"
#include "clock/clock_window.h"
#include "settings/clock_settings.h"

namespace {
// SetWindowPos that changes only the stacking and applies a new style to the frame.
constexpr UINT kRestackFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED;  // 0x0023

HWND StackingFor(std::uint16_t topWindow) {
  return topWindow != 0 ? HWND_TOPMOST : HWND_NOTOPMOST;
}

// The style takes effect with the next SetWindowPos that changes the frame.
void SetModeStyle(HWND window) {
  SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(ClockWindowStyle(Settings.NonTitle)));
}
}  // namespace

DWORD ClockWindowStyle(std::uint16_t nonTitle) {
  return nonTitle != 0 ? kCaptionlessStyle : kTitledStyle;
}

void ApplyStacking(HWND window) {
  SetWindowPos(window, StackingFor(Settings.TopWindow), 0, 0, 0, 0, kRestackFlags);
}

// The new style takes effect with the stacking's SetWindowPos, which changes the frame.
void ApplyWindowModes(HWND window) {
  SetModeStyle(window);
  ApplyStacking(window);
  UpdateClickGate(window);
}

void ApplyFrameMode(HWND window) {
  SetModeStyle(window);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kRestackFlags);
  // The style value lacks WS_VISIBLE.
  ShowWindow(window, SW_SHOW);
}
