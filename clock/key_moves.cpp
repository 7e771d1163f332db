#include "clock/key_moves.h"

#include <algorithm>
#include <limits>

#include "core/saturating_cast.h"

namespace {
std::int32_t Add(std::int32_t value, std::int32_t delta, std::int32_t smallest) {
  return std::max(SaturatingNarrow<std::int32_t>(std::int64_t{value} + delta), smallest);
}

// The stroke's value of a place or size, held by the limit it moves toward (at most `limit`
// when it grows, at least `limit` when it shrinks) and never beyond where it started.
std::int32_t Held(std::int32_t start, std::int32_t target, std::int64_t limit) {
  if (target > start) {
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(start, std::min<std::int64_t>(target, limit)));
  }
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(start, std::max<std::int64_t>(target, limit)));
}

// Half a length, truncated toward zero as the start-up rule takes it.
std::int64_t Half(std::int32_t length) {
  return length / 2;
}

// The largest length whose half, from `start`, keeps the middle at or before `edge`.
std::int64_t LongestBefore(std::int64_t edge, std::int32_t start) {
  return 2 * (edge - start) + 1;
}
}  // namespace

WindowBox StrokeTarget(WindowBox box, ArrowKey key, KeyAction action, bool withCtrl) {
  const std::int32_t step = withCtrl ? kCtrlKeyStep : kKeyStep;
  const bool horizontal = key == ArrowKey::Left || key == ArrowKey::Right;
  const std::int32_t delta = key == ArrowKey::Right || key == ArrowKey::Down ? step : -step;
  constexpr std::int32_t kAnyPlace = std::numeric_limits<std::int32_t>::min();
  if (action == KeyAction::Move) {
    std::int32_t& place = horizontal ? box.Left : box.Top;
    place = Add(place, delta, kAnyPlace);
  } else {
    std::int32_t& size = horizontal ? box.Width : box.Height;
    size = Add(size, delta, 0);
  }
  return box;
}

// Every sum is taken in 64 bits; each result lies between the start and the target, so within 32.
WindowBox KeyMove(WindowBox box, ArrowKey key, KeyAction action, bool withCtrl,
                  MonitorArea monitor) {
  const WindowBox target = StrokeTarget(box, key, action, withCtrl);
  WindowBox placed = box;
  if (action == KeyAction::Move) {
    switch (key) {
      case ArrowKey::Left:
        placed.Left = Held(box.Left, target.Left, monitor.Left - Half(box.Width));
        break;
      case ArrowKey::Right:
        placed.Left = Held(box.Left, target.Left, monitor.Right - Half(box.Width));
        break;
      case ArrowKey::Up:
        placed.Top = Held(box.Top, target.Top, monitor.Top);
        break;
      case ArrowKey::Down:
        placed.Top = Held(box.Top, target.Top, monitor.Bottom - Half(box.Height));
        break;
    }
    return placed;
  }
  switch (key) {
    case ArrowKey::Left:
      // A narrower window's middle moves left, toward the monitor's left edge.
      placed.Width =
          Held(box.Width, target.Width,
               std::max<std::int64_t>(2 * (std::int64_t{monitor.Left} - box.Left), kMinimumWidth));
      break;
    case ArrowKey::Right:
      placed.Width = Held(box.Width, target.Width, LongestBefore(monitor.Right, box.Left));
      break;
    case ArrowKey::Up:
      placed.Height = Held(box.Height, target.Height, kMinimumHeight);
      break;
    case ArrowKey::Down:
      placed.Height = Held(box.Height, target.Height, LongestBefore(monitor.Bottom, box.Top));
      break;
  }
  return placed;
}
