#pragma once
// Pulling the stored window place back onto the monitor that holds it, at start-up.
#include <cstdint>

#include "settings/clock_settings.h"

constexpr std::int32_t kScreenMargin = 3;
constexpr std::int32_t kMinimumWidth = 50;
constexpr std::int32_t kMinimumHeight = 25;

// One monitor's rectangle in screen coordinates, right and bottom exclusive, as the platform
// reports it. The primary monitor's starts at the origin; any other may lie left of it or
// above it, at negative coordinates.
struct MonitorArea {
  std::int32_t Left, Top, Right, Bottom;
};

// The one screen of a single-monitor system: the primary monitor, W x H from the origin.
constexpr MonitorArea PrimaryScreen(std::int32_t width, std::int32_t height) {
  return {0, 0, width, height};
}

// The middle of a window along one axis: its start plus half its length, the half truncated
// toward zero. Taken in 64 bits, so that no stored place or size can overflow it.
constexpr std::int64_t SpanMiddle(std::int32_t start, std::int32_t length) {
  return std::int64_t{start} + length / 2;
}

// Corrects XPosi, YPosi, XSize and YSize of settings in place for the monitor that holds the
// stored window (the one the platform finds nearest to it). A window may hang off the
// monitor's left edge by up to half its width but never off its top; the minimum size is
// enforced after the positions, which therefore use the stored sizes. In order: a middle left
// of the monitor puts the left edge 3 px inside it, a top above it puts the top 3 px inside, a
// middle right of it puts the right edge 3 px inside, a middle below it puts the bottom 3 px
// inside (a window more than twice the monitor's size thus ends past its left or top edge), then
// the size is at least 50 x 25. Defined for every stored value: sums are taken in 64 bits and
// the results kept within 32.
void ClampPlacement(ClockSettings& settings, MonitorArea monitor);

// The rule on the one screen of a single-monitor system.
inline void ClampPlacement(ClockSettings& settings, std::int32_t screenWidth,
                           std::int32_t screenHeight) {
  ClampPlacement(settings, PrimaryScreen(screenWidth, screenHeight));
}
