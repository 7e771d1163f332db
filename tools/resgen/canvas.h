// A true-colour drawing surface for the palette pictures, drawn with integers only, so the
// pictures come out the same to the bit on any machine.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/resgen/font.h"
#include "tools/resgen/image_files.h"

namespace resgen {

// Smooth edges come from 4 x 4 sample points per pixel. Shapes are placed in eighths of a
// pixel, so the sample points of pixel x lie at 8x + 1, 8x + 3, 8x + 5 and 8x + 7.
inline constexpr int kEighths = 8;
inline constexpr int kFullCoverage = 16;

struct Point {
  int x, y;  // in eighths of a pixel
};

class Canvas {
 public:
  Canvas(int width, int height, Rgb ground);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgb At(int x, int y) const;
  // Points outside the canvas are left out, so shapes may run over its edges.
  void Set(int x, int y, Rgb colour);
  // Lays ink over what is there, as much as coverage (0 to kFullCoverage) says.
  void Blend(int x, int y, Rgb ink, int coverage);

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// The ring between two ellipses around one centre: outer semi-axes a and b, ring width w.
void DrawEllipseRing(Canvas& canvas, Rgb ink, Point centre, int a, int b, int w);

// A straight stroke with round ends, halfWidth from the line through a and b.
void DrawStroke(Canvas& canvas, Rgb ink, Point a, Point b, int halfWidth);

// Sets every pixel that comes within reach of the segment to the ground colour, so that a
// stroke drawn afterwards keeps the ground's stars at a distance.
void ClearAroundStroke(Canvas& canvas, Rgb ground, Point a, Point b, int reach);

// A glyph in crisp pixels with its top left corner at pixel (x, y).
void DrawGlyph(Canvas& canvas, const Glyph& glyph, int x, int y, Rgb ink);

// The canvas as a palette picture: the standard colours first, then every other colour in the
// order it first appears, row by row. Throws if the canvas has more than 256 colours.
IndexedPicture ToIndexedPicture(const Canvas& canvas);

// A small pseudo-random generator (xorshift32) for star fields, the same on every machine.
class StarDice {
 public:
  explicit StarDice(std::uint32_t seed);  // any seed but 0
  // A number from 0 to below bound.
  int Below(int bound);

 private:
  std::uint32_t state_;
};

}  // namespace resgen
