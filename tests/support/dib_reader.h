#pragma once
// A reader of the program's icon and bitmap data of the tests' own, written from the file
// formats and not from the generator (tools/resgen), so that a fault of the generator's writers
// cannot hide itself. It reads what the program's pictures use and no more, and reports
// through GoogleTest whatever else it meets. Shared by the test of the files under resources/,
// the test of the bitmaps as the platform loads them from the program's resources and the
// end-to-end test of the dialogs' pictures on screen.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dib_reader {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

// biCompression values.
inline constexpr unsigned kPlainRows = 0;  // BI_RGB
inline constexpr unsigned kRle8Rows = 1;   // BI_RLE8

// Little-endian fields; at() turns a read past the end into a failed test.
inline unsigned U16(const Bytes& bytes, std::size_t at) {
  return bytes.at(at) | static_cast<unsigned>(bytes.at(at + 1)) << 8;
}
inline std::uint32_t U32(const Bytes& bytes, std::size_t at) {
  return U16(bytes, at) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

inline std::size_t Stride(std::size_t width, unsigned bitCount) {
  return (width * bitCount + 31) / 32 * 4;
}

// A BITMAPINFOHEADER and what follows it: palette, colour rows and, in an icon, mask rows.
struct Dib {
  int width = 0;
  int height = 0;  // of the picture, not the header's doubled one in icons
  unsigned bitCount = 0;
  unsigned compression = kPlainRows;
  std::vector<Rgb> palette;
  std::vector<int> indices;       // top row first, for palette pictures
  std::vector<int> alpha;         // top row first, for 32-bit pictures
  std::vector<bool> transparent;  // top row first, from an icon's mask
  std::size_t size = 0;           // bytes from the header to the end of the last row
};

// BI_RLE8 rows from `at`, bottom row first, biSizeImage bytes long, into dib.indices. Stricter
// than the platform's decoders, which pass over what they cannot use and show it as a hole or a
// cut row: every pixel must be written, by encoded runs (count, index) and absolute runs
// (0, count of 3 or more, the indices, a zero to a 16-bit boundary), and only once; each row
// ends with an end of line (0, 0) exactly at its width; the end of bitmap (0, 1) follows the
// last row and ends biSizeImage. A delta (0, 2) would leave pixels unwritten and is a fault.
inline void ReadRle8Rows(const Bytes& bytes, std::size_t at, std::size_t imageSize, Dib& dib) {
  const auto w = static_cast<std::size_t>(dib.width), h = static_cast<std::size_t>(dib.height);
  dib.indices.assign(w * h, -1);
  std::size_t x = 0;
  std::size_t row = 0;  // rows ended so far, from the bottom
  const auto put = [&](int index) {
    if (row >= h || x >= w) {
      ADD_FAILURE() << "pixel " << x << " of row " << row << " from the bottom is outside";
      return false;
    }
    EXPECT_LT(static_cast<std::size_t>(index), dib.palette.size())
        << "pixel " << x << " of row " << row << " from the bottom";
    dib.indices[(h - 1 - row) * w + x] = index;
    ++x;
    return true;
  };
  const std::size_t end = at + imageSize;
  std::size_t p = at;
  for (;;) {
    if (p + 2 > end) {
      ADD_FAILURE() << "no end of bitmap within biSizeImage";
      return;
    }
    const unsigned count = bytes.at(p), value = bytes.at(p + 1);
    p += 2;
    if (count > 0) {
      for (unsigned i = 0; i < count; ++i) {
        if (!put(static_cast<int>(value))) return;
      }
    } else if (value == 0) {
      EXPECT_EQ(x, w) << "end of line within row " << row << " from the bottom";
      if (x != w) return;
      x = 0;
      ++row;
    } else if (value == 1) {
      EXPECT_EQ(row, h) << "end of bitmap after row " << row << " from the bottom";
      EXPECT_EQ(x, 0u) << "the last row has no end of line";
      break;
    } else if (value == 2) {
      ADD_FAILURE() << "a delta in row " << row << " from the bottom leaves pixels unwritten";
      return;
    } else {
      for (unsigned i = 0; i < value; ++i) {
        if (!put(bytes.at(p + i))) return;
      }
      p += value;
      if (value % 2 != 0) {
        EXPECT_EQ(bytes.at(p), 0) << "the pad after an absolute run of " << value;
        ++p;
      }
    }
  }
  EXPECT_EQ(p, end) << "biSizeImage is the size of the rows";
}

inline Dib ReadDib(const Bytes& bytes, std::size_t at, bool icon) {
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
  dib.compression = U32(bytes, at + 16);
  // Only what the program's pictures use is read further, and only at a size they could have:
  // plain rows, or 8-bit rows compressed in a bitmap (icons are never compressed).
  const bool compressed = dib.compression == kRle8Rows && dib.bitCount == 8 && !icon;
  if ((dib.bitCount != 4 && dib.bitCount != 8 && dib.bitCount != 32) ||
      (dib.compression != kPlainRows && !compressed) || dib.width <= 0 || dib.width > 256 ||
      dib.height <= 0 || dib.height > 256) {
    ADD_FAILURE() << dib.width << " x " << dib.height << " at " << dib.bitCount
                  << " bits, compression " << dib.compression;
    return dib;
  }
  std::size_t colours = U32(bytes, at + 32);
  if (dib.bitCount <= 8 && colours == 0) colours = std::size_t{1} << dib.bitCount;
  if (dib.bitCount > 8) {
    EXPECT_EQ(colours, 0u) << "no palette";
  }
  EXPECT_LE(colours, std::size_t{1} << dib.bitCount) << "palette entries";
  std::size_t p = at + 40;
  for (std::size_t i = 0; i < colours; ++i, p += 4) {
    dib.palette.push_back({bytes.at(p + 2), bytes.at(p + 1), bytes.at(p)});
  }

  if (compressed) {
    const std::size_t imageSize = U32(bytes, at + 20);
    ReadRle8Rows(bytes, p, imageSize, dib);
    dib.size = p + imageSize - at;
    return dib;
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

inline Rgb ColourAt(const Dib& dib, int x, int y) {
  return dib.palette.at(static_cast<std::size_t>(
      dib.indices.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(dib.width) +
                     static_cast<std::size_t>(x))));
}

}  // namespace dib_reader
