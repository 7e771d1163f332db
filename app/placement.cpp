#include "app/placement.h"

#include <algorithm>
#include <limits>

namespace {
std::int32_t ToInt32(std::int64_t value) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(value, kMin, kMax));
}

std::int64_t Middle(std::int32_t position, std::int32_t size) {
  return std::int64_t{position} + size / 2;
}
}  // namespace

void ClampPlacement(ClockSettings& settings, std::int32_t screenWidth, std::int32_t screenHeight) {
  if (Middle(settings.XPosi, settings.XSize) < 0) settings.XPosi = kScreenMargin;
  if (settings.YPosi < 0) settings.YPosi = kScreenMargin;
  if (Middle(settings.XPosi, settings.XSize) > screenWidth) {
    settings.XPosi = ToInt32(std::int64_t{screenWidth} - settings.XSize - kScreenMargin);
  }
  if (Middle(settings.YPosi, settings.YSize) > screenHeight) {
    settings.YPosi = ToInt32(std::int64_t{screenHeight} - settings.YSize - kScreenMargin);
  }
  // A window more than twice as wide or as tall as the screen would be pushed by the two rules
  // above past the left or top edge again; its left and top edges stay at the margin instead,
  // though its middle then lies beyond the screen.
  if (Middle(settings.XPosi, settings.XSize) < 0) settings.XPosi = kScreenMargin;
  if (settings.YPosi < 0) settings.YPosi = kScreenMargin;
  if (settings.XSize < kMinimumWidth) settings.XSize = kMinimumWidth;
  if (settings.YSize < kMinimumHeight) settings.YSize = kMinimumHeight;
}
