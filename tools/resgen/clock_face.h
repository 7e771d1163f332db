// The program icon's picture: a clock face with a white dial, a grey rim and red hands at ten
// past ten.
#pragma once

#include <vector>

#include "tools/resgen/image_files.h"

namespace resgen {

// The face drawn smooth into size x size pixels, top row first, transparent around the rim.
std::vector<Rgba> SmoothClockFace(int size);

// The same face in the 16 standard colours, kClear where the smooth one is mostly transparent.
std::vector<std::uint8_t> SixteenColourClockFace(int size);

}  // namespace resgen
