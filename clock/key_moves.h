#pragma once
// The clock window placed by keyboard: the arrow keys move it, and with Shift they change its
// size, a pixel a stroke, ten with Ctrl. Right and Down make it larger.
#include <cstdint>

#include "clock/placement.h"

enum class ArrowKey { Left, Right, Up, Down };

enum class KeyAction { Move, Size };  // the arrow alone, or with Shift

constexpr std::int32_t kKeyStep = 1;
constexpr std::int32_t kCtrlKeyStep = 10;

// The window's outer rectangle as a place and a size.
struct WindowBox {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Width;
  std::int32_t Height;
  bool operator==(const WindowBox&) const = default;
};

// Where one stroke would put the window with nothing to hold it: its whole step. The
// coordinates stop at the 32-bit limits and a size at 0.
WindowBox StrokeTarget(WindowBox box, ArrowKey key, KeyAction action, bool withCtrl);

// Where one stroke puts the window: as far as its step goes, but never past the edge of
// `monitor`, the monitor that holds the stroke's target, at which the start-up rule
// (clock/placement.h) would pull it back. A move toward an edge stops where the window's middle
// meets the left, right or bottom edge, or its top meets the top edge; a size stops where the
// middle meets the right or bottom edge, or at the least size, 50 x 25. Within that a key move
// does what a drag of the same distance does: the window may hang off its monitor by up to half
// its width or height. A stroke never moves a window that stands past such an edge further
// out; toward its monitor it goes its whole step. Between two monitors side by side the target
// of a move across the seam lies on the next one, whose own edges then hold it. Only the edge
// that a stroke moves toward holds it: a move down from a monitor above onto the one below may
// leave the top a little above the lower monitor's for a few strokes.
WindowBox KeyMove(WindowBox box, ArrowKey key, KeyAction action, bool withCtrl,
                  MonitorArea monitor);
