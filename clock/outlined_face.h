#pragma once
// The see-through face with its outline, drawn in memory bitmaps: the texts once more as a
// monochrome mask, the mask grown by the ring's width in every direction, the grown mask laid
// on the colour key in the ring's colour, and the texts over it in their own colours. The window
// then takes each changed pixel once, in one copy. See-through draws the letters unsmoothed, so
// the ring has an exact edge and no colour but the key, the ring's and the texts' shows.
#include <windows.h>

#include <optional>

// Draws the face's texts into a device context that has their font selected and a transparent
// background: each in its own colour, or every one in `ink`.
class FaceTexts {
 public:
  virtual void Draw(HDC dc, std::optional<COLORREF> ink) const = 0;

 protected:
  ~FaceTexts() = default;
};

struct RingLook {
  COLORREF Key;   // the see-through colour, where nothing is drawn
  COLORREF Ring;  // of the outline
  int Width;      // of the outline round every letter, in pixels, 1 to 4096
};

// Draws the rectangle `shown` of the face (in client coordinates) into dc: the colour key, the
// ring round each letter that the texts put within its reach, and the letters, in the font
// selected into dc. Returns false, having drawn nothing, when the memory bitmaps cannot be made.
bool DrawRingedTexts(HDC dc, const RECT& shown, const RingLook& look, const FaceTexts& texts);
