#include "tools/resgen/clock_face.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace resgen {
namespace {

struct Colour {
  double r, g, b, a;
};

constexpr Colour kRim{0.50, 0.50, 0.52, 1.0};
constexpr Colour kDial{1.0, 1.0, 1.0, 1.0};
constexpr Colour kHand{0.86, 0.08, 0.08, 1.0};
constexpr Colour kMark{0.25, 0.25, 0.25, 1.0};
constexpr Colour kNothing{0.0, 0.0, 0.0, 0.0};
constexpr int kSamples = 4;  // per pixel and axis

// Unit vectors from the centre, y down. Written out rather than taken from sin and cos, whose
// last bits depend on which variant the C library picks for the processor.
struct Direction {
  double x, y;
};
const double kHalfRootThree = std::sqrt(3.0) / 2;  // sqrt is exact to the last bit everywhere
const Direction kTenOClock{-kHalfRootThree, -0.5};
const Direction kTwoOClock{kHalfRootThree, -0.5};
constexpr std::array<Direction, 4> kMarks{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Colour of one point of the face; coordinates in units of the radius, centre at 0, y down.
Colour FacePoint(double x, double y, double pixel) {
  const double r = std::hypot(x, y);
  if (r > 1.0) return kNothing;
  const double rimWidth = std::fmax(0.16, 1.6 * pixel);
  if (r > 1.0 - rimWidth) return kRim;
  const auto hand = [&](Direction to, double length, double width) {
    return DistanceToSegment(x, y, 0.0, 0.0, to.x * length, to.y * length) <= width / 2;
  };
  const double handWidth = std::fmax(0.12, 1.2 * pixel);
  if (hand(kTenOClock, 0.48, handWidth * 1.2)) return kHand;
  if (hand(kTwoOClock, 0.72, handWidth)) return kHand;
  if (r < handWidth) return kHand;
  for (const Direction& mark : kMarks) {
    if (DistanceToSegment(x, y, mark.x * 0.66, mark.y * 0.66, mark.x * 0.80, mark.y * 0.80) <=
        pixel * 0.6) {
      return kMark;
    }
  }
  return kDial;
}

std::size_t Index(int x, int y, int size) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x);
}

int SquaredDistance(const Rgb& a, const Rgb& b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// The nearest standard colour; of two as near, the one earlier in the palette.
std::uint8_t NearestStandardColour(const Rgb& colour) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < kStandardPalette.size(); ++i) {
    if (SquaredDistance(colour, kStandardPalette[i]) <
        SquaredDistance(colour, kStandardPalette[best])) {
      best = i;
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace

std::vector<Rgba> SmoothClockFace(int size) {
  std::vector<Rgba> pixels(Index(0, size, size));
  const double half = size / 2.0;
  const double pixel = 1.0 / half;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      Colour sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = (column + (sx + 0.5) / kSamples - half) / half;
          const double y = (row + (sy + 0.5) / kSamples - half) / half;
          const Colour c = FacePoint(x, y, pixel);
          sum.r += c.r * c.a;
          sum.g += c.g * c.a;
          sum.b += c.b * c.a;
          sum.a += c.a;
        }
      }
      const double alpha = sum.a / (kSamples * kSamples);
      // Colours are kept straight, not premultiplied, as icon loaders expect.
      const auto channel = [&](double premultiplied) {
        return static_cast<std::uint8_t>(
            alpha > 0 ? std::lround(std::fmin(1.0, premultiplied / sum.a) * 255.0) : 0);
      };
      pixels[Index(column, row, size)] = {channel(sum.r), channel(sum.g), channel(sum.b),
                                          static_cast<std::uint8_t>(std::lround(alpha * 255.0))};
    }
  }
  return pixels;
}

std::vector<std::uint8_t> SixteenColourClockFace(int size) {
  const std::vector<Rgba> smooth = SmoothClockFace(size);
  std::vector<std::uint8_t> pixels(smooth.size());
  for (std::size_t i = 0; i < smooth.size(); ++i) {
    const Rgba& p = smooth[i];
    pixels[i] = p.a < 128 ? kClear : NearestStandardColour({p.r, p.g, p.b});
  }
  return pixels;
}

}  // namespace resgen
