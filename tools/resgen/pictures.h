// The pictures of the program's bitmaps and tab icons.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/resgen/image_files.h"

namespace resgen {

// The 8 x 8 skin tile "ZELV" that the dialogs' background repeats: black with three grey stars.
IndexedPicture SkinTile();

// "ABOUT", 56 x 146: a dark strip of stars with E = mc^2 reading upwards.
IndexedPicture AboutPicture();

// "OUTLINE5", 165 x 85: the rate formula t = t0 / sqrt(1 - v^2/c^2) in a green ellipse.
IndexedPicture OutlinePicture();

// The tab icons, 16 x 16 indices into the standard palette (kClear for transparent).
inline constexpr int kTabIconSize = 16;
std::vector<std::uint8_t> GlobeIcon();       // "xthis"
std::vector<std::uint8_t> SpeedIcon();       // "xspeed"
std::vector<std::uint8_t> ColourDotsIcon();  // "xcolor"
std::vector<std::uint8_t> LetterIcon();      // "xfont"

}  // namespace resgen
