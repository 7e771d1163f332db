// The icon and bitmap files under resources/, read the way the Windows loaders read them, with
// a reader of the tests' own (tests/support/dib_reader.h).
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

#include "tests/support/dib_reader.h"
#include "tools/resgen/image_files.h"
#include "tools/resgen/pictures.h"

namespace {

using dib_reader::Bytes;
using dib_reader::ColourAt;
using dib_reader::Dib;
using dib_reader::ReadDib;
using dib_reader::Rgb;
using dib_reader::U16;
using dib_reader::U32;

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

// A whole .bmp file: the file header must say where the rows start and where the file ends.
Dib ReadBmpFile(const Bytes& bytes, const std::string& name) {
  EXPECT_EQ(U16(bytes, 0), 0x4D42u) << name << ": BM";
  EXPECT_EQ(U32(bytes, 2), bytes.size()) << name << ": file size";
  const Dib dib = ReadDib(bytes, 14, false);
  EXPECT_EQ(U32(bytes, 10), 14 + 40 + 4 * dib.palette.size()) << name << ": offset of the rows";
  EXPECT_EQ(14 + dib.size, bytes.size()) << name << ": rows end the file";
  return dib;
}

Dib ReadBmp(const std::string& name) {
  return ReadBmpFile(ReadResource(name), name);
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

// Every colour of a palette picture, top row first.
std::vector<Rgb> Colours(const Dib& dib) {
  std::vector<Rgb> colours;
  for (int y = 0; y < dib.height; ++y) {
    for (int x = 0; x < dib.width; ++x) colours.push_back(ColourAt(dib, x, y));
  }
  return colours;
}

std::vector<Rgb> Colours(const resgen::IndexedPicture& picture) {
  std::vector<Rgb> colours;
  for (std::uint8_t index : picture.pixels) {
    const resgen::Rgb colour = picture.palette.at(index);
    colours.push_back({colour.r, colour.g, colour.b});
  }
  return colours;
}

// The two dialog pictures are stored compressed, with just the colours they use; the skin tile
// keeps its plain rows and the full standard palette.
TEST(Bitmaps, HaveTheirSizesDepthsAndPalettes) {
  struct Case {
    const char* name;
    int width, height;
    unsigned bitCount, compression;
  };
  for (const Case& c : {Case{"zelv.bmp", 8, 8, 4, dib_reader::kPlainRows},
                        Case{"about.bmp", 56, 146, 8, dib_reader::kRle8Rows},
                        Case{"outline5.bmp", 165, 85, 8, dib_reader::kRle8Rows}}) {
    const Dib bitmap = ReadBmp(c.name);
    EXPECT_EQ(bitmap.width, c.width) << c.name;
    EXPECT_EQ(bitmap.height, c.height) << c.name;
    EXPECT_EQ(bitmap.bitCount, c.bitCount) << c.name;
    EXPECT_EQ(bitmap.compression, c.compression) << c.name;
    if (c.compression == dib_reader::kPlainRows) {
      EXPECT_EQ(bitmap.palette.size(), std::size_t{1} << c.bitCount) << c.name;
    } else {
      const std::vector<Rgb> shown = Colours(bitmap);
      const std::set<Rgb> palette(bitmap.palette.begin(), bitmap.palette.end());
      EXPECT_EQ(palette.size(), bitmap.palette.size()) << c.name << ": a colour twice";
      EXPECT_EQ(std::set<Rgb>(shown.begin(), shown.end()), palette)
          << c.name << ": the palette holds just the colours in use";
    }
  }
}

// What each committed bitmap decodes to is the generator's picture, pixel for pixel: the
// encoding loses nothing.
TEST(Bitmaps, DecodeToThePicturesTheyWereMadeFrom) {
  struct Case {
    const char* name;
    resgen::IndexedPicture (*picture)();
  };
  for (const Case& c : {Case{"zelv.bmp", resgen::SkinTile}, Case{"about.bmp", resgen::AboutPicture},
                        Case{"outline5.bmp", resgen::OutlinePicture}}) {
    const Dib bitmap = ReadBmp(c.name);
    const resgen::IndexedPicture picture = c.picture();
    ASSERT_EQ(bitmap.width, picture.width) << c.name;
    ASSERT_EQ(bitmap.height, picture.height) << c.name;
    const std::vector<Rgb> decoded = Colours(bitmap), drawn = Colours(picture);
    const auto first = std::mismatch(decoded.begin(), decoded.end(), drawn.begin()).first;
    EXPECT_TRUE(first == decoded.end())
        << c.name << ": first wrong pixel " << (first - decoded.begin()) % bitmap.width << ","
        << (first - decoded.begin()) / bitmap.width;
  }
}

// The base page's picture stands on the dialogs' own ground: away from the ellipse, each corner
// shows the skin tile repeated from the picture's top left corner. Read the wrong way up or
// round, the stars would not fall on the tile's.
TEST(Bitmaps, OutlinePictureShowsTheSkinTileInItsCorners) {
  const Dib tile = ReadBmp("zelv.bmp");
  const Dib outline = ReadBmp("outline5.bmp");
  ASSERT_EQ(outline.width, 165);
  ASSERT_EQ(outline.height, 85);
  for (const auto& [left, top] : {std::pair{0, 0}, {157, 0}, {0, 77}, {157, 77}}) {
    for (int y = top; y < top + 8; ++y) {
      for (int x = left; x < left + 8; ++x) {
        EXPECT_EQ(ColourAt(outline, x, y), ColourAt(tile, x % 8, y % 8)) << x << "," << y;
      }
    }
  }
}

// The run-length encoder on the rows that test its choices, read back by the tests' reader;
// imageSize is the shortest encoding, worked out by hand.
TEST(Rle8BmpFile, RoundTripsTheEdgesOfItsRuns) {
  const auto repeat = [](std::vector<std::uint8_t> pattern, std::size_t count) {
    std::vector<std::uint8_t> pixels;
    for (std::size_t i = 0; i < count; ++i) pixels.push_back(pattern[i % pattern.size()]);
    return pixels;
  };
  std::vector<std::uint8_t> different(256);
  for (std::size_t i = 0; i < different.size(); ++i) different[i] = static_cast<std::uint8_t>(i);
  struct Case {
    const char* name;
    int width, height;
    std::vector<std::uint8_t> pixels;  // top row first
    std::uint32_t imageSize;
  };
  // A run is 2 bytes, an absolute run 2 + its pixels + 1 when they are odd, an end of line and
  // the end of bitmap 2 each.
  const Case cases[] = {
      {"a single pixel", 1, 1, {5}, 2 + 2 + 2},
      {"a row of one colour", 16, 1, repeat({9}, 16), 2 + 2 + 2},
      {"a run longer than 255 pixels, in two", 256, 1, repeat({9}, 256), 2 + 2 + 2 + 2},
      {"two pixels, too few for an absolute run", 2, 1, {1, 2}, 2 + 2 + 2 + 2},
      {"alternating pixels in one absolute run", 10, 1, repeat({1, 2}, 10), 12 + 2 + 2},
      {"an odd absolute run with its pad", 7, 1, repeat({1, 2}, 7), 10 + 2 + 2},
      // 256 different pixels: two absolute runs of even lengths, or one and two single runs.
      {"more different pixels than one absolute run holds", 256, 1, different, 260 + 2 + 2},
      {"rows of an odd width, each ended, the top one first",
       5,
       3,
       {3, 3, 3, 4, 6, /**/ 6, 6, 6, 6, 6, /**/ 3, 4, 6, 3, 4},
       (6 + 2) + (2 + 2) + (8 + 2) + 2},
      {"a palette used sparsely, cut to the colours in use",
       4,
       2,
       {200, 200, 7, 255, /**/ 255, 255, 255, 255},
       (6 + 2) + (2 + 2) + 2},
  };
  std::vector<resgen::Rgb> palette;  // 256 different colours
  for (int i = 0; i < 256; ++i) {
    palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                       static_cast<std::uint8_t>(i / 2)});
  }
  for (const Case& c : cases) {
    const resgen::IndexedPicture picture{c.width, c.height, palette, c.pixels};
    const Bytes file = resgen::Rle8BmpFile(picture);
    const Dib bitmap = ReadBmpFile(file, c.name);
    ASSERT_EQ(bitmap.width, c.width) << c.name;
    ASSERT_EQ(bitmap.height, c.height) << c.name;
    EXPECT_EQ(bitmap.compression, dib_reader::kRle8Rows) << c.name;
    EXPECT_EQ(U32(file, 14 + 20), c.imageSize) << c.name << ": biSizeImage";
    EXPECT_EQ(bitmap.palette.size(),
              std::set<std::uint8_t>(c.pixels.begin(), c.pixels.end()).size())
        << c.name << ": colours in the palette";
    EXPECT_EQ(Colours(bitmap), Colours(picture)) << c.name;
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
