// Writes the program icon: a clock face with a white dial, a grey rim and red hands at ten past
// ten, as 16x16 and 32x32 images (32-bit with alpha, plus the 1-bit mask) in one .ico file.
// Usage: icongen OUTPUT.ico
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {
struct Rgba {
  double r, g, b, a;
};

constexpr Rgba kRim{0.50, 0.50, 0.52, 1.0};
constexpr Rgba kDial{1.0, 1.0, 1.0, 1.0};
constexpr Rgba kHand{0.86, 0.08, 0.08, 1.0};
constexpr Rgba kMark{0.25, 0.25, 0.25, 1.0};
constexpr Rgba kClear{0.0, 0.0, 0.0, 0.0};
constexpr int kSamples = 4;  // per pixel and axis

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Colour of one point of the face; coordinates in units of the radius, centre at 0, y down.
Rgba FacePoint(double x, double y, double pixel) {
  const double r = std::hypot(x, y);
  if (r > 1.0) return kClear;
  const double rimWidth = std::fmax(0.16, 1.6 * pixel);
  if (r > 1.0 - rimWidth) return kRim;
  const double pi = std::numbers::pi;
  // Hands: hour at ten o'clock, minute at two; angles from twelve, clockwise.
  const auto hand = [&](double angle, double length, double width) {
    const double ex = std::sin(angle) * length, ey = -std::cos(angle) * length;
    return DistanceToSegment(x, y, 0.0, 0.0, ex, ey) <= width / 2;
  };
  const double handWidth = std::fmax(0.12, 1.2 * pixel);
  if (hand(10.0 / 12.0 * 2 * pi, 0.48, handWidth * 1.2)) return kHand;
  if (hand(2.0 / 12.0 * 2 * pi, 0.72, handWidth)) return kHand;
  if (r < handWidth) return kHand;
  // Marks at twelve, three, six and nine.
  for (int i = 0; i < 4; ++i) {
    const double angle = i * pi / 2;
    const double sx = std::sin(angle), sy = -std::cos(angle);
    if (DistanceToSegment(x, y, sx * 0.66, sy * 0.66, sx * 0.80, sy * 0.80) <= pixel * 0.6)
      return kMark;
  }
  return kDial;
}

// Bottom-up BGRA rows.
std::vector<std::uint8_t> RenderPixels(int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
  const double half = size / 2.0;
  const double pixel = 1.0 / half;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      Rgba sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = (column + (sx + 0.5) / kSamples - half) / half;
          const double y = (row + (sy + 0.5) / kSamples - half) / half;
          const Rgba c = FacePoint(x, y, pixel);
          sum.r += c.r * c.a;
          sum.g += c.g * c.a;
          sum.b += c.b * c.a;
          sum.a += c.a;
        }
      }
      const double n = kSamples * kSamples;
      const double alpha = sum.a / n;
      const auto channel = [&](double premultiplied) {
        return static_cast<std::uint8_t>(
            alpha > 0 ? std::lround(std::fmin(1.0, premultiplied / sum.a) * 255.0) : 0);
      };
      const std::size_t at = static_cast<std::size_t>(((size - 1 - row) * size + column) * 4);
      pixels[at + 0] = channel(sum.b);
      pixels[at + 1] = channel(sum.g);
      pixels[at + 2] = channel(sum.r);
      pixels[at + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0));
    }
  }
  return pixels;
}

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// One icon image: BITMAPINFOHEADER of double height, the colour rows, then the mask rows
// (1 bit per pixel, set where the image is transparent, rows padded to 32 bits).
std::vector<std::uint8_t> IconImage(int size) {
  const std::vector<std::uint8_t> pixels = RenderPixels(size);
  const int maskStride = ((size + 31) / 32) * 4;
  std::vector<std::uint8_t> out;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(size));
  Put32(out, static_cast<std::uint32_t>(size * 2));
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // BI_RGB
  Put32(out, static_cast<std::uint32_t>(size * size * 4 + maskStride * size));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  out.insert(out.end(), pixels.begin(), pixels.end());
  for (int row = 0; row < size; ++row) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(maskStride), 0);
    for (int column = 0; column < size; ++column) {
      const std::size_t at = static_cast<std::size_t>((row * size + column) * 4);
      if (pixels[at + 3] < 128) mask[static_cast<std::size_t>(column / 8)] |= 0x80 >> (column % 8);
    }
    out.insert(out.end(), mask.begin(), mask.end());
  }
  return out;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icongen OUTPUT.ico\n");
    return 2;
  }
  constexpr std::array<int, 2> kSizes{16, 32};
  std::vector<std::vector<std::uint8_t>> images;
  for (int size : kSizes) images.push_back(IconImage(size));

  std::vector<std::uint8_t> file;
  Put16(file, 0);  // reserved
  Put16(file, 1);  // icon
  Put16(file, static_cast<unsigned>(images.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    file.push_back(static_cast<std::uint8_t>(kSizes[i]));
    file.push_back(static_cast<std::uint8_t>(kSizes[i]));
    file.push_back(0);  // no palette
    file.push_back(0);
    Put16(file, 1);   // planes
    Put16(file, 32);  // bits per pixel
    Put32(file, static_cast<std::uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());

  std::FILE* output = std::fopen(argv[1], "wb");
  if (output == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(file.data(), 1, file.size(), output) == file.size();
  return std::fclose(output) == 0 && written ? 0 : 1;
}
