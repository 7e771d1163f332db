#include "tools/resgen/image_files.h"

#include <cstddef>
#include <stdexcept>

namespace resgen {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kIconDirectorySize = 6;
constexpr std::uint32_t kIconEntrySize = 16;

void Put8(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void Put16(Bytes& out, unsigned value) {
  Put8(out, value);
  Put8(out, value >> 8);
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

std::uint32_t Unsigned(int value) {
  if (value < 0) throw std::invalid_argument("negative size");
  return static_cast<std::uint32_t>(value);
}

// Every row of a bitmap, colour or mask, is padded to whole 32-bit words.
std::uint32_t RowStride(int width, int bitCount) {
  return (Unsigned(width) * Unsigned(bitCount) + 31) / 32 * 4;
}

void PutInfoHeader(Bytes& out, int width, int height, int bitCount, std::uint32_t imageSize,
                   std::uint32_t coloursUsed) {
  Put32(out, kInfoHeaderSize);
  Put32(out, Unsigned(width));
  Put32(out, Unsigned(height));  // positive: rows are stored bottom-up
  Put16(out, 1);                 // planes
  Put16(out, Unsigned(bitCount));
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, 0);  // no preferred resolution
  Put32(out, 0);
  Put32(out, coloursUsed);
  Put32(out, 0);  // all colours important
}

void PutPalette(Bytes& out, const std::vector<Rgb>& palette, std::size_t entries) {
  for (std::size_t i = 0; i < entries; ++i) {
    const Rgb colour = i < palette.size() ? palette[i] : Rgb{0, 0, 0};
    Put8(out, colour.b);
    Put8(out, colour.g);
    Put8(out, colour.r);
    Put8(out, 0);
  }
}

// Palette indices packed into one padded row, the leftmost pixel in the highest bits.
void PutIndexRow(Bytes& out, const std::uint8_t* indices, int width, int bitCount) {
  Bytes row(RowStride(width, bitCount), 0);
  for (int x = 0; x < width; ++x) {
    const std::size_t bit = Unsigned(x) * Unsigned(bitCount);
    const unsigned shift = 8 - Unsigned(bitCount) - bit % 8;
    row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | indices[x] << shift);
  }
  out.insert(out.end(), row.begin(), row.end());
}

// The AND mask, bottom row first: a set bit lets the background through.
template <typename IsClear>
void PutMask(Bytes& out, int size, IsClear isClear) {
  for (int y = size - 1; y >= 0; --y) {
    Bytes row(RowStride(size, 1), 0);
    for (int x = 0; x < size; ++x) {
      if (isClear(x, y)) row[Unsigned(x) / 8] |= static_cast<std::uint8_t>(0x80 >> x % 8);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

Bytes BmpFile(const IndexedPicture& picture, int bitCount) {
  if (bitCount != 4 && bitCount != 8) throw std::invalid_argument("bit count");
  const std::size_t entries = std::size_t{1} << bitCount;
  if (picture.palette.size() > entries) throw std::invalid_argument("palette too large");
  if (picture.pixels.size() != std::size_t{Unsigned(picture.width)} * Unsigned(picture.height)) {
    throw std::invalid_argument("pixel count");
  }
  for (std::uint8_t index : picture.pixels) {
    if (index >= picture.palette.size()) throw std::invalid_argument("index outside palette");
  }
  const std::uint32_t imageSize = RowStride(picture.width, bitCount) * Unsigned(picture.height);
  const auto bitsOffset =
      static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + 4 * entries);

  Bytes out;
  Put8(out, 'B');
  Put8(out, 'M');
  Put32(out, bitsOffset + imageSize);
  Put32(out, 0);  // reserved
  Put32(out, bitsOffset);
  PutInfoHeader(out, picture.width, picture.height, bitCount, imageSize,
                static_cast<std::uint32_t>(entries));
  PutPalette(out, picture.palette, entries);
  for (int y = picture.height - 1; y >= 0; --y) {
    PutIndexRow(out, &picture.pixels[Unsigned(y) * Unsigned(picture.width)], picture.width,
                bitCount);
  }
  return out;
}

IconImage TrueColourIconImage(int size, const std::vector<Rgba>& pixels) {
  if (pixels.size() != std::size_t{Unsigned(size)} * Unsigned(size)) {
    throw std::invalid_argument("pixel count");
  }
  const auto at = [&](int x, int y) -> const Rgba& {
    return pixels[Unsigned(y) * Unsigned(size) + Unsigned(x)];
  };
  IconImage image{size, 32, 0, {}};
  Bytes& out = image.data;
  // Height doubled: the colour rows and the mask rows are one bitmap to the loader.
  PutInfoHeader(out, size, size * 2, 32,
                RowStride(size, 32) * Unsigned(size) + RowStride(size, 1) * Unsigned(size), 0);
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const Rgba& p = at(x, y);
      Put8(out, p.b);
      Put8(out, p.g);
      Put8(out, p.r);
      Put8(out, p.a);
    }
  }
  PutMask(out, size, [&](int x, int y) { return at(x, y).a < 128; });
  return image;
}

IconImage SixteenColourIconImage(int size, const std::vector<std::uint8_t>& pixels) {
  if (pixels.size() != std::size_t{Unsigned(size)} * Unsigned(size)) {
    throw std::invalid_argument("pixel count");
  }
  const auto at = [&](int x, int y) { return pixels[Unsigned(y) * Unsigned(size) + Unsigned(x)]; };
  IconImage image{size, 4, 16, {}};
  Bytes& out = image.data;
  PutInfoHeader(out, size, size * 2, 4,
                RowStride(size, 4) * Unsigned(size) + RowStride(size, 1) * Unsigned(size), 0);
  PutPalette(out, {kStandardPalette.begin(), kStandardPalette.end()}, kStandardPalette.size());
  std::vector<std::uint8_t> row(Unsigned(size));
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t index = at(x, y);
      if (index != kClear && index >= kStandardPalette.size()) {
        throw std::invalid_argument("index outside palette");
      }
      row[Unsigned(x)] = index == kClear ? std::uint8_t{kBlack} : index;
    }
    PutIndexRow(out, row.data(), size, 4);
  }
  PutMask(out, size, [&](int x, int y) { return at(x, y) == kClear; });
  return image;
}

Bytes IconFile(const std::vector<IconImage>& images) {
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<unsigned>(images.size()));
  auto offset = static_cast<std::uint32_t>(kIconDirectorySize + kIconEntrySize * images.size());
  for (const IconImage& image : images) {
    // A byte of 0 would mean 256 pixels; icons here are far smaller.
    if (image.size <= 0 || image.size > 255) throw std::invalid_argument("icon size");
    Put8(out, Unsigned(image.size));
    Put8(out, Unsigned(image.size));
    Put8(out, Unsigned(image.colourCount));
    Put8(out, 0);   // reserved
    Put16(out, 1);  // planes
    Put16(out, Unsigned(image.bitCount));
    Put32(out, static_cast<std::uint32_t>(image.data.size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(image.data.size());
  }
  for (const IconImage& image : images) out.insert(out.end(), image.data.begin(), image.data.end());
  return out;
}

}  // namespace resgen
