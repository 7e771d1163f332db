#include "clock/placement.h"

#include "core/saturating_cast.h"

void ClampPlacement(ClockSettings& settings, std::int32_t screenWidth, std::int32_t screenHeight) {
  if (SpanMiddle(settings.XPosi, settings.XSize) < 0) settings.XPosi = kScreenMargin;
  if (settings.YPosi < 0) settings.YPosi = kScreenMargin;
  if (SpanMiddle(settings.XPosi, settings.XSize) > screenWidth) {
    settings.XPosi =
        SaturatingNarrow<std::int32_t>(std::int64_t{screenWidth} - settings.XSize - kScreenMargin);
  }
  if (SpanMiddle(settings.YPosi, settings.YSize) > screenHeight) {
    settings.YPosi =
        SaturatingNarrow<std::int32_t>(std::int64_t{screenHeight} - settings.YSize - kScreenMargin);
  }
  // A window more than twice as wide or as tall as the screen would be pushed by the two rules
  // above past the left or top edge again; its left and top edges stay at the margin instead,
  // though its middle then lies beyond the screen.
  if (SpanMiddle(settings.XPosi, settings.XSize) < 0) settings.XPosi = kScreenMargin;
  if (settings.YPosi < 0) settings.YPosi = kScreenMargin;
  if (settings.XSize < kMinimumWidth) settings.XSize = kMinimumWidth;
  if (settings.YSize < kMinimumHeight) settings.YSize = kMinimumHeight;
}
