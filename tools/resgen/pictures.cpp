#include "tools/resgen/pictures.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "tools/resgen/canvas.h"
#include "tools/resgen/font.h"

namespace resgen {
namespace {

using Art = std::array<std::string_view, kTabIconSize>;

// The icons' pixel art names the standard colours by letters, in palette order: black,
// maroon, green, olive, navy, purple, teal, silver, dark grey, red, lime, yellow, blue,
// fuchsia, aqua, white; '.' is transparent.
constexpr std::string_view kArtLetters = "kmgonptsdrlybfaw";
static_assert(kArtLetters.size() == kStandardPalette.size());

std::uint8_t ArtColour(char letter) {
  if (letter == '.') return kClear;
  const std::size_t index = kArtLetters.find(letter);
  if (index == std::string_view::npos) throw std::invalid_argument("unknown colour letter");
  return static_cast<std::uint8_t>(index);
}

std::vector<std::uint8_t> FromArt(const Art& art) {
  std::vector<std::uint8_t> pixels;
  for (std::string_view row : art) {
    if (row.size() != kTabIconSize) throw std::logic_error("icon row not 16 pixels");
    for (char letter : row) pixels.push_back(ArtColour(letter));
  }
  return pixels;
}

// The skin tile's stars, (x, y) from its top left corner.
constexpr std::array<std::array<int, 2>, 3> kSkinStars{{{1, 2}, {6, 3}, {2, 6}}};
constexpr int kSkinSize = 8;
constexpr Rgb kSkinStar{0x80, 0x80, 0x80};
constexpr Rgb kNight{0, 0, 0};

// The dialogs' ground, the skin tile repeated from the top left corner.
void TileSkin(Canvas& canvas) {
  for (int y = 0; y < canvas.Height(); y += kSkinSize) {
    for (int x = 0; x < canvas.Width(); x += kSkinSize) {
      for (const auto& [sx, sy] : kSkinStars) canvas.Set(x + sx, y + sy, kSkinStar);
    }
  }
}

// Glyphs are drawn after a black border one pixel wide, so no star touches a stroke.
void DrawGlyphClear(Canvas& canvas, const Glyph& glyph, int x, int y, Rgb ink) {
  for (int row = 0; row < glyph.Height(); ++row) {
    for (int column = 0; column < glyph.Width(); ++column) {
      if (!glyph.Ink(column, row)) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) canvas.Set(x + column + dx, y + row + dy, kNight);
      }
    }
  }
  DrawGlyph(canvas, glyph, x, y, ink);
}

// A glyph standing on a baseline; returns the x just after it.
int OnBaseline(Canvas& canvas, char c, int x, int baseline, Rgb ink) {
  const Glyph& glyph = LargeGlyph(c);
  DrawGlyphClear(canvas, glyph, x, baseline - glyph.ascent, ink);
  return x + glyph.Width();
}

// A small digit's top two rows above the small letters, or its bottom three rows below the
// baseline.
constexpr int kSuperscriptTop = kXHeight + 2;  // above the baseline
constexpr int kSubscriptDrop = 3;

int Superscript(Canvas& canvas, char c, int x, int baseline, Rgb ink) {
  const Glyph& glyph = SmallGlyph(c);
  DrawGlyphClear(canvas, glyph, x, baseline - kSuperscriptTop, ink);
  return x + glyph.Width();
}

int Subscript(Canvas& canvas, char c, int x, int baseline, Rgb ink) {
  const Glyph& glyph = SmallGlyph(c);
  DrawGlyphClear(canvas, glyph, x, baseline + kSubscriptDrop - glyph.Height(), ink);
  return x + glyph.Width();
}

void FillBox(Canvas& canvas, int left, int top, int width, int height, Rgb ink) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) canvas.Set(x, y, ink);
  }
}

Point AtPixel(int x, int y) {
  return {x * kEighths, y * kEighths};
}

}  // namespace

IndexedPicture SkinTile() {
  IndexedPicture tile{kSkinSize,
                      kSkinSize,
                      {kStandardPalette.begin(), kStandardPalette.end()},
                      std::vector<std::uint8_t>(kSkinSize * kSkinSize, kBlack)};
  static_assert(kStandardPalette[kGrey] == kSkinStar);
  for (const auto& [x, y] : kSkinStars) {
    tile.pixels[static_cast<std::size_t>(y * kSkinSize + x)] = kGrey;
  }
  return tile;
}

IndexedPicture AboutPicture() {
  constexpr int kWidth = 56, kHeight = 146;
  // Deep blue at the top fading to black at the bottom.
  const auto ground = [](int y) {
    return Rgb{0, static_cast<std::uint8_t>(10 - 10 * y / (kHeight - 1)),
               static_cast<std::uint8_t>(40 - 36 * y / (kHeight - 1))};
  };
  Canvas canvas(kWidth, kHeight, kNight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) canvas.Set(x, y, ground(y));
  }

  // Faint and bright stars, one in five with a soft glow around it.
  StarDice dice(0x5EED'2E11u);
  constexpr std::array<std::uint8_t, 4> kStarLight{80, 120, 170, 225};
  for (int star = 0; star < 70; ++star) {
    const int x = dice.Below(kWidth), y = dice.Below(kHeight);
    const std::uint8_t light = kStarLight[static_cast<std::size_t>(dice.Below(4))];
    const Rgb colour{light, light, light};
    canvas.Set(x, y, colour);
    if (dice.Below(5) == 0) {
      for (const auto& [dx, dy] : {std::array{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        canvas.Blend(x + dx, y + dy, colour, kFullCoverage / 3);
      }
    }
  }

  // A few bright coloured stars in the margins beside the formula.
  struct Dot {
    int x, y;
    Rgb colour;
  };
  constexpr std::array<Dot, 6> kDots{{
      {8, 12, {0xFF, 0xE0, 0x40}},
      {47, 31, {0x40, 0xE0, 0xFF}},
      {6, 68, {0xFF, 0x50, 0xE0}},
      {49, 96, {0xFF, 0x90, 0x20}},
      {9, 127, {0xFF, 0x40, 0x40}},
      {46, 137, {0x60, 0xFF, 0x60}},
  }};
  for (const Dot& dot : kDots) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int share = dx == 0 && dy == 0 ? kFullCoverage : dx == 0 || dy == 0 ? 11 : 5;
        canvas.Blend(dot.x + dx, dot.y + dy, dot.colour, share);
      }
    }
  }

  // E = mc^2 at twice the font's size, turned a quarter left so that it reads upwards: the
  // text runs up the picture and the glyphs' tops face left.
  constexpr int kScale = 2;
  constexpr int kLineHeight = kCapHeight * kScale;
  struct Piece {
    const Glyph& glyph;
    int gap;  // before the glyph, in the font's pixels
    bool raised;
  };
  const Piece pieces[] = {
      {LargeGlyph('E'), 0, false}, {LargeGlyph('='), 3, false}, {LargeGlyph('m'), 3, false},
      {LargeGlyph('c'), 1, false}, {SmallGlyph('2'), 1, true},
  };
  struct Placed {
    const Glyph& glyph;
    int along;  // from the start of the text
    int top;    // from the top of the line
  };
  std::vector<Placed> text;
  int length = 0;
  for (const Piece& piece : pieces) {
    length += piece.gap * kScale;
    const int top = piece.raised ? kCapHeight - kSuperscriptTop : kCapHeight - piece.glyph.ascent;
    text.push_back({piece.glyph, length, top * kScale});
    length += piece.glyph.Width() * kScale;
  }
  const int left = (kWidth - kLineHeight) / 2;
  const int start = kHeight - 1 - (kHeight - length) / 2;
  const auto forEachInk = [&](auto paint) {
    for (const Placed& placed : text) {
      for (int row = 0; row < placed.glyph.Height() * kScale; ++row) {
        for (int column = 0; column < placed.glyph.Width() * kScale; ++column) {
          if (!placed.glyph.Ink(column / kScale, row / kScale)) continue;
          const int across = placed.top + row;
          paint(left + across, start - (placed.along + column), across);
        }
      }
    }
  };
  // A clear border, then a dark red shadow below and right, then the letters shading from
  // pale yellow at their tops to orange at the baseline.
  forEachInk([&](int x, int y, int) {
    for (int dy = -1; dy <= 2; ++dy) {
      for (int dx = -1; dx <= 2; ++dx) canvas.Set(x + dx, y + dy, ground(y + dy));
    }
  });
  forEachInk([&](int x, int y, int) { canvas.Set(x + 1, y + 1, {0x70, 0x18, 0x00}); });
  forEachInk([&](int x, int y, int across) {
    canvas.Set(x, y,
               {0xFF, static_cast<std::uint8_t>(0xF0 - 0x60 * across / kLineHeight),
                static_cast<std::uint8_t>(0xA0 - 0xA0 * across / kLineHeight)});
  });
  return ToIndexedPicture(canvas);
}

IndexedPicture OutlinePicture() {
  constexpr int kWidth = 165, kHeight = 85;
  constexpr Rgb kEllipse{0x00, 0xC8, 0x30};
  constexpr Rgb kTime{0xFF, 0x30, 0x30};
  constexpr Rgb kPlain{0xFF, 0xFF, 0xFF};
  constexpr Rgb kBar{0x00, 0xFF, 0xFF};
  constexpr Rgb kSpeed{0xFF, 0x98, 0x00};
  constexpr Rgb kLight{0xFF, 0xFF, 0x00};
  Canvas canvas(kWidth, kHeight, kNight);
  TileSkin(canvas);
  DrawEllipseRing(canvas, kEllipse, {kWidth * kEighths / 2, kHeight * kEighths / 2},
                  (kWidth - 3) * kEighths / 2, (kHeight - 3) * kEighths / 2, 2 * kEighths);

  // Everything hangs on two fraction bars, each two rows thick: the main bar, level with the
  // gap of the equals sign, and the small one between v^2 and c^2, level with the minus sign.
  constexpr int kBarTop = 34;
  constexpr int kOverbarTop = kBarTop + 4;
  constexpr int kSmallBarTop = kOverbarTop + 16;
  constexpr int kBarRows = 2;
  constexpr int kEqualsBaseline = kBarTop + 5;
  constexpr int kNumeratorBaseline = kBarTop - 5;  // the subscript clears the bar
  constexpr int kRootBaseline = kSmallBarTop + 5;
  constexpr int kSpeedBaseline = kSmallBarTop - 2;
  constexpr int kLightBaseline = kSmallBarTop + 13;
  constexpr int kRootBottom = kSmallBarTop + 14;
  constexpr int kLeft = 47;  // puts the middle of the formula on the middle of the ellipse
  constexpr int kGap = 4;    // around the equals sign

  int x = OnBaseline(canvas, 't', kLeft, kEqualsBaseline, kTime);
  x = OnBaseline(canvas, '=', x + kGap, kEqualsBaseline, kPlain);
  const int barLeft = x + kGap;

  // The denominator: the root over 1 - v^2/c^2.
  const int rootLeft = barLeft + 1;
  const int insideLeft = rootLeft + 10;
  x = OnBaseline(canvas, '1', insideLeft, kRootBaseline, kPlain);
  x = OnBaseline(canvas, '-', x + 3, kRootBaseline, kPlain);
  const int smallBarLeft = x + 3;
  int speedEnd = OnBaseline(canvas, 'v', smallBarLeft + 1, kSpeedBaseline, kSpeed);
  speedEnd = Superscript(canvas, '2', speedEnd + 1, kSpeedBaseline, kSpeed);
  int lightEnd = OnBaseline(canvas, 'c', smallBarLeft + 1, kLightBaseline, kLight);
  lightEnd = Superscript(canvas, '2', lightEnd + 1, kLightBaseline, kLight);
  const int smallBarRight = std::max(speedEnd, lightEnd) + 1;
  FillBox(canvas, smallBarLeft, kSmallBarTop, smallBarRight - smallBarLeft, kBarRows, kBar);

  // The root sign: a short rising serif, a firm down-stroke, a thin up-stroke and the bar over
  // what it holds.
  const int overbarRight = smallBarRight + 2;
  const Point serif = AtPixel(rootLeft, kOverbarTop + 13);
  const Point knee = AtPixel(rootLeft + 2, kOverbarTop + 11);
  const Point foot = AtPixel(rootLeft + 5, kRootBottom);
  const Point peak = AtPixel(insideLeft - 2, kOverbarTop + 1);
  struct Stroke {
    Point from, to;
    int halfWidth;
  };
  const Stroke root[] = {{serif, knee, 5}, {knee, foot, 7}, {foot, peak, 6}};
  for (const Stroke& stroke : root) {
    ClearAroundStroke(canvas, kNight, stroke.from, stroke.to, stroke.halfWidth + kEighths);
  }
  for (const Stroke& stroke : root)
    DrawStroke(canvas, kBar, stroke.from, stroke.to, stroke.halfWidth);
  FillBox(canvas, insideLeft - 3, kOverbarTop, overbarRight - insideLeft + 3, kBarRows, kBar);

  const int barRight = overbarRight + 1;
  FillBox(canvas, barLeft, kBarTop, barRight - barLeft, kBarRows, kBar);

  // The numerator t0, centred over the bar.
  const int numeratorWidth = LargeGlyph('t').Width() + 1 + SmallGlyph('0').Width();
  x = OnBaseline(canvas, 't', (barLeft + barRight - numeratorWidth) / 2, kNumeratorBaseline, kTime);
  Subscript(canvas, '0', x + 1, kNumeratorBaseline, kTime);
  return ToIndexedPicture(canvas);
}

std::vector<std::uint8_t> GlobeIcon() {
  // The Americas on the left, Europe and Africa on the right; the sea darkens towards the
  // lower right limb.
  return FromArt({
      ".....nnnnnn.....",
      "...nnaaaaaann...",
      "..nglgaaaggaan..",
      ".ngllggaaggaaan.",
      ".nglgggaaggggtn.",
      "naaggggaagggggtn",
      "naaagggaagggggtn",
      "naaaaggaaaggggtn",
      "naaaaagaaagggatn",
      "naaaaagggagggatn",
      "naaaaaggggaggatn",
      ".naaaaagggagatn.",
      ".naaaaaggaaaatn.",
      "..naaaaagaattn..",
      "...nnaaatttnn...",
      ".....nnnnnn.....",
  });
}

std::vector<std::uint8_t> SpeedIcon() {
  return FromArt({
      "................",
      "................",
      "......k.........",
      "......kk........",
      ".kkkk.kskk......",
      "......kssdkk....",
      "......kddddskk..",
      "kkkkk.kddddddkk.",
      "kkkkk.kddddddkk.",
      "......kddddkk...",
      "......kddkk.....",
      ".kkkk.kdkk......",
      "......kk........",
      "......k.........",
      "................",
      "................",
  });
}

std::vector<std::uint8_t> ColourDotsIcon() {
  return FromArt({
      "................",
      "......mmm.......",
      ".....mrrrm......",
      "....mrwrrrm.....",
      "....mrrrrrm.....",
      "....mrrrrrm.....",
      ".....mrrrm......",
      "......mmm.......",
      "..ggg......nnn..",
      ".glllg....nbbbn.",
      "glwlllg..nbwbbbn",
      "glllllg..nbbbbbn",
      "glllllg..nbbbbbn",
      ".glllg....nbbbn.",
      "..ggg......nnn..",
      "................",
  });
}

std::vector<std::uint8_t> LetterIcon() {
  // Purple along the right of each stroke gives the letter some depth.
  return FromArt({
      "................",
      ".......fp.......",
      "......fffp......",
      ".....ffffpp.....",
      "....ffp..ffp....",
      "....ffp..ffp....",
      "...ffp....ffp...",
      "...ffp....ffp...",
      "..fffffffffffp..",
      "..fffffffffffp..",
      "..ffp......ffp..",
      ".ffp........ffp.",
      ".ffp........ffp.",
      "ffp..........ffp",
      "ffp..........ffp",
      "................",
  });
}

}  // namespace resgen
