/*
 * Copies screen pixels through GDI and works out what they show: how many have a colour, where
 * they lie, and whether rows changed. Client captures are turned into screen coordinates and go
 * through the same screen copy as all others. The two band functions poll such captures and
 * compare row hashes between neighbouring polls, one to count changes, the other to time them. The
 * text functions share one font builder and measure or draw off screen, while the layout functions
 * compute where the face's texts belong from the client size alone.
 */
#include "tests/e2e/screen.h"

#include <algorithm>

namespace e2e {

RECT Capture::Clip(RECT area) const {
  // Each near edge is clamped before its far edge, which then uses it as lower limit. An inverted
  // or outside area thus becomes empty: with a width of 100, columns 120 to 150 become 100 to 100.
  area.left = std::clamp(area.left, 0L, static_cast<LONG>(width_));
  area.right = std::clamp(area.right, area.left, static_cast<LONG>(width_));
  area.top = std::clamp(area.top, 0L, static_cast<LONG>(height_));
  area.bottom = std::clamp(area.bottom, area.top, static_cast<LONG>(height_));
  return area;
}

int Capture::Count(COLORREF colour, RECT area) const {
  area = Clip(area);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += At(x, y) == colour ? 1 : 0;
  }
  return count;
}

RECT Capture::Bounds(COLORREF colour, RECT area) const {
  area = Clip(area);
  // Starts inside out, so that the first match sets all four sides. Right and bottom are exclusive
  // (x + 1), hence at least 1 after a match, and a right of 0 means none was found.
  RECT bounds{width_, height_, 0, 0};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (At(x, y) != colour) continue;
      bounds.left = std::min(bounds.left, static_cast<LONG>(x));
      bounds.top = std::min(bounds.top, static_cast<LONG>(y));
      bounds.right = std::max(bounds.right, static_cast<LONG>(x + 1));
      bounds.bottom = std::max(bounds.bottom, static_cast<LONG>(y + 1));
    }
  }
  if (bounds.right == 0) return RECT{};
  return bounds;
}

uint64_t Capture::RowsHash(int top, int bottom) const {
  const RECT rows = Clip({0, top, width_, bottom});
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (int y = rows.top; y < rows.bottom; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Mixes in a whole COLORREF per step rather than a byte, so these hashes are for comparing
      // with each other. An empty band yields the start value.
      hash = (hash ^ At(x, y)) * 1099511628211ull;
    }
  }
  return hash;
}

BandChanges CountBandChanges(HWND window, RowBand first, RowBand second, int firstChanges,
                             Millis deadline) {
  BandChanges changes;
  Capture capture = CaptureClient(window);
  uint64_t lastFirst = capture.RowsHash(first.Top, first.Bottom);
  uint64_t lastSecond = capture.RowsHash(second.Top, second.Bottom);
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (changes.First < firstChanges && std::chrono::steady_clock::now() < end) {
    Sleep(static_cast<DWORD>(kPollInterval.count()));
    capture = CaptureClient(window);
    const uint64_t nowFirst = capture.RowsHash(first.Top, first.Bottom);
    const uint64_t nowSecond = capture.RowsHash(second.Top, second.Bottom);
    // Compares with the previous poll, not the first one: a picture that changes and changes back
    // counts twice if a poll saw it in between, and several repaints between two polls count once.
    changes.First += nowFirst != lastFirst ? 1 : 0;
    changes.Second += nowSecond != lastSecond ? 1 : 0;
    lastFirst = nowFirst;
    lastSecond = nowSecond;
  }
  // Judged by the count, not the clock, so a last poll that ends after the deadline can still
  // succeed.
  changes.Reached = changes.First >= firstChanges;
  return changes;
}

int64_t LocalTicksNow() {
  FILETIME utc{};
  GetSystemTimePreciseAsFileTime(&utc);
  FILETIME local{};
  FileTimeToLocalFileTime(&utc, &local);
  // FILETIME counts 100 ns units in two 32-bit halves; the high one is widened before the shift.
  // Dividing by 1000 gives 100 us ticks, 10,000 to the second.
  const uint64_t hundredNanoseconds = (uint64_t{local.dwHighDateTime} << 32) | local.dwLowDateTime;
  return static_cast<int64_t>(hundredNanoseconds / 1000);
}

BandMoments SampleBandMoments(HWND window, RowBand first, RowBand second, Millis span) {
  // Only the rows of the two bands are read, so that a sample takes as little as it can.
  RECT rows{};
  GetClientRect(window, &rows);
  rows.top = std::min(first.Top, second.Top);
  rows.bottom = std::max(first.Bottom, second.Bottom);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  OffsetRect(&rows, origin.x, origin.y);
  const auto bandHash = [&](const Capture& shot, RowBand band) {
    // Turns client rows into rows of the capture, which starts at the upper band. With bands 40-60
    // and 80-100 and the client at screen row 300, rows.top is 340, the difference 40, and the
    // second band is read at 40-60.
    return shot.RowsHash(band.Top - (rows.top - origin.y), band.Bottom - (rows.top - origin.y));
  };

  BandMoments moments;
  Capture shot = CaptureScreen(rows);
  moments.From = LocalTicksNow();
  uint64_t lastFirst = bandHash(shot, first);
  uint64_t lastSecond = bandHash(shot, second);
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    Sleep(1);
    shot = CaptureScreen(rows);
    const int64_t at = LocalTicksNow();
    const uint64_t nowFirst = bandHash(shot, first);
    const uint64_t nowSecond = bandHash(shot, second);
    if (nowFirst != lastFirst) moments.First.push_back(at);
    if (nowSecond != lastSecond) moments.Second.push_back(at);
    lastFirst = nowFirst;
    lastSecond = nowSecond;
    moments.To = at;
  }
  return moments;
}

Capture CaptureScreen(RECT area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  // An empty capture clips every area to nothing, so counts are 0 and bounds empty.
  if (width <= 0 || height <= 0) return {};

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel the rows need no padding, so the bitmap can be read below as one run of
  // width * height values.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<COLORREF> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  if (bitmap) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // GDI may batch calls; the copy must be finished before the bits are read directly.
    GdiFlush();
    const auto* source = static_cast<const uint32_t*>(bits);
    // The bitmap holds 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
    std::transform(source, source + pixels.size(), pixels.begin(), [](uint32_t p) {
      return static_cast<COLORREF>(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    });
    // A bitmap can't be deleted while selected into a DC, and its bits go with it, so the pixels
    // are copied out first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return Capture(width, height, std::move(pixels));
}

// Reads the screen rather than the window's own DC, so whatever covers the window is captured too.
Capture CaptureClient(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  OffsetRect(&client, origin.x, origin.y);
  return CaptureScreen(client);
}

// Drawing this way invalidates nothing, so it causes no repaint by the window's program. The right
// and bottom edges of `area` are not painted.
void PaintOver(HWND window, RECT area, COLORREF colour) {
  HDC dc = GetDC(window);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
  GdiFlush();
  ReleaseDC(window, dc);
}

namespace {

HFONT CreateClockFont(const wchar_t* face, int height, bool bold, bool italic) {
  LOGFONTW description{};
  // A positive height is the cell height, internal leading included, so a line of text fills
  // exactly that many rows.
  description.lfHeight = height;
  description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = italic ? TRUE : FALSE;
  description.lfCharSet = DEFAULT_CHARSET;
  // The zeroed structure keeps the last character as terminator, even for a name cut short.
  wcsncpy(description.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

}  // namespace

int TextWidth(const wchar_t* face, int height, bool bold, bool italic, const std::wstring& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateClockFont(face, height, bold, italic);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  return size.cx;
}

int LeadingInk(const wchar_t* face, int height, bool bold, bool italic, wchar_t letter) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateClockFont(face, height, bold, italic);
  HGDIOBJ previous = SelectObject(dc, font);
  ABC widths{};
  // Fails for fonts that are not TrueType or OpenType; the result is then 0.
  const BOOL measured = GetCharABCWidthsW(dc, letter, letter, &widths);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  return measured && widths.abcA > 0 ? widths.abcA : 0;
}

std::vector<COLORREF> RenderText(const wchar_t* face, int height, const std::wstring& text) {
  const int width = TextWidth(face, height, false, false, text);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would give one
  // without colour.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  HFONT font = CreateClockFont(face, height, false, false);
  HGDIOBJ previousFont = SelectObject(dc, font);
  SetBkColor(dc, RGB(255, 255, 255));
  SetTextColor(dc, RGB(0, 0, 0));
  const RECT all{0, 0, width, height};
  // ETO_OPAQUE fills the whole bitmap white first, as its initial content is undefined.
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &all, text.data(), static_cast<UINT>(text.size()), nullptr);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
  }
  SelectObject(dc, previousFont);
  DeleteObject(font);
  SelectObject(dc, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixels;
}

FaceLayout ExpectedFaceLayout(int width, int height, int fontSize, int base) {
  FaceLayout layout;
  layout.width = width;
  layout.height = height;
  const int unit = std::min(width / 14, height / 2);
  // Just the low 16 bits of the font size count, and the 0.5 rounds to the nearest pixel. For 500
  // x 200 and size 18, unit is 35, extra 13.1 and the text height 23 + 13 = 36.
  const double extra = static_cast<double>(static_cast<uint16_t>(fontSize)) * unit * 0.02 + 0.5;
  layout.textHeight = 2 * unit / 3 + static_cast<int>(extra);
  // Half a text height left of the middle for base 0, right of it otherwise: 250 + 18 = 268 in
  // that example. Labels show there, since 35 < 50, and push the second line down by one text
  // height.
  layout.splitX = base == 0 ? width / 2 - layout.textHeight / 2 : width / 2 + layout.textHeight / 2;
  layout.labels = width / 14 < height / 4;
  return layout;
}

FaceLayout ExpectedFaceLayout(HWND window, int fontSize, int base) {
  RECT client{};
  GetClientRect(window, &client);
  return ExpectedFaceLayout(client.right, client.bottom, fontSize, base);
}

}  // namespace e2e
