#pragma once
// Stored colours are 0x00BBGGRR. The top byte has a meaning of its own to GDI (palette index,
// or an invalid colour), so a hand-edited value with high bits set is drawn by its low three
// bytes alone.
#include <cstdint>

constexpr std::uint32_t kColourMask = 0x00FFFFFF;

constexpr std::uint32_t ClockColour(std::uint32_t stored) {
  return stored & kColourMask;
}
