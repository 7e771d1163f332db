#pragma once
// What a picture of the see-through face shows of the outline round its letters, for the tests
// that read the face from a memory bitmap, from the window or from the screen: any picture
// with Width(), Height() and At(x, y) giving a COLORREF.
#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>

namespace ring {

// The letters' pixels with something else than a letter or the ring within the ring's width
// (both ways along both axes: a side left bare), the ring's pixels with no letter within it (a
// ring that strays from the letters), and pixels of any colour but the texts', the ring's and
// the one the see-through face shows where it draws nothing (the colour key in a bitmap, the
// desktop on the screen).
struct Seen {
  int text = 0;
  int ring = 0;
  int bare = 0;
  int stray = 0;
  int others = 0;
  bool Whole() const { return text > 0 && ring > 0 && bare == 0 && stray == 0 && others == 0; }
};

inline std::ostream& operator<<(std::ostream& os, const Seen& seen) {
  return os << seen.text << " text pixels, " << seen.ring << " of the ring, " << seen.bare
            << " letters' pixels bare within its width, " << seen.stray
            << " ring pixels away from any letter, " << seen.others << " of another colour";
}

struct Colours {
  std::initializer_list<COLORREF> texts;
  COLORREF ring;
  COLORREF around;  // where nothing is drawn
};

template <class Picture>
Seen See(const Picture& picture, const Colours& colours, int width) {
  const auto isText = [&](COLORREF c) {
    return std::find(colours.texts.begin(), colours.texts.end(), c) != colours.texts.end();
  };
  const auto anyWithin = [&](int x, int y, auto wanted) {
    for (int ny = std::max(0, y - width); ny <= std::min(picture.Height() - 1, y + width); ++ny) {
      for (int nx = std::max(0, x - width); nx <= std::min(picture.Width() - 1, x + width); ++nx) {
        if (wanted(picture.At(nx, ny))) return true;
      }
    }
    return false;
  };
  Seen seen;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const COLORREF colour = picture.At(x, y);
      if (isText(colour)) {
        ++seen.text;
        if (anyWithin(x, y, [&](COLORREF c) { return !isText(c) && c != colours.ring; })) {
          ++seen.bare;
        }
      } else if (colour == colours.ring) {
        ++seen.ring;
        if (!anyWithin(x, y, isText)) ++seen.stray;
      } else if (colour != colours.around) {
        ++seen.others;
      }
    }
  }
  return seen;
}

}  // namespace ring
