#include "dialogs/font_steps.h"

#include <algorithm>

#include "clock/clock_layout.h"
#include "settings/clock_settings.h"

std::optional<std::int16_t> FontSizeStep(ScrollCode code, std::int16_t fontSize) {
  const int drawn = std::clamp<int>(fontSize, 0, kLargestFontSize);
  switch (code) {
    case ScrollCode::LineUp:
    case ScrollCode::PageUp:
      return static_cast<std::int16_t>(std::min<int>(drawn + 1, kLargestFontSize));
    case ScrollCode::LineDown:
    case ScrollCode::PageDown:
      return static_cast<std::int16_t>(std::max(drawn - 1, 0));
    default:
      return std::nullopt;
  }
}

bool ListsFace(std::uint32_t fontType, std::uint8_t charSet, std::string_view faceName) {
  if ((fontType & kTrueTypeFontType) == 0) return false;
  if (charSet != kAnsiCharSet && charSet != kShiftJisCharSet && charSet != kOemCharSet) {
    return false;
  }
  if (!faceName.empty() && faceName.front() == '@') return false;
  return faceName.size() < kFontNameSize;
}
