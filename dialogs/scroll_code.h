#pragma once
// The scroll codes that a scroll bar sends its parent in the low word of WM_VSCROLL's wParam,
// numbered as the platform numbers them (the dialog skeleton, where every scroll code of a page
// enters, checks each against its SB_ name), so that the pages' step rules can be written and
// tested without the platform.
#include <cstdint>

enum class ScrollCode : std::uint16_t {
  LineUp = 0,
  LineDown = 1,
  PageUp = 2,
  PageDown = 3,
  ThumbPosition = 4,
  ThumbTrack = 5,
  Top = 6,
  Bottom = 7,
  EndScroll = 8,
};
