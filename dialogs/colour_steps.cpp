/*
 * Turns list selections and scroll codes into targets and channel values by arithmetic alone,
 * keeping no state. The results are for the caller to store, except that TargetColour returns a
 * reference through which the settings are written directly.
 */
#include "dialogs/colour_steps.h"

#include <algorithm>

namespace {
constexpr int kPageStep = 16;
// The stop below the top: 255 is not a multiple of the page step.
constexpr std::uint8_t kStopBelowTop = kChannelTop - (kChannelTop % kPageStep);
static_assert(kStopBelowTop == 240);

std::uint8_t WithinChannel(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, int{kChannelTop}));
}
}  // namespace

std::uint32_t& TargetColour(ClockSettings& settings, std::int16_t target) {
  switch (target) {
    case kComputerTimeTarget:
      return settings.FontColor0;
    case kOtherTimeTarget:
      return settings.FontColor1;
    default:
      return settings.BackColor;
  }
}

std::int16_t TargetFromSelection(std::int64_t selection, std::int16_t current) {
  // Checked before narrowing, which would turn 65536 into 0; no selection (LB_ERR, -1) keeps
  // current.
  if (selection < 0 || selection >= static_cast<std::int64_t>(kColourTargetNames.size())) {
    return current;
  }
  return static_cast<std::int16_t>(selection);
}

std::optional<std::uint8_t> ChannelStep(ScrollCode code, std::uint8_t value, std::uint16_t thumb) {
  switch (code) {
    case ScrollCode::LineUp:
      return WithinChannel(value - 1);
    case ScrollCode::LineDown:
      return WithinChannel(value + 1);
    case ScrollCode::PageUp:
      // Plain subtraction would give 239, then 223, missing the stops that paging down from 0
      // visits.
      if (value == kChannelTop) return kStopBelowTop;
      return WithinChannel(value - kPageStep);
    case ScrollCode::PageDown:
      // From 240 the sum is 256, clamped to 255; narrowed unclamped, it would wrap to 0.
      return WithinChannel(value + kPageStep);
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
      return WithinChannel(thumb);
    case ScrollCode::Top:
      return std::uint8_t{0};
    case ScrollCode::Bottom:
      return kChannelTop;
    default:
      return std::nullopt;
  }
}
