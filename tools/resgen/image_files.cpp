#include "tools/resgen/image_files.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace resgen {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kIconDirectorySize = 6;
constexpr std::uint32_t kIconEntrySize = 16;

// biCompression: BI_RGB and BI_RLE8.
constexpr std::uint32_t kPlainRows = 0;
constexpr std::uint32_t kRle8Rows = 1;

// A count byte of 0 escapes: the next byte ends the line, ends the bitmap, moves the position
// (never written here) or, from 3 on, counts the pixels of an absolute run.
constexpr unsigned kEscape = 0;
constexpr unsigned kEndOfLine = 0;
constexpr unsigned kEndOfBitmap = 1;
constexpr int kShortestAbsoluteRun = 3;
constexpr int kLongestRun = 255;  // either kind: the count is one byte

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
                   std::uint32_t coloursUsed, std::uint32_t compression = kPlainRows) {
  Put32(out, kInfoHeaderSize);
  Put32(out, Unsigned(width));
  // Positive: rows are stored bottom-up, as compressed rows must be.
  Put32(out, Unsigned(height));
  Put16(out, 1);  // planes
  Put16(out, Unsigned(bitCount));
  Put32(out, compression);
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

void CheckPicture(const IndexedPicture& picture, std::size_t paletteLimit) {
  if (picture.width <= 0 || picture.height <= 0) throw std::invalid_argument("empty picture");
  if (picture.palette.size() > paletteLimit) throw std::invalid_argument("palette too large");
  if (picture.pixels.size() != std::size_t{Unsigned(picture.width)} * Unsigned(picture.height)) {
    throw std::invalid_argument("pixel count");
  }
  for (std::uint8_t index : picture.pixels) {
    if (index >= picture.palette.size()) throw std::invalid_argument("index outside palette");
  }
}

// The file header and the info header; the palette of `colours` entries and `imageSize` bytes
// of rows are to follow.
void PutBmpHeaders(Bytes& out, const IndexedPicture& picture, int bitCount,
                   std::uint32_t compression, std::size_t colours, std::uint32_t imageSize) {
  const auto bitsOffset =
      static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + 4 * colours);
  Put8(out, 'B');
  Put8(out, 'M');
  Put32(out, bitsOffset + imageSize);
  Put32(out, 0);  // reserved
  Put32(out, bitsOffset);
  PutInfoHeader(out, picture.width, picture.height, bitCount, imageSize,
                static_cast<std::uint32_t>(colours), compression);
}

// Bytes of an absolute run: the escape, the count, the pixels and a zero that keeps the next
// pair on a 16-bit boundary.
int AbsoluteRunSize(int count) {
  return 2 + count + count % 2;
}

// One row in as few bytes as its runs allow, then the end of line. Found backwards: the fewest
// bytes for the rest of the row from x is the best of every run that can start at x followed by
// the fewest for the rest after it.
void PutRle8Row(Bytes& out, const std::uint8_t* row, int width) {
  struct Run {
    int count = 0;
    bool absolute = false;
  };
  const auto w = std::size_t{Unsigned(width)};
  std::vector<int> fewest(w + 1, 0);  // fewest[w] = 0: nothing left to write
  std::vector<Run> first(w);
  for (int x = width - 1; x >= 0; --x) {
    const auto at = std::size_t{Unsigned(x)};
    int same = 1;  // pixels of row[x]'s colour from x on, as many as one run holds
    while (x + same < width && same < kLongestRun && row[x + same] == row[x]) ++same;
    fewest[at] = std::numeric_limits<int>::max();
    const auto consider = [&](Run run, int size) {
      const int total = size + fewest[at + Unsigned(run.count)];
      if (total < fewest[at]) {
        fewest[at] = total;
        first[at] = run;
      }
    };
    // Of equally short ways the first one tried stays: the longest absolute run, which keeps
    // a stretch of mixed pixels in one piece, then the longest encoded run.
    for (int count = std::min(kLongestRun, width - x); count >= kShortestAbsoluteRun; --count) {
      consider({count, true}, AbsoluteRunSize(count));
    }
    for (int count = same; count >= 1; --count) consider({count, false}, 2);
  }
  for (int x = 0; x < width;) {
    const Run run = first[Unsigned(x)];
    if (run.absolute) {
      Put8(out, kEscape);
      Put8(out, Unsigned(run.count));
      for (int i = 0; i < run.count; ++i) Put8(out, row[x + i]);
      if (run.count % 2 != 0) Put8(out, 0);
    } else {
      Put8(out, Unsigned(run.count));
      Put8(out, row[x]);
    }
    x += run.count;
  }
  Put8(out, kEscape);
  Put8(out, kEndOfLine);
}

// The BI_RLE8 rows, bottom row first, from rows of indices given top row first: each row in its
// shortest form, and after the last the end of bitmap.
Bytes Rle8Rows(const std::vector<std::uint8_t>& indices, int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("empty picture");
  if (indices.size() != std::size_t{Unsigned(width)} * Unsigned(height)) {
    throw std::invalid_argument("pixel count");
  }
  Bytes out;
  for (int y = height - 1; y >= 0; --y) {
    PutRle8Row(out, &indices[Unsigned(y) * Unsigned(width)], width);
  }
  Put8(out, kEscape);
  Put8(out, kEndOfBitmap);
  return out;
}

}  // namespace

Bytes BmpFile(const IndexedPicture& picture, int bitCount) {
  if (bitCount != 4 && bitCount != 8) throw std::invalid_argument("bit count");
  const std::size_t entries = std::size_t{1} << bitCount;
  CheckPicture(picture, entries);
  const std::uint32_t imageSize = RowStride(picture.width, bitCount) * Unsigned(picture.height);

  Bytes out;
  PutBmpHeaders(out, picture, bitCount, kPlainRows, entries, imageSize);
  PutPalette(out, picture.palette, entries);
  for (int y = picture.height - 1; y >= 0; --y) {
    PutIndexRow(out, &picture.pixels[Unsigned(y) * Unsigned(picture.width)], picture.width,
                bitCount);
  }
  return out;
}

Bytes Rle8BmpFile(const IndexedPicture& picture) {
  constexpr std::size_t kEntries = 256;
  CheckPicture(picture, kEntries);
  std::array<bool, kEntries> used{};
  for (std::uint8_t index : picture.pixels) used[index] = true;
  // Each colour in use keeps its place among the others; its index moves down over the unused.
  std::vector<Rgb> palette;
  std::array<std::uint8_t, kEntries> moved{};
  for (std::size_t i = 0; i < picture.palette.size(); ++i) {
    if (!used[i]) continue;
    moved[i] = static_cast<std::uint8_t>(palette.size());
    palette.push_back(picture.palette[i]);
  }
  std::vector<std::uint8_t> indices;
  indices.reserve(picture.pixels.size());
  for (std::uint8_t index : picture.pixels) indices.push_back(moved[index]);
  const Bytes rows = Rle8Rows(indices, picture.width, picture.height);

  Bytes out;
  PutBmpHeaders(out, picture, 8, kRle8Rows, palette.size(),
                static_cast<std::uint32_t>(rows.size()));
  PutPalette(out, palette, palette.size());
  out.insert(out.end(), rows.begin(), rows.end());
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
