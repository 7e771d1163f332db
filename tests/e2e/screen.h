// What the screen shows of the clock window, and where the clock face should put its texts.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/driver.h"

namespace e2e {

// A copy of the screen pixels of a rectangle (a window's client area, or a whole window), rows
// from the top.
class Capture {
 public:
  Capture() = default;
  Capture(int width, int height, std::vector<COLORREF> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }

  // Pixels of exactly `colour` within the rows [top, bottom) and columns [left, right), clipped.
  int Count(COLORREF colour, RECT area) const;
  int Count(COLORREF colour) const { return Count(colour, {0, 0, width_, height_}); }
  // The smallest rectangle holding every pixel of `colour` (within `area`); empty when none.
  RECT Bounds(COLORREF colour) const { return Bounds(colour, {0, 0, width_, height_}); }
  RECT Bounds(COLORREF colour, RECT area) const;
  // Fingerprint of the rows [top, bottom) of the full width, to see whether they changed.
  uint64_t RowsHash(int top, int bottom) const;

  bool operator==(const Capture&) const = default;

 private:
  RECT Clip(RECT area) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

// The pixels that the screen shows in a rectangle of screen coordinates.
Capture CaptureScreen(RECT area);
Capture CaptureClient(HWND window);

// Client rows [Top, Bottom).
struct RowBand {
  int Top;
  int Bottom;
};
// How often two bands of the client change while the first changes `firstChanges` times, from
// one capture of both at each poll, as fast as the capture allows: each change is a repaint
// that drew something new there. Counted against this computer's line, which changes once a
// second of the face's time, a line's pace holds however late a loaded machine runs the clock
// or the polls. `Reached` is false when the deadline passed first.
struct BandChanges {
  int First = 0;
  int Second = 0;
  bool Reached = false;
};
BandChanges CountBandChanges(HWND window, RowBand first, RowBand second, int firstChanges,
                             Millis deadline = kDeadline);

// The local wall clock of this machine, which the program reads too, in ticks of 100 us since
// 1601-01-01, read as precisely as the platform allows.
int64_t LocalTicksNow();

// When two bands of the client changed during `span`: for each band the moments (LocalTicksNow,
// read just after the capture) of the captures that first showed a new picture there, sampled
// as fast as the capture allows, one capture of both bands at each sample. `From` and `To` are
// the moments of the first and the last sample.
struct BandMoments {
  std::vector<int64_t> First;
  std::vector<int64_t> Second;
  int64_t From = 0;
  int64_t To = 0;
};
BandMoments SampleBandMoments(HWND window, RowBand first, RowBand second, Millis span);

// Paints a rectangle of the client area from this process, over whatever the program drew.
void PaintOver(HWND window, RECT area, COLORREF colour);

// Width in pixels of `text` drawn in the clock's font as this process's platform makes it.
int TextWidth(const wchar_t* face, int height, bool bold, bool italic, const std::wstring& text);

// How far right of its pen position `letter` puts its first ink in the clock's font (its left
// side bearing, none when negative).
int LeadingInk(const wchar_t* face, int height, bool bold, bool italic, wchar_t letter);

// The pixels of `text` drawn black on white in the clock's font, in a bitmap of its extent.
std::vector<COLORREF> RenderText(const wchar_t* face, int height, const std::wstring& text);

// Where the clock face puts its texts in a client area of W x H pixels, in client coordinates.
struct FaceLayout {
  int width = 0;
  int height = 0;
  int textHeight = 0;  // F
  int splitX = 0;
  bool labels = false;
  int line1Top() const { return height / 2 - textHeight; }
  int line1Bottom() const { return height / 2; }
  int line2Top() const { return labels ? height / 2 + textHeight : height / 2; }
  int line2Bottom() const { return line2Top() + textHeight; }
};
FaceLayout ExpectedFaceLayout(int width, int height, int fontSize, int base);
FaceLayout ExpectedFaceLayout(HWND window, int fontSize, int base);

}  // namespace e2e
