#pragma once
// The clock window placed by keyboard: the arrow keys move it, and with Shift they change its
// size, a pixel a stroke, ten with Ctrl. Right and Down make it larger.
#include <cstdint>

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

// Where one stroke puts the window. Nothing is clamped to the screen: a key move does what a
// drag of the same distance does. The coordinates stop at the 32-bit limits and a size at 0.
WindowBox KeyMove(WindowBox box, ArrowKey key, KeyAction action, bool withCtrl);
