// Windows BMP and ICO files from pictures held in memory.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace resgen {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Rgba {
  std::uint8_t r, g, b, a;
};

// The 16 colours every Windows display has, in their usual order; the 4-bit pictures use
// them and nothing else, and the 8-bit pictures start their palettes with them.
inline constexpr std::array<Rgb, 16> kStandardPalette{{
    {0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00},
    {0x00, 0x80, 0x00},
    {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80},
    {0x80, 0x00, 0x80},
    {0x00, 0x80, 0x80},
    {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

// Indices into kStandardPalette.
enum StandardColour : std::uint8_t {
  kBlack,
  kMaroon,
  kGreen,
  kOlive,
  kNavy,
  kPurple,
  kTeal,
  kSilver,
  kGrey,
  kRed,
  kLime,
  kYellow,
  kBlue,
  kFuchsia,
  kAqua,
  kWhite,
};

// A palette picture, rows from the top; a pixel is an index into the palette.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;
};

// The pixel index that stands for "transparent" in the pictures of 16-colour icons.
inline constexpr std::uint8_t kClear = 0xFF;

// A whole .bmp file: file header, info header, the full palette and the rows bottom-up.
// bitCount is 4 or 8 and the palette holds at most 1 << bitCount colours.
Bytes BmpFile(const IndexedPicture& picture, int bitCount);

// A whole 8-bit .bmp file with its rows run-length encoded (BI_RLE8), at a fraction of the size
// of the plain rows for pictures with long stretches of one colour. The palette keeps only the
// colours that the pixels use, in the picture's order, so it too is no larger than it must be.
Bytes Rle8BmpFile(const IndexedPicture& picture);

// One image of an icon: its directory fields and its data, from the BITMAPINFOHEADER on.
struct IconImage {
  int size = 0;
  int bitCount = 0;
  int colourCount = 0;  // the directory's bColorCount: 0 for true colour
  Bytes data;
};

// A 32-bit image with alpha from square rows of pixels, top row first; its mask marks the
// pixels that are more than half transparent, for the systems that draw icons without alpha.
IconImage TrueColourIconImage(int size, const std::vector<Rgba>& pixels);

// A 16-colour image from square rows of indices into kStandardPalette, top row first; kClear
// pixels are transparent and stored black, so drawing through the mask leaves the background.
IconImage SixteenColourIconImage(int size, const std::vector<std::uint8_t>& pixels);

// A whole .ico file with the images in the order given.
Bytes IconFile(const std::vector<IconImage>& images);

}  // namespace resgen
