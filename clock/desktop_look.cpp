#include "clock/desktop_look.h"

#include <algorithm>

#include "clock/clock_colour.h"

namespace {
// Flipping the lowest bits of red gives four colours: at least one differs from three others.
constexpr std::uint32_t kKeyVariants[] = {0, 1, 2, 3};
}  // namespace

LayeredLook DesktopLook(const ClockSettings& settings) {
  LayeredLook look;
  look.KeyOut = settings.SeeThrough != 0;
  look.PassClicks = settings.ClickThrough != 0;
  look.ColourKey = FaceBackground(settings);
  look.Alpha = OpacityAlpha(settings.Opacity);
  // Clicks fall through only a layered window.
  look.Layered = look.KeyOut || look.PassClicks || look.Alpha != 255;
  return look;
}

bool FrameDrawn(const ClockSettings& settings, bool pointerOver, bool clicksTaken) {
  if (settings.SeeThrough == 0 || settings.NonTitle == 0) return true;
  return settings.ClickThrough != 0 ? clicksTaken : pointerOver;
}

std::uint32_t FaceBackground(const ClockSettings& settings) {
  const std::uint32_t back = ClockColour(settings.BackColor);
  if (settings.SeeThrough == 0) return back;
  return NudgedApart(back, {ClockColour(settings.FontColor0), ClockColour(settings.FontColor1)});
}

std::uint32_t NudgedApart(std::uint32_t colour, std::initializer_list<std::uint32_t> taken) {
  for (const std::uint32_t variant : kKeyVariants) {
    const std::uint32_t nudged = colour ^ variant;
    if (std::find(taken.begin(), taken.end(), nudged) == taken.end()) return nudged;
  }
  return colour;  // not reached for three taken colours or fewer
}

std::uint8_t OpacityAlpha(std::uint32_t percent) {
  constexpr std::uint32_t kOpaque = 255;
  const std::uint32_t held = std::clamp<std::uint32_t>(percent, kLeastOpacity, kFullOpacity);
  // At most 100 * 255 + 50: no overflow, and the result lies within 102..255.
  return static_cast<std::uint8_t>((held * kOpaque + kFullOpacity / 2) / kFullOpacity);
}

std::uint32_t StepOpacity(std::uint32_t percent, int notches) {
  // In 64 bits: any percent and any count of notches, without overflow.
  const std::int64_t stepped = std::int64_t{percent} + std::int64_t{notches} * kOpacityStep;
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(stepped, kLeastOpacity, kFullOpacity));
}

std::optional<std::uint32_t> OpacityOfItem(unsigned place) {
  if (place >= kOpacityItemCount) return std::nullopt;
  return static_cast<std::uint32_t>(kFullOpacity - static_cast<std::int32_t>(place) * kOpacityStep);
}

std::optional<unsigned> ItemOfOpacity(std::uint32_t percent) {
  for (unsigned place = 0; place < kOpacityItemCount; ++place) {
    if (OpacityOfItem(place) == percent) return place;
  }
  return std::nullopt;
}

WheelTurn TurnWheel(int left, int delta) {
  // A wheel reports a short; held to that range, the sum cannot overflow whatever is passed.
  constexpr int kShortLimit = 32767;
  const int held = std::clamp(left, -(kWheelNotch - 1), kWheelNotch - 1);
  const int turn = std::clamp(delta, -kShortLimit, kShortLimit);
  const bool sameWay = (held >= 0) == (turn >= 0);
  const int turned = (sameWay ? held : 0) + turn;
  return {turned / kWheelNotch, turned % kWheelNotch};
}
