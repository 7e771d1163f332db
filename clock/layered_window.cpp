#include "clock/layered_window.h"

#include "clock/desktop_look.h"
#include "settings/clock_settings.h"
#include "win32/handle_owners.h"

namespace {
constexpr LONG kLayerBits = WS_EX_LAYERED | WS_EX_TRANSPARENT;

// The timer that follows the pointer while the frame shows for it; its procedure is its own, so
// the window procedure never sees it.
constexpr UINT_PTR kFramePointerTimer = 4;
constexpr UINT kFramePointerInterval = 100;  // ms
// WM_NCPAINT's update region for the whole frame.
constexpr WPARAM kWholeFrame = 1;
// WM_NCACTIVATE's lParam that asks the default processing not to draw the frame.
constexpr LPARAM kNoFrameDrawing = -1;

// Whether Ctrl over the clock has taken its clicks back from the desktop below.
bool ClicksTaken = false;
// Whether the pointer is over the clock, as its messages and then the timer say.
bool PointerOver = false;
// Whether the frame on the screen is the colour key's, as it was painted last.
bool FrameAway = false;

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

bool FrameWanted() {
  return FrameDrawn(Settings, PointerOver, ClicksTaken);
}

// Draws the frame again when what it should show has changed.
void UpdateFrame(HWND window) {
  const bool drawn = !FrameAway;
  if (FrameWanted() == drawn || !IsWindowVisible(window)) return;
  SendMessageA(window, WM_NCPAINT, kWholeFrame, 0);
}

// The pointer has left the window's rectangle, and no move or size of the window holds it.
bool PointerGone(HWND window) {
  POINT pointer{};
  RECT outer{};
  if (!GetCursorPos(&pointer) || !GetWindowRect(window, &outer)) return true;
  return !PtInRect(&outer, pointer) && GetCapture() != window;
}

void CALLBACK FollowPointer(HWND window, UINT, UINT_PTR, DWORD) {
  if (!PointerGone(window)) return;
  KillTimer(window, kFramePointerTimer);
  PointerOver = false;
  UpdateFrame(window);
}

// The frame as four bands round the client area, in window coordinates, filled with the key.
void FillFrame(HWND window, HDC dc, COLORREF key) {
  RECT outer{};
  RECT client{};
  if (!GetWindowRect(window, &outer) || !GetClientRect(window, &client)) return;
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  OffsetRect(&client, -outer.left, -outer.top);
  const LONG width = outer.right - outer.left;
  const LONG height = outer.bottom - outer.top;
  const RECT bands[] = {
      {0, 0, width, client.top},
      {0, client.bottom, width, height},
      {0, client.top, client.left, client.bottom},
      {client.right, client.top, width, client.bottom},
  };
  const SelectedObject brush(dc, GetStockObject(DC_BRUSH));
  const COLORREF before = SetDCBrushColor(dc, key);
  for (const RECT& band : bands) {
    PatBlt(dc, band.left, band.top, band.right - band.left, band.bottom - band.top, PATCOPY);
  }
  SetDCBrushColor(dc, before);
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
  UpdateFrame(window);
}

void TakeClicksBack(HWND window, bool taken) {
  if (Settings.ClickThrough == 0 || taken == ClicksTaken) return;
  ClicksTaken = taken;
  SetLayerStyle(window, LayerStyle(DesktopLook(Settings)));
  UpdateFrame(window);
}

void NotePointerOver(HWND window) {
  if (PointerOver) return;
  PointerOver = true;
  SetTimer(window, kFramePointerTimer, kFramePointerInterval, FollowPointer);
  UpdateFrame(window);
}

bool PaintFrameAway(HWND window) {
  FrameAway = !FrameWanted();
  if (!FrameAway) return false;
  const WindowContext dc(window, WindowArea::Whole);
  if (dc.Get() != nullptr) FillFrame(window, dc.Get(), FaceBackground(Settings));
  return true;
}

LRESULT AnswerFrameActivation(HWND window, WPARAM wParam, LPARAM lParam) {
  if (FrameWanted()) return DefWindowProcA(window, WM_NCACTIVATE, wParam, lParam);
  const LRESULT result = DefWindowProcA(window, WM_NCACTIVATE, wParam, kNoFrameDrawing);
  PaintFrameAway(window);
  return result;
}
