#include "clock/layered_window.h"

#include "clock/desktop_look.h"
#include "settings/clock_settings.h"

namespace {
constexpr LONG kLayerBits = WS_EX_LAYERED | WS_EX_TRANSPARENT;

// Whether Ctrl over the clock has taken its clicks back from the desktop below.
bool ClicksTaken = false;

LONG LayerStyle(const LayeredLook& look) {
  LONG bits = 0;
  if (look.Layered) bits |= WS_EX_LAYERED;
  if (look.PassClicks && !ClicksTaken) bits |= WS_EX_TRANSPARENT;
  return bits;
}

// Changes only the two bits of the layer, and only when they differ: each change of the style
// makes the platform rebuild the window's surface.
void SetLayerStyle(HWND window, LONG bits) {
  const LONG style = GetWindowLongA(window, GWL_EXSTYLE);
  const LONG wanted = (style & ~kLayerBits) | bits;
  if (wanted != style) SetWindowLongA(window, GWL_EXSTYLE, wanted);
}
}  // namespace

void ApplyDesktopLook(HWND window) {
  const LayeredLook look = DesktopLook(Settings);
  const bool wasLayered = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  if (!look.PassClicks) ClicksTaken = false;
  SetLayerStyle(window, LayerStyle(look));
  if (look.Layered) {
    const DWORD flags = LWA_ALPHA | (look.KeyOut ? LWA_COLORKEY : 0);
    SetLayeredWindowAttributes(window, look.ColourKey, look.Alpha, flags);
  } else if (wasLayered) {
    // A window that leaves its layer shows nothing until it is drawn again, frame and all.
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME);
  }
}

void TakeClicksBack(HWND window, bool taken) {
  if (Settings.ClickThrough == 0 || taken == ClicksTaken) return;
  ClicksTaken = taken;
  SetLayerStyle(window, LayerStyle(DesktopLook(Settings)));
}
