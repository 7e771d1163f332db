#pragma once
// A memory bitmap to draw the clock face into and read back pixel by pixel, and the fixed
// times that make the face the same picture whenever it is drawn.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "clock/paint_clock.h"
#include "core/clock_ticks.h"
#include "core/time_rate.h"
#include "settings/clock_settings.h"

// Thursday 2024-02-29, 13:45:30.1234, and the other clock a day and a half later, at the rate of
// the current settings.
inline ClockFaceTimes FixedTimes() {
  ClockFaceTimes times{};
  const ClockTicks now = DateToTicks(ClockDate{2024, 2, 4, 29, 13, 45, 30, 1234});
  TicksToDate(times.ThisDate, now);
  TicksToDate(times.OtherDate, now + 36 * 3600 * kTicksPerSecond);
  times.TimeRate = ComputeTimeRate(Settings.Speed, Settings.BASE);
  return times;
}

class FaceBitmap {
 public:
  static constexpr COLORREF kUntouched = RGB(128, 128, 128);

  FaceBitmap(int width, int height)
      : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    previous_ = SelectObject(dc_, bitmap_);
    Clear();
  }
  FaceBitmap(const FaceBitmap&) = delete;
  FaceBitmap& operator=(const FaceBitmap&) = delete;
  ~FaceBitmap() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }

  HDC Dc() const { return dc_; }
  RECT Client() const { return RECT{0, 0, width_, height_}; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Valid() const { return bits_ != nullptr; }

  void Clear() {
    if (bits_ == nullptr) return;
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = ToDib(kUntouched);
  }

  COLORREF Pixel(int x, int y) const {
    GdiFlush();
    const std::uint32_t value = bits_[y * width_ + x];
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
  }

  // Pixels of exactly this colour in rows top..bottom-1.
  int Count(COLORREF colour, int top, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < width_; ++x) count += Pixel(x, y) == colour ? 1 : 0;
    }
    return count;
  }

  // The leftmost x of this colour in row y, or -1.
  int Leftmost(COLORREF colour, int y) const {
    for (int x = 0; x < width_; ++x) {
      if (Pixel(x, y) == colour) return x;
    }
    return -1;
  }

  // The rightmost x of this colour in row y, or -1.
  int Rightmost(COLORREF colour, int y) const {
    for (int x = width_ - 1; x >= 0; --x) {
      if (Pixel(x, y) == colour) return x;
    }
    return -1;
  }

  bool SameRows(const FaceBitmap& other, int top, int bottom) const {
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (Pixel(x, y) != other.Pixel(x, y)) return false;
      }
    }
    return true;
  }

 private:
  static std::uint32_t ToDib(COLORREF colour) {
    return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) |
           GetBValue(colour);
  }

  int width_;
  int height_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// Every pixel of a face bitmap, read once, for checks that look at each pixel's neighbours.
class FacePixels {
 public:
  explicit FacePixels(const FaceBitmap& bitmap)
      : width_(bitmap.Width()),
        height_(bitmap.Height()),
        colours_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) colours_[Index(x, y)] = bitmap.Pixel(x, y);
    }
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF At(int x, int y) const { return colours_[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  int width_;
  int height_;
  std::vector<COLORREF> colours_;
};
