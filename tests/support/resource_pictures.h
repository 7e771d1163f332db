#pragma once
// The program's bitmap resources as the tests' own reader decodes them (tests/support/
// dib_reader.h), the pixels of a bitmap read back, and a comparison of pixels that names the
// first one wrong. Shared by the test of the bitmaps as the platform loads them and the
// end-to-end test of the dialogs' pictures.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/dib_reader.h"
#include "win32/handle_owners.h"

namespace resource_pictures {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // rows from the top
};

// The bitmap resource `name` of `module`, decoded from its bytes; empty, with a failure, when
// there is no such bitmap.
inline Picture Decoded(HMODULE module, const char* name) {
  HRSRC found = FindResourceA(module, name, RT_BITMAP);
  const void* data = found != nullptr ? LockResource(LoadResource(module, found)) : nullptr;
  if (data == nullptr) {
    ADD_FAILURE() << name << ": no such bitmap";
    return {};
  }
  // A bitmap resource is a .bmp file without its file header: the rows follow the palette.
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  const dib_reader::Bytes resource(bytes, bytes + SizeofResource(module, found));
  const dib_reader::Dib dib = dib_reader::ReadDib(resource, 0, false);
  EXPECT_EQ(dib.size, resource.size()) << name << ": the rows end the resource";
  Picture picture{dib.width, dib.height, {}};
  for (int y = 0; y < dib.height; ++y) {
    for (int x = 0; x < dib.width; ++x) {
      const dib_reader::Rgb colour = dib_reader::ColourAt(dib, x, y);
      picture.pixels.push_back(RGB(colour.r, colour.g, colour.b));
    }
  }
  return picture;
}

// The header of 32-bit rows from the top (0x00RRGGBB), as GetDIBits and SetDIBits take them.
inline BITMAPINFO TopDownRows(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// Each pixel of a bitmap of any format that no device context holds, rows from the top; empty
// if it cannot be read.
inline std::vector<COLORREF> BitmapPixels(HBITMAP bitmap, int width, int height) {
  BITMAPINFO info = TopDownRows(width, height);
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) *
                                  static_cast<std::size_t>(height));
  HDC screen = GetDC(nullptr);
  const int read =
      GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), rows.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (read != height) return {};
  std::vector<COLORREF> pixels;
  for (std::uint32_t p : rows) pixels.push_back(RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF));
  return pixels;
}

// Whether `shown` (rows from the top) is the picture, pixel for pixel.
inline testing::AssertionResult SamePixels(const std::vector<COLORREF>& shown,
                                           const Picture& expected) {
  if (shown.size() != expected.pixels.size()) {
    return testing::AssertionFailure()
           << shown.size() << " pixels instead of " << expected.pixels.size();
  }
  std::size_t wrong = 0, first = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != expected.pixels[i] && wrong++ == 0) first = i;
  }
  if (wrong == 0) return testing::AssertionSuccess();
  const auto width = static_cast<std::size_t>(expected.width);
  return testing::AssertionFailure()
         << wrong << " pixels wrong; the first at " << first % width << "," << first / width
         << " is 0x" << std::hex << shown[first] << " instead of 0x" << expected.pixels[first];
}

}  // namespace resource_pictures
