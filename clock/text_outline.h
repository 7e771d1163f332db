#pragma once
// The outline of the see-through face: a ring of the background's colour round every letter, so
// that the text stays readable over any desktop. Plain rules over the settings; the face's
// painting draws it (clock/outlined_face.h).
#include <cstdint>

#include "settings/clock_settings.h"

// Whether the face is drawn with the outline: only while see-through, since on the face's own
// background the ring would be of the background's colour and change nothing.
bool OutlineShown(const ClockSettings& settings);

// The ring's width round each letter for a text height in pixels: a twelfth of it, rounded, and
// at least one pixel.
int OutlineWidth(std::int32_t textHeight);

// The ring's colour (0x00BBGGRR): BackColor, nudged off the colour key and the two text colours
// as the key itself is nudged off the texts, so that the ring is drawn and never taken for a
// letter.
std::uint32_t OutlineColour(const ClockSettings& settings);
