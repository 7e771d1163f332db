// The pictures of the program's bitmaps.
#pragma once

#include "tools/resgen/image_files.h"

namespace resgen {

// The 8 x 8 skin tile "ZELV" that the dialogs' background repeats: black with three grey stars.
IndexedPicture SkinTile();

// "ABOUT", 56 x 146: a dark strip of stars with E = mc^2 reading upwards.
IndexedPicture AboutPicture();

// "OUTLINE5", 165 x 85: the rate formula t = t0 / sqrt(1 - v^2/c^2) in a green ellipse.
IndexedPicture OutlinePicture();

}  // namespace resgen
