// The hand-made bitmap font of the formulas in the About box and on the base page: just the
// characters those two formulas need.
#pragma once

#include <string_view>
#include <vector>

namespace resgen {

// Rows from the top, '#' for ink; every row as long as the first.
struct Glyph {
  std::vector<std::string_view> rows;
  // How far the glyph's top lies above the baseline; the baseline is the row below the last
  // row of a letter that sits on it.
  int ascent = 0;

  int Width() const { return static_cast<int>(rows.front().size()); }
  int Height() const { return static_cast<int>(rows.size()); }
  bool Ink(int x, int y) const {
    return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
  }
};

// Capitals, digits and letters with ascenders stand kCapHeight rows tall, small letters
// kXHeight rows.
inline constexpr int kCapHeight = 11;
inline constexpr int kXHeight = 8;

// Letters, digits and signs in bold two-pixel strokes: t v c E m 1 = and the minus sign '-'.
const Glyph& LargeGlyph(char c);

// Superscripts and subscripts in one-pixel strokes: 0 and 2.
const Glyph& SmallGlyph(char c);

}  // namespace resgen
