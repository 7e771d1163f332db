/*
 * Settles, from settings and text height alone, whether the face has a ring, its width and its
 * colour.
 */
#include "clock/text_outline.h"

#include "clock/clock_colour.h"
#include "clock/desktop_look.h"

namespace {
constexpr std::int32_t kHeightPerWidth = 12;
constexpr int kLeastWidth = 1;
}  // namespace

bool OutlineShown(const ClockSettings& settings) {
  return settings.SeeThrough != 0 && settings.Outline != 0;
}

int OutlineWidth(std::int32_t textHeight) {
  // A height of 0 (the platform's default font) or below has the least ring.
  if (textHeight <= 0) return kLeastWidth;
  // Rounding by the remainder, without adding 6 first, cannot overflow: 17 gives 1, 18 gives 2.
  const std::int32_t width =
      textHeight / kHeightPerWidth + (textHeight % kHeightPerWidth >= kHeightPerWidth / 2 ? 1 : 0);
  // Heights 1 to 5 round to 0 and are raised here.
  return width > kLeastWidth ? width : kLeastWidth;
}

std::uint32_t OutlineColour(const ClockSettings& settings) {
  // Text colours go through ClockColour, as when the letters are drawn.
  return NudgedApart(ClockColour(settings.BackColor),
                     {FaceBackground(settings), ClockColour(settings.FontColor0),
                      ClockColour(settings.FontColor1)});
}
