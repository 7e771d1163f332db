#include "clock/placement.h"

#include "core/saturating_cast.h"

// Each rule takes the place as the rules before it left it, and the sizes as stored. A window
// more than twice as wide or as tall as its monitor is pushed by the right or bottom rule past
// the left or top edge, and stays there: it still covers the whole monitor, and a caption-less
// clock is dragged by its face. Nothing about a second monitor changes that, so the left and
// top rules are not applied again.
void ClampPlacement(ClockSettings& settings, MonitorArea monitor) {
  if (SpanMiddle(settings.XPosi, settings.XSize) < monitor.Left) {
    settings.XPosi = SaturatingNarrow<std::int32_t>(std::int64_t{monitor.Left} + kScreenMargin);
  }
  if (settings.YPosi < monitor.Top) {
    settings.YPosi = SaturatingNarrow<std::int32_t>(std::int64_t{monitor.Top} + kScreenMargin);
  }
  if (SpanMiddle(settings.XPosi, settings.XSize) > monitor.Right) {
    settings.XPosi = SaturatingNarrow<std::int32_t>(std::int64_t{monitor.Right} - settings.XSize -
                                                    kScreenMargin);
  }
  if (SpanMiddle(settings.YPosi, settings.YSize) > monitor.Bottom) {
    settings.YPosi = SaturatingNarrow<std::int32_t>(std::int64_t{monitor.Bottom} - settings.YSize -
                                                    kScreenMargin);
  }
  if (settings.XSize < kMinimumWidth) settings.XSize = kMinimumWidth;
  if (settings.YSize < kMinimumHeight) settings.YSize = kMinimumHeight;
}
