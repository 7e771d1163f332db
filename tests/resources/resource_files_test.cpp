// The icon and bitmap files under resources/, read the way the Windows loaders read them, with
// readers of their own so that a fault of the generator's writers cannot hide itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{128, 128, 128};

const std::vector<Rgb> kStandardPalette{
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

Bytes ReadResource(const std::string& name) {
  std::ifstream in(std::string(ZELVANE_RESOURCES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Little-endian fields; at() turns a read past the end into a failed test.
unsigned U16(const Bytes& bytes, std::size_t at) {
  return bytes.at(at) | static_cast<unsigned>(bytes.at(at + 1)) << 8;
}
std::uint32_t U32(const Bytes& bytes, std::size_t at) {
  return U16(bytes, at) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

std::size_t Stride(std::size_t width, unsigned bitCount) {
  return (width * bitCount + 31) / 32 * 4;
}

// A BITMAPINFOHEADER and what follows it: palette, colour rows and, in an icon, mask rows.
struct Dib {
  int width = 0;
  int height = 0;  // of the picture, not the header's doubled one in icons
  unsigned bitCount = 0;
  std::vector<Rgb> palette;
  std::vector<int> indices;       // top row first, for palette pictures
  std::vector<int> alpha;         // top row first, for 32-bit pictures
  std::vector<bool> transparent;  // top row first, from an icon's mask
  std::size_t size = 0;           // bytes from the header to the end of the last row
};

Dib ReadDib(const Bytes& bytes, std::size_t at, bool icon) {
  Dib dib;
  EXPECT_EQ(U32(bytes, at), 40u) << "header size";
  dib.width = static_cast<int>(U32(bytes, at + 4));
  const auto headerHeight = static_cast<int>(U32(bytes, at + 8));
  dib.height = icon ? headerHeight / 2 : headerHeight;
  if (icon) {
    EXPECT_EQ(headerHeight, 2 * dib.width) << "an icon's header counts both bitmaps";
  }
  EXPECT_EQ(U16(bytes, at + 12), 1u) << "planes";
  dib.bitCount = U16(bytes, at + 14);
  EXPECT_EQ(U32(bytes, at + 16), 0u) << "BI_RGB";
  // Only what the program's pictures use is read further, and only at a size they could have.
  if ((dib.bitCount != 4 && dib.bitCount != 8 && dib.bitCount != 32) || dib.width <= 0 ||
      dib.width > 256 || dib.height <= 0 || dib.height > 256) {
    ADD_FAILURE() << dib.width << " x " << dib.height << " at " << dib.bitCount << " bits";
    return dib;
  }
  std::size_t colours = U32(bytes, at + 32);
  if (dib.bitCount <= 8 && colours == 0) colours = std::size_t{1} << dib.bitCount;
  if (dib.bitCount > 8) {
    EXPECT_EQ(colours, 0u) << "no palette";
  }
  std::size_t p = at + 40;
  for (std::size_t i = 0; i < colours; ++i, p += 4) {
    dib.palette.push_back({bytes.at(p + 2), bytes.at(p + 1), bytes.at(p)});
  }

  const auto w = static_cast<std::size_t>(dib.width), h = static_cast<std::size_t>(dib.height);
  const std::size_t stride = Stride(w, dib.bitCount);
  for (std::size_t row = 0; row < h; ++row) {
    const std::size_t line = p + (h - 1 - row) * stride;  // stored bottom-up
    for (std::size_t x = 0; x < w; ++x) {
      if (dib.bitCount == 32) {
        dib.alpha.push_back(bytes.at(line + 4 * x + 3));
      } else {
        const std::size_t bit = x * dib.bitCount;
        const unsigned shift = 8 - dib.bitCount - bit % 8;
        const int index = bytes.at(line + bit / 8) >> shift & ((1 << dib.bitCount) - 1);
        EXPECT_LT(static_cast<std::size_t>(index), colours) << "pixel " << x << "," << row;
        dib.indices.push_back(index);
      }
    }
  }
  p += h * stride;
  if (icon) {
    const std::size_t maskStride = Stride(w, 1);
    for (std::size_t row = 0; row < h; ++row) {
      const std::size_t line = p + (h - 1 - row) * maskStride;
      for (std::size_t x = 0; x < w; ++x) {
        dib.transparent.push_back((bytes.at(line + x / 8) >> (7 - x % 8) & 1) != 0);
      }
    }
    p += h * maskStride;
  }
  dib.size = p - at;
  return dib;
}

Rgb ColourAt(const Dib& dib, int x, int y) {
  return dib.palette.at(static_cast<std::size_t>(
      dib.indices.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(dib.width) +
                     static_cast<std::size_t>(x))));
}

Dib ReadBmp(const std::string& name) {
  const Bytes bytes = ReadResource(name);
  EXPECT_EQ(U16(bytes, 0), 0x4D42u) << name << ": BM";
  EXPECT_EQ(U32(bytes, 2), bytes.size()) << name << ": file size";
  const Dib dib = ReadDib(bytes, 14, false);
  EXPECT_EQ(U32(bytes, 10), 14 + 40 + 4 * dib.palette.size()) << name << ": offset of the rows";
  EXPECT_EQ(14 + dib.size, bytes.size()) << name << ": rows end the file";
  return dib;
}

struct IconEntry {
  int width, height, colourCount, planes, bitCount;
  Dib image;
};

std::vector<IconEntry> ReadIcon(const std::string& name) {
  const Bytes bytes = ReadResource(name);
  EXPECT_EQ(U16(bytes, 0), 0u) << name;
  EXPECT_EQ(U16(bytes, 2), 1u) << name << ": an icon";
  const unsigned count = U16(bytes, 4);
  std::vector<IconEntry> entries;
  std::size_t next = 6 + 16 * std::size_t{count};  // the images follow the directory in turn
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t e = 6 + 16 * std::size_t{i};
    EXPECT_EQ(bytes.at(e + 3), 0) << name << ": reserved";
    const std::size_t length = U32(bytes, e + 8), offset = U32(bytes, e + 12);
    EXPECT_EQ(offset, next) << name << ": image " << i;
    IconEntry entry{bytes.at(e),
                    bytes.at(e + 1),
                    bytes.at(e + 2),
                    static_cast<int>(U16(bytes, e + 4)),
                    static_cast<int>(U16(bytes, e + 6)),
                    ReadDib(bytes, offset, true)};
    EXPECT_EQ(entry.image.size, length) << name << ": bytes in the image " << i;
    EXPECT_EQ(entry.image.width, entry.width) << name << ": image " << i;
    EXPECT_EQ(entry.image.height, entry.height) << name << ": image " << i;
    EXPECT_EQ(static_cast<int>(entry.image.bitCount), entry.bitCount) << name << ": image " << i;
    next = offset + length;
    entries.push_back(std::move(entry));
  }
  EXPECT_EQ(next, bytes.size()) << name << ": the last image ends the file";
  return entries;
}

std::set<Rgb> OpaqueColours(const Dib& dib) {
  std::set<Rgb> colours;
  for (int y = 0; y < dib.height; ++y) {
    for (int x = 0; x < dib.width; ++x) {
      if (!dib.transparent.at(static_cast<std::size_t>(y * dib.width + x))) {
        colours.insert(ColourAt(dib, x, y));
      }
    }
  }
  return colours;
}

// The skin tile that the dialogs repeat as their background.
TEST(SkinTile, IsEightByEightInSixteenStandardColours) {
  const Dib tile = ReadBmp("zelv.bmp");
  EXPECT_EQ(tile.width, 8);
  EXPECT_EQ(tile.height, 8);
  EXPECT_EQ(tile.bitCount, 4u);
  EXPECT_EQ(tile.palette, kStandardPalette);
}

TEST(SkinTile, IsBlackWithThreeGreyStars) {
  const std::set<std::pair<int, int>> stars{{1, 2}, {6, 3}, {2, 6}};  // (x, y) from the top left
  const Dib tile = ReadBmp("zelv.bmp");
  ASSERT_EQ(tile.indices.size(), 64u);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(ColourAt(tile, x, y), stars.contains({x, y}) ? kGrey : kBlack) << x << "," << y;
    }
  }
}

TEST(Bitmaps, HaveTheirSizesAndDepths) {
  struct Case {
    const char* name;
    int width, height;
    unsigned bitCount;
  };
  for (const Case& c : {Case{"zelv.bmp", 8, 8, 4}, Case{"about.bmp", 56, 146, 8},
                        Case{"outline5.bmp", 165, 85, 8}}) {
    const Dib bitmap = ReadBmp(c.name);
    EXPECT_EQ(bitmap.width, c.width) << c.name;
    EXPECT_EQ(bitmap.height, c.height) << c.name;
    EXPECT_EQ(bitmap.bitCount, c.bitCount) << c.name;
    EXPECT_EQ(bitmap.palette.size(), std::size_t{1} << c.bitCount) << c.name;
  }
}

// Each icon's images, in order, as (size, bits per pixel).
struct IconCase {
  const char* name;
  std::vector<std::pair<int, int>> images;
};
const IconCase kIcons[] = {
    {"zelv.ico", {{16, 32}, {32, 32}, {16, 4}}},
    {"xthis.ico", {{16, 4}}},
    {"xspeed.ico", {{16, 4}}},
    {"xcolor.ico", {{16, 4}}},
    {"xfont.ico", {{16, 4}}},
};

TEST(Icons, HoldTheirImagesWithDirectoryFieldsTheLoaderTrusts) {
  for (const IconCase& c : kIcons) {
    const std::vector<IconEntry> entries = ReadIcon(c.name);
    ASSERT_EQ(entries.size(), c.images.size()) << c.name;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const IconEntry& entry = entries[i];
      const auto [size, bitCount] = c.images[i];
      EXPECT_EQ(entry.width, size) << c.name << " image " << i;
      EXPECT_EQ(entry.height, size) << c.name << " image " << i;
      EXPECT_EQ(entry.bitCount, bitCount) << c.name << " image " << i;
      EXPECT_EQ(entry.planes, 1) << c.name << " image " << i;
      // bColorCount names the palette's size, 0 for pictures without one.
      EXPECT_EQ(entry.colourCount, bitCount == 4 ? 16 : 0) << c.name << " image " << i;
      if (bitCount == 4) {
        EXPECT_EQ(entry.image.palette, kStandardPalette) << c.name;
      }
    }
  }
}

// Without alpha the system draws an icon through its mask: the screen is ANDed with the mask
// and then XORed with the colours, so a transparent pixel must be stored black.
TEST(Icons, SixteenColourImagesAreBlackUnderTheirMasks) {
  for (const IconCase& c : kIcons) {
    for (const IconEntry& entry : ReadIcon(c.name)) {
      if (entry.bitCount != 4) continue;
      for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
          if (entry.image.transparent.at(static_cast<std::size_t>(y * entry.width + x))) {
            EXPECT_EQ(ColourAt(entry.image, x, y), kBlack) << c.name << " " << x << "," << y;
          }
        }
      }
    }
  }
}

// The tab strip shows the five 16-colour images on the button face through their masks.
TEST(Icons, SixteenColourMasksCutOutAShape) {
  for (const IconCase& c : kIcons) {
    for (const IconEntry& entry : ReadIcon(c.name)) {
      if (entry.bitCount != 4) continue;
      const auto& mask = entry.image.transparent;
      EXPECT_NE(std::count(mask.begin(), mask.end(), true), 0) << c.name << ": all opaque";
      EXPECT_NE(std::count(mask.begin(), mask.end(), false), 0) << c.name << ": all clear";
    }
  }
}

TEST(Icons, TabIconsShowTheirColours) {
  struct Case {
    const char* name;
    std::vector<Rgb> colours;
  };
  const Case cases[] = {
      {"xthis.ico", {{0, 128, 0}, {0, 255, 255}}},                    // green land, cyan sea
      {"xspeed.ico", {{128, 128, 128}, {0, 0, 0}}},                   // grey triangle, dark lines
      {"xcolor.ico", {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}},        // three dots
      {"xfont.ico", {{255, 0, 255}}},                                 // the magenta A
      {"zelv.ico", {{255, 255, 255}, {128, 128, 128}, {255, 0, 0}}},  // dial, rim, hands
  };
  for (const Case& c : cases) {
    const std::vector<IconEntry> entries = ReadIcon(c.name);
    const auto small = std::find_if(entries.begin(), entries.end(),
                                    [](const IconEntry& e) { return e.bitCount == 4; });
    ASSERT_NE(small, entries.end()) << c.name;
    const std::set<Rgb> shown = OpaqueColours(small->image);
    for (const Rgb& colour : c.colours) {
      EXPECT_TRUE(shown.contains(colour))
          << c.name << " lacks " << colour.r << "," << colour.g << "," << colour.b;
    }
  }
}

// The program icon's three images are one clock face: the 16-colour image is cut out where
// the smooth 16 x 16 one is, and each true-colour mask follows its own alpha.
TEST(ProgramIcon, ImagesShareOneOutline) {
  const std::vector<IconEntry> entries = ReadIcon("zelv.ico");
  ASSERT_EQ(entries.size(), 3u);
  for (const IconEntry& entry : {entries[0], entries[1]}) {
    for (std::size_t i = 0; i < entry.image.alpha.size(); ++i) {
      EXPECT_EQ(entry.image.transparent.at(i), entry.image.alpha[i] < 128)
          << entry.width << " pixel " << i;
    }
  }
  EXPECT_EQ(entries[2].image.transparent, entries[0].image.transparent);
}

}  // namespace
