/*
 * Keeps each glyph as rows of text, checks its shape once when the program starts, and hands it
 * out by character as a reference to the one shared object. The glyphs hold vectors and are built
 * during static initialisation, so the lookups must not be called from another source file's
 * static initialisers. The rows are views of string literals, which last as long as the program.
 * Large and small glyphs have separate lookups, and a character without a drawing throws.
 */
#include "tools/resgen/font.h"

#include <stdexcept>

namespace resgen {
namespace {

// Glyph::Width measures the first row alone and Glyph::Ink does not check its indices, so a
// shorter row would be read past its end. The throw comes during static initialisation, where
// nothing can catch it: a ragged drawing stops the program before main.
Glyph Checked(Glyph glyph) {
  for (std::string_view row : glyph.rows) {
    if (row.size() != glyph.rows.front().size()) throw std::logic_error("ragged glyph");
  }
  return glyph;
}

// The crossbar is row 3, which lies 11 - 3 = 8 rows above the baseline, level with the tops of the
// small letters.
const Glyph kT = Checked({{
                              ".##...",
                              ".##...",
                              ".##...",
                              "######",
                              ".##...",
                              ".##...",
                              ".##...",
                              ".##...",
                              ".##...",
                              ".##..#",
                              "..###.",
                          },
                          kCapHeight});

// Eight rows with an ascent of 8 put the last row just above the baseline. Beside an 11-row letter
// on the same baseline, the top starts 3 rows lower. A change to the number of rows needs the same
// change to the ascent, or the letter leaves the line.
const Glyph kV = Checked({{
                              "##....##",
                              "##....##",
                              ".##..##.",
                              ".##..##.",
                              ".##..##.",
                              "..####..",
                              "..####..",
                              "...##...",
                          },
                          kXHeight});

const Glyph kC = Checked({{
                              "..####.",
                              ".##..##",
                              "##.....",
                              "##.....",
                              "##.....",
                              "##.....",
                              ".##..##",
                              "..####.",
                          },
                          kXHeight});

const Glyph kCapitalE = Checked({{
                                     "#######",
                                     "#######",
                                     "##.....",
                                     "##.....",
                                     "##.....",
                                     "######.",
                                     "######.",
                                     "##.....",
                                     "##.....",
                                     "#######",
                                     "#######",
                                 },
                                 kCapHeight});

// Widths differ, from 6 columns for t and 1 to 10 here, so text has to advance by Width() and not
// by a fixed step.
const Glyph kM = Checked({{
                              "####.###..",
                              "##.###.##.",
                              "##..##..##",
                              "##..##..##",
                              "##..##..##",
                              "##..##..##",
                              "##..##..##",
                              "##..##..##",
                          },
                          kXHeight});

const Glyph kOne = Checked({{
                                "..##..",
                                ".###..",
                                "####..",
                                "..##..",
                                "..##..",
                                "..##..",
                                "..##..",
                                "..##..",
                                "..##..",
                                "..##..",
                                "######",
                            },
                            kCapHeight});

// The signs are centred on the middle of the small letters, 4.5 rows above the baseline.
const Glyph kEquals = Checked({{
                                   "########",
                                   "########",
                                   "........",
                                   "........",
                                   "########",
                                   "########",
                               },
                               7});

// Its rows lie 5 and 4 above the baseline, exactly the gap of the equals sign, whose rows run from
// 7 down to 2. Both therefore average 4.5.
const Glyph kMinus = Checked({{
                                  "########",
                                  "########",
                              },
                              5});

// The ascent equals the height, so the glyph stands on whatever baseline it is given. It carries
// no raise or drop of its own; that has to come from where it is drawn.
const Glyph kSmallZero = Checked({{
                                      ".##.",
                                      "#..#",
                                      "#..#",
                                      "#..#",
                                      "#..#",
                                      ".##.",
                                  },
                                  6});

// Drawn in the same 4 x 6 cell and with the same ascent as the small zero, so one can replace the
// other without moving its neighbours.
const Glyph kSmallTwo = Checked({{
                                     ".##.",
                                     "#..#",
                                     "...#",
                                     "..#.",
                                     ".#..",
                                     "####",
                                 },
                                 6});

}  // namespace

// The match is exact, including case: 'E' is found but 'e' throws, as does 'T'. A new character
// needs both a glyph above and a case here.
const Glyph& LargeGlyph(char c) {
  switch (c) {
    case 't':
      return kT;
    case 'v':
      return kV;
    case 'c':
      return kC;
    case 'E':
      return kCapitalE;
    case 'm':
      return kM;
    case '1':
      return kOne;
    case '=':
      return kEquals;
    case '-':
      return kMinus;
    default:
      throw std::invalid_argument("no large glyph");
  }
}

// No character is in both lookups: '1' exists only large, '0' and '2' only small. The caller has
// to pick the right function, since neither falls back on the other.
const Glyph& SmallGlyph(char c) {
  switch (c) {
    case '0':
      return kSmallZero;
    case '2':
      return kSmallTwo;
    default:
      throw std::invalid_argument("no small glyph");
  }
}

}  // namespace resgen
