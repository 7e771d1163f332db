#pragma once
// The font page's rules: the size step of its small arrow bar, and which of the families that
// the platform reports go into its list of faces.
#include <cstdint>
#include <optional>
#include <string_view>

#include "dialogs/scroll_code.h"

// The size after a scroll code of the size bar, or none for a code that changes nothing (the
// thumb codes, SB_TOP, SB_BOTTOM, SB_ENDSCROLL). The size is taken as an unsigned 16-bit
// number: up adds one but goes no higher than 32, down takes one away but goes no lower than
// 0. So a negative size from the store (-5, held as 65531) goes up to 32 at once and down
// by one (to -6), as its 16 bits say.
std::optional<std::int16_t> FontSizeStep(ScrollCode code, std::int16_t fontSize);

// What the platform's font enumeration says of one family.
constexpr std::uint32_t kTrueTypeFontType = 4;  // TRUETYPE_FONTTYPE
constexpr std::uint8_t kAnsiCharSet = 0;
constexpr std::uint8_t kShiftJisCharSet = 128;
constexpr std::uint8_t kOemCharSet = 255;

// Whether a family may be listed: a TrueType face of the ANSI, Shift-JIS or OEM character set
// whose name does not begin with "@" (the vertical variant of a CJK face) and fits a face
// name of 31 characters. Whether the list already holds the name, in any letter case, is the
// list's own question.
bool ListsFace(std::uint32_t fontType, std::uint8_t charSet, std::string_view faceName);
