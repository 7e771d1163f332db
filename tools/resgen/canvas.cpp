/*
 * Rasterises ellipse rings, round-ended strokes and glyphs onto a canvas and converts the finished
 * canvas into a palette picture. Rings and strokes go through Cover, which counts how many of a
 * pixel's 16 sample points a shape accepts and passes the count to a paint callback. Glyphs skip
 * the sampling and set whole pixels. Drawing works on whatever the canvas holds at that moment, so
 * the order of calls shows in the result: clearing around a stroke has to come before the stroke
 * itself.
 */
#include "tools/resgen/canvas.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace resgen {
namespace {

constexpr int kSamplesPerAxis = 4;

// Both factors are widened before they are multiplied. Index(0, height, width) is one past the
// last pixel and so serves as the pixel count.
std::size_t Index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

// Weighted mean, rounded by adding half the divisor: ground 255, ink 0 and coverage 4 give (255 *
// 12 + 8) / 16 = 191. Coverage 0 returns the ground and 16 the ink, both exactly.
std::uint8_t Mix(std::uint8_t ground, std::uint8_t ink, int coverage) {
  return static_cast<std::uint8_t>(
      (ground * (kFullCoverage - coverage) + ink * coverage + kFullCoverage / 2) / kFullCoverage);
}

// Rounds towards minus infinity, where plain division would round towards 0: -1 gives (-1 - 7) / 8
// = -1, not pixel 0, and -9 gives -2.
int FloorPixel(int eighths) {
  return (eighths >= 0 ? eighths : eighths - kEighths + 1) / kEighths;
}

// Calls paint(x, y, coverage) for every pixel from (left, top) to (right, bottom) inclusive
// with the number of its sample points that inside(X, Y) accepts; X and Y are in eighths.
template <typename Inside, typename Paint>
void Cover(const Canvas& canvas, int left, int top, int right, int bottom, Inside inside,
           Paint paint) {
  // A box wholly off the canvas ends up with left > right or top > bottom, and the loops do not
  // run.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, canvas.Width() - 1);
  bottom = std::min(bottom, canvas.Height() - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      int coverage = 0;
      for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
          if (inside(x * kEighths + 2 * sx + 1, y * kEighths + 2 * sy + 1)) ++coverage;
        }
      }
      // Pixels with coverage 0 are passed on too, so paint has to cope with them.
      paint(x, y, coverage);
    }
  }
}

// Whether a sample point lies within reach of the segment from a to b, all in eighths.
class NearSegment {
 public:
  NearSegment(Point a, Point b, int reach)
      : a_(a),
        b_(b),
        dx_(b.x - a.x),
        dy_(b.y - a.y),
        length2_(dx_ * dx_ + dy_ * dy_),
        reach2_(static_cast<long long>(reach) * reach) {}

  // The dot product `along` tells which part of the segment is nearest: a, b or the line between.
  // With a = (0, 0), b = (80, 0) and reach 8, the sample (41, 7) has along 3280 of 6400 and cross
  // -560; 313600 <= 64 * 6400, so it is inside.
  bool operator()(int x, int y) const {
    const long long px = x - a_.x, py = y - a_.y;
    const long long along = px * dx_ + py * dy_;
    // A segment of no length is a disc around a.
    if (length2_ == 0 || along <= 0) return px * px + py * py <= reach2_;
    if (along >= length2_) {
      const long long qx = x - b_.x, qy = y - b_.y;
      return qx * qx + qy * qy <= reach2_;
    }
    // The distance to the line is |cross| / length; a few hundred pixels keep the squares far
    // inside 64 bits.
    const long long cross = px * dy_ - py * dx_;
    return cross * cross <= reach2_ * length2_;
  }

 private:
  Point a_, b_;
  // length2_ is initialised from dx_ and dy_, so it must stay declared after them.
  long long dx_, dy_, length2_, reach2_;
};

template <typename Paint>
void CoverSegment(const Canvas& canvas, Point a, Point b, int reach, Paint paint) {
  // The box is widened by reach on all sides, which makes room for the round ends.
  Cover(canvas, FloorPixel(std::min(a.x, b.x) - reach), FloorPixel(std::min(a.y, b.y) - reach),
        FloorPixel(std::max(a.x, b.x) + reach), FloorPixel(std::max(a.y, b.y) + reach),
        NearSegment(a, b, reach), paint);
}

}  // namespace

Canvas::Canvas(int width, int height, Rgb ground)
    : width_(width), height_(height), pixels_(Index(0, height, width), ground) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size");
}

Rgb Canvas::At(int x, int y) const {
  if (!Contains(x, y)) throw std::out_of_range("pixel outside the canvas");
  return pixels_[Index(x, y, width_)];
}

void Canvas::Set(int x, int y, Rgb colour) {
  if (Contains(x, y)) pixels_[Index(x, y, width_)] = colour;
}

// Repeated blends compound: black laid twice at coverage 8 over 255 leaves 128, then 64, not 0.
void Canvas::Blend(int x, int y, Rgb ink, int coverage) {
  if (!Contains(x, y) || coverage <= 0) return;
  Rgb& p = pixels_[Index(x, y, width_)];
  p = {Mix(p.r, ink.r, coverage), Mix(p.g, ink.g, coverage), Mix(p.b, ink.b, coverage)};
}

void DrawEllipseRing(Canvas& canvas, Rgb ink, Point centre, int a, int b, int w) {
  // (X/a)^2 + (Y/b)^2 <= 1 as X^2 b^2 + Y^2 a^2 <= a^2 b^2; below 2^52 for pictures of up
  // to a thousand pixels a side, inside 64 bits.
  const auto within = [&](long long x, long long y, long long sa, long long sb) {
    return x * x * sb * sb + y * y * sa * sa <= sa * sa * sb * sb;
  };
  Cover(
      canvas, FloorPixel(centre.x - a), FloorPixel(centre.y - b), FloorPixel(centre.x + a),
      FloorPixel(centre.y + b),
      [&](int x, int y) {
        const long long dx = x - centre.x, dy = y - centre.y;
        // In the outer ellipse but not in the inner one. Keep w below both semi-axes: squaring
        // drops the sign, so a negative inner axis would act like a positive one.
        return within(dx, dy, a, b) && !within(dx, dy, a - w, b - w);
      },
      [&](int x, int y, int coverage) { canvas.Blend(x, y, ink, coverage); });
}

void DrawStroke(Canvas& canvas, Rgb ink, Point a, Point b, int halfWidth) {
  CoverSegment(canvas, a, b, halfWidth,
               [&](int x, int y, int coverage) { canvas.Blend(x, y, ink, coverage); });
}

void ClearAroundStroke(Canvas& canvas, Rgb ground, Point a, Point b, int reach) {
  CoverSegment(canvas, a, b, reach, [&](int x, int y, int coverage) {
    // One sample within reach clears the whole pixel; blending by coverage would leave traces of
    // the old picture along the edge.
    if (coverage > 0) canvas.Set(x, y, ground);
  });
}

void DrawGlyph(Canvas& canvas, const Glyph& glyph, int x, int y, Rgb ink) {
  for (int row = 0; row < glyph.Height(); ++row) {
    for (int column = 0; column < glyph.Width(); ++column) {
      if (glyph.Ink(column, row)) canvas.Set(x + column, y + row, ink);
    }
  }
}

IndexedPicture ToIndexedPicture(const Canvas& canvas) {
  IndexedPicture picture{
      canvas.Width(), canvas.Height(), {kStandardPalette.begin(), kStandardPalette.end()}, {}};
  picture.pixels.reserve(Index(0, canvas.Height(), canvas.Width()));
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Rgb colour = canvas.At(x, y);
      auto found = std::find(picture.palette.begin(), picture.palette.end(), colour);
      if (found == picture.palette.end()) {
        // Checked before the insertion, so the highest index is 255 and fits the byte stored
        // below.
        if (picture.palette.size() == 256) throw std::length_error("more than 256 colours");
        // Inserting may move the palette's storage, so the iterator is taken anew from insert.
        found = picture.palette.insert(picture.palette.end(), colour);
      }
      picture.pixels.push_back(static_cast<std::uint8_t>(found - picture.palette.begin()));
    }
  }
  return picture;
}

StarDice::StarDice(std::uint32_t seed) : state_(seed) {
  if (seed == 0) throw std::invalid_argument("xorshift never leaves 0");
}

// Each call advances the state, so the number and order of calls decide all later results. Seed 1
// steps to 270369, and Below(100) then returns 69.
int StarDice::Below(int bound) {
  if (bound <= 0) throw std::invalid_argument("empty range");
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The remainder is taken unsigned; a state with its top bit set would otherwise give negative
  // numbers.
  return static_cast<int>(state_ % static_cast<std::uint32_t>(bound));
}

}  // namespace resgen
