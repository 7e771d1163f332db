// The bitmap files under resources/, read the way the Windows loaders read them, with readers
// of their own so that a fault of the generator's writers cannot hide itself.
#include <gtest/gtest.h>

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

// A BITMAPINFOHEADER and what follows it: palette and colour rows.
struct Dib {
  int width = 0;
  int height = 0;
  unsigned bitCount = 0;
  std::vector<Rgb> palette;
  std::vector<int> indices;  // top row first
  std::size_t size = 0;      // bytes from the header to the end of the last row
};

Dib ReadDib(const Bytes& bytes, std::size_t at) {
  Dib dib;
  EXPECT_EQ(U32(bytes, at), 40u) << "header size";
  dib.width = static_cast<int>(U32(bytes, at + 4));
  dib.height = static_cast<int>(U32(bytes, at + 8));
  EXPECT_EQ(U16(bytes, at + 12), 1u) << "planes";
  dib.bitCount = U16(bytes, at + 14);
  EXPECT_EQ(U32(bytes, at + 16), 0u) << "BI_RGB";
  // Only what the program's pictures use is read further, and only at a size they could have.
  if ((dib.bitCount != 4 && dib.bitCount != 8) || dib.width <= 0 || dib.width > 256 ||
      dib.height <= 0 || dib.height > 256) {
    ADD_FAILURE() << dib.width << " x " << dib.height << " at " << dib.bitCount << " bits";
    return dib;
  }
  std::size_t colours = U32(bytes, at + 32);
  if (colours == 0) colours = std::size_t{1} << dib.bitCount;
  std::size_t p = at + 40;
  for (std::size_t i = 0; i < colours; ++i, p += 4) {
    dib.palette.push_back({bytes.at(p + 2), bytes.at(p + 1), bytes.at(p)});
  }

  const auto w = static_cast<std::size_t>(dib.width), h = static_cast<std::size_t>(dib.height);
  const std::size_t stride = Stride(w, dib.bitCount);
  for (std::size_t row = 0; row < h; ++row) {
    const std::size_t line = p + (h - 1 - row) * stride;  // stored bottom-up
    for (std::size_t x = 0; x < w; ++x) {
      const std::size_t bit = x * dib.bitCount;
      const unsigned shift = 8 - dib.bitCount - bit % 8;
      const int index = bytes.at(line + bit / 8) >> shift & ((1 << dib.bitCount) - 1);
      EXPECT_LT(static_cast<std::size_t>(index), colours) << "pixel " << x << "," << row;
      dib.indices.push_back(index);
    }
  }
  p += h * stride;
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
  const Dib dib = ReadDib(bytes, 14);
  EXPECT_EQ(U32(bytes, 10), 14 + 40 + 4 * dib.palette.size()) << name << ": offset of the rows";
  EXPECT_EQ(14 + dib.size, bytes.size()) << name << ": rows end the file";
  return dib;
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

}  // namespace
