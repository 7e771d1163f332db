#include "clock/placement.h"

#include "core/saturating_cast.h"

namespace {
// The monitor's left and top edges, inset by the margin.
void KeepLeftAndTop(ClockSettings& settings, const MonitorArea& monitor) {
  if (SpanMiddle(settings.XPosi, settings.XSize) < monitor.Left) {
    settings.XPosi = SaturatingNarrow<std::int32_t>(std::int64_t{monitor.Left} + kScreenMargin);
  }
  if (settings.YPosi < monitor.Top) {
    settings.YPosi = SaturatingNarrow<std::int32_t>(std::int64_t{monitor.Top} + kScreenMargin);
  }
}
}  // namespace

void ClampPlacement(ClockSettings& settings, MonitorArea monitor) {
  KeepLeftAndTop(settings, monitor);
  if (SpanMiddle(settings.XPosi, settings.XSize) > monitor.Right) {
    settings.XPosi = SaturatingNarrow<std::int32_t>(std::int64_t{monitor.Right} - settings.XSize -
                                                    kScreenMargin);
  }
  if (SpanMiddle(settings.YPosi, settings.YSize) > monitor.Bottom) {
    settings.YPosi = SaturatingNarrow<std::int32_t>(std::int64_t{monitor.Bottom} - settings.YSize -
                                                    kScreenMargin);
  }
  // A window more than twice as wide or as tall as the monitor would be pushed by the two rules
  // above past the left or top edge again; its left and top edges stay at the margin instead,
  // though its middle then lies beyond the monitor.
  KeepLeftAndTop(settings, monitor);
  if (settings.XSize < kMinimumWidth) settings.XSize = kMinimumWidth;
  if (settings.YSize < kMinimumHeight) settings.YSize = kMinimumHeight;
}
