/*
 * Turns one arrow stroke into a new box by changing a single field of the copy it was passed,
 * chosen by axis and action.
 */
#include "clock/key_moves.h"

#include <algorithm>
#include <limits>

#include "core/saturating_cast.h"

namespace {
std::int32_t Add(std::int32_t value, std::int32_t delta, std::int32_t smallest) {
  // Summed in 64 bits, so a step past a 32-bit limit cannot overflow before it is narrowed.
  return std::max(SaturatingNarrow<std::int32_t>(std::int64_t{value} + delta), smallest);
}
}  // namespace

WindowBox KeyMove(WindowBox box, ArrowKey key, KeyAction action, bool withCtrl) {
  const std::int32_t step = withCtrl ? kCtrlKeyStep : kKeyStep;
  const bool horizontal = key == ArrowKey::Left || key == ArrowKey::Right;
  const std::int32_t delta = key == ArrowKey::Right || key == ArrowKey::Down ? step : -step;
  constexpr std::int32_t kAnyPlace = std::numeric_limits<std::int32_t>::min();
  if (action == KeyAction::Move) {
    std::int32_t& place = horizontal ? box.Left : box.Top;
    place = Add(place, delta, kAnyPlace);
  } else {
    std::int32_t& size = horizontal ? box.Width : box.Height;
    // The floor of 0 applies after the step: width 4 less a Ctrl step of 10 gives 0, not -6.
    size = Add(size, delta, 0);
  }
  return box;
}
