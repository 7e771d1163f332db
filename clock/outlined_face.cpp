#include "clock/outlined_face.h"

#include <algorithm>
#include <utility>

#include "win32/handle_owners.h"

namespace {

constexpr COLORREF kMaskInk = RGB(255, 255, 255);  // a set bit in a monochrome bitmap
// More than a twelfth of the tallest text (32767 pixels), and small enough that no sum of
// widths below leaves an int.
constexpr int kWidestRing = 4096;

enum class BitmapKind { Monochrome, Colour };

// A colour bitmap of 32 bits a pixel in memory, whatever the target is: Wine draws into one
// compatible with a window's device context at a fraction of the speed (a tick of an outlined
// line took 0.6 ms instead of 0.2).
HBITMAP ColourBitmap(HDC target, SIZE size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(target, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// A memory device context with a bitmap of its own selected; both released in turn.
class MemoryBitmap {
 public:
  MemoryBitmap(HDC target, SIZE size, BitmapKind kind)
      : dc_(CreateCompatibleDC(target)),
        bitmap_(kind == BitmapKind::Monochrome ? CreateBitmap(size.cx, size.cy, 1, 1, nullptr)
                                               : ColourBitmap(target, size)),
        selected_(dc_.Get(), bitmap_.Get()) {}
  bool Valid() const { return dc_.Get() != nullptr && bitmap_.Get() != nullptr; }
  HDC Dc() const { return dc_.Get(); }

 private:
  MemoryContext dc_;
  BitmapObject bitmap_;
  SelectedObject selected_;
};

// Draws the texts into a memory bitmap whose top-left pixel is the face's point `origin`, so
// that they stand where they stand on the face.
void DrawTextsFrom(HDC dc, POINT origin, HGDIOBJ font, const FaceTexts& texts,
                   std::optional<COLORREF> ink) {
  POINT previous{};
  SetWindowOrgEx(dc, origin.x, origin.y, &previous);
  {
    const SelectedObject selectedFont(dc, font);
    SetBkMode(dc, TRANSPARENT);
    texts.Draw(dc, ink);
  }
  SetWindowOrgEx(dc, previous.x, previous.y, nullptr);
}

enum class Axis { X, Y };

// Grows the set bits of the mask by `by` pixels both ways along one axis, through spare (the
// two are swapped so that mask holds the result). Each step ORs the mask shifted both ways by
// one more than it reaches so far, so the reach triples with every step of three copies.
void Grow(HDC& mask, HDC& spare, SIZE size, int by, Axis axis) {
  int reach = 0;
  while (reach < by) {
    const int step = std::min(2 * reach + 1, by - reach);
    const int dx = axis == Axis::X ? step : 0;
    const int dy = axis == Axis::Y ? step : 0;
    BitBlt(spare, 0, 0, size.cx, size.cy, mask, 0, 0, SRCCOPY);
    // A shift past the bitmap's edge adds nothing.
    if (dx < size.cx && dy < size.cy) {
      BitBlt(spare, dx, dy, size.cx - dx, size.cy - dy, mask, 0, 0, SRCPAINT);
      BitBlt(spare, 0, 0, size.cx - dx, size.cy - dy, mask, dx, dy, SRCPAINT);
    }
    std::swap(mask, spare);
    reach += step;
  }
}

}  // namespace

bool DrawRingedTexts(HDC dc, const RECT& shown, const RingLook& look, const FaceTexts& texts) {
  if (shown.right <= shown.left || shown.bottom <= shown.top) return true;  // nothing to draw
  const int width = std::clamp(look.Width, 1, kWidestRing);
  // A letter whose ring reaches into `shown` lies within the ring's width of it.
  const POINT origin{shown.left - width, shown.top - width};
  const SIZE size{shown.right - shown.left + 2 * width, shown.bottom - shown.top + 2 * width};

  const MemoryBitmap mask(dc, size, BitmapKind::Monochrome);
  const MemoryBitmap spare(dc, size, BitmapKind::Monochrome);
  const MemoryBitmap face(dc, size, BitmapKind::Colour);
  if (!mask.Valid() || !spare.Valid() || !face.Valid()) return false;
  // The clock font, or whatever font dc uses when that could not be made.
  HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);

  PatBlt(mask.Dc(), 0, 0, size.cx, size.cy, BLACKNESS);
  DrawTextsFrom(mask.Dc(), origin, font, texts, kMaskInk);
  HDC grown = mask.Dc();
  HDC other = spare.Dc();
  Grow(grown, other, size, width, Axis::X);
  Grow(grown, other, size, width, Axis::Y);

  // A monochrome copy gives clear bits the text colour of the colour bitmap and set bits its
  // background colour: the key round the ring, the ring under and round the letters.
  SetTextColor(face.Dc(), look.Key);
  SetBkColor(face.Dc(), look.Ring);
  BitBlt(face.Dc(), 0, 0, size.cx, size.cy, grown, 0, 0, SRCCOPY);
  DrawTextsFrom(face.Dc(), origin, font, texts, std::nullopt);

  BitBlt(dc, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, face.Dc(),
         width, width, SRCCOPY);
  return true;
}
