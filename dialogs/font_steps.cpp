/*
 * Steps the font size by a scroll code and decides which enumerated families enter the face list,
 * working on plain values without window calls.
 */
#include "dialogs/font_steps.h"

#include <algorithm>

#include "clock/clock_layout.h"
#include "settings/clock_settings.h"

std::optional<std::int16_t> FontSizeStep(ScrollCode code, std::int16_t fontSize) {
  const int size = static_cast<std::uint16_t>(fontSize);  // 0..65535
  int stepped = size;
  switch (code) {
    case ScrollCode::LineUp:
    case ScrollCode::PageUp:
      stepped = std::min<int>(size + 1, kLargestFontSize);
      break;
    case ScrollCode::LineDown:
    case ScrollCode::PageDown:
      // The subtraction is done in int, so size 0 gives -1 and is held at 0 instead of wrapping to
      // 65535.
      stepped = std::max(size - 1, 0);
      break;
    default:
      return std::nullopt;
  }
  // Back into the 16-bit field, 32768..65535 as the negative sizes they are there.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(stepped));
}

bool ListsFace(std::uint32_t fontType, std::uint8_t charSet, std::string_view faceName) {
  if ((fontType & kTrueTypeFontType) == 0) return false;
  if (charSet != kAnsiCharSet && charSet != kShiftJisCharSet && charSet != kOemCharSet) {
    return false;
  }
  if (!faceName.empty() && faceName.front() == '@') return false;
  // Strictly less, because EnumFontProc copies the name into kFontNameSize zeroed bytes and needs
  // the last one as terminator.
  return faceName.size() < kFontNameSize;
}
