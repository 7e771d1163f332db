// The clock face drawn into memory bitmaps, with fixed moments, checked pixel by pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "clock/paint_clock.h"
#include "core/clock_ticks.h"
#include "core/time_rate.h"
#include "settings/clock_settings.h"
#include "tests/clock/face_bitmap.h"

namespace {
constexpr COLORREF kThisColour = RGB(255, 0, 0);
constexpr COLORREF kOtherColour = RGB(0, 255, 0);
constexpr COLORREF kBackColour = RGB(0, 0, 255);

class ClockFaceTest : public testing::Test {
 protected:
  void SetUp() override {
    InitCycle();
    ResetClockFont();
    Settings = ClockSettings{};
    Settings.FontColor0 = kThisColour;
    Settings.FontColor1 = kOtherColour;
    Settings.BackColor = kBackColour;
    Settings.Italic = 0;
  }

  static void Draw(FaceBitmap& bitmap, unsigned lines, LabelMode labels) {
    const RECT client = bitmap.Client();
    DrawClockFace(bitmap.Dc(), client, lines, labels, FixedTimes());
  }
};

// In the default window (client 344 x 110, text height 25): label 1 above y = 30, line 1 in
// 30..54, label 2 in 55..79, line 2 from 80.
TEST_F(ClockFaceTest, EachLineHasItsColourOnItsSideOfTheMiddle) {
  FaceBitmap bitmap(344, 110);
  ASSERT_TRUE(bitmap.Valid());
  Draw(bitmap, kBothLines, LabelMode::Drawn);
  EXPECT_GT(bitmap.Count(kThisColour, 0, 55), 100);
  EXPECT_EQ(bitmap.Count(kThisColour, 55, 110), 0);
  EXPECT_GT(bitmap.Count(kOtherColour, 55, 110), 100);
  EXPECT_EQ(bitmap.Count(kOtherColour, 0, 55), 0);
  // Outside the text boxes nothing is painted: the timer path erases nothing.
  EXPECT_EQ(bitmap.Pixel(343, 0), FaceBitmap::kUntouched);
}

TEST_F(ClockFaceTest, LabelsOnlyOnFullRepaintsOfTallEnoughClients) {
  FaceBitmap withLabels(344, 110);
  Draw(withLabels, kBothLines, LabelMode::Drawn);
  EXPECT_GT(withLabels.Count(kThisColour, 0, 29), 50);
  EXPECT_GT(withLabels.Count(kOtherColour, 56, 79), 50);

  FaceBitmap timerTick(344, 110);
  Draw(timerTick, kBothLines, LabelMode::Omitted);
  EXPECT_EQ(timerTick.Count(kThisColour, 0, 29), 0);
  EXPECT_EQ(timerTick.Count(kOtherColour, 56, 79), 0);
  // Line 2 keeps its place below the space of label 2.
  EXPECT_EQ(timerTick.Pixel(200, 79), FaceBitmap::kUntouched);
  EXPECT_EQ(timerTick.Pixel(200, 80), kBackColour);
}

TEST_F(ClockFaceTest, FlatClientHasNoLabelsAndLineTwoBelowTheMiddle) {
  FaceBitmap bitmap(700, 60);
  Draw(bitmap, kOtherPartyLine, LabelMode::Drawn);
  EXPECT_EQ(bitmap.Pixel(360, 29), FaceBitmap::kUntouched);
  EXPECT_EQ(bitmap.Pixel(360, 30), kBackColour);
  EXPECT_EQ(bitmap.Pixel(5, 30), FaceBitmap::kUntouched);  // no label 2 box at the left
}

TEST_F(ClockFaceTest, LinesArgumentPicksTheLines) {
  const struct {
    unsigned lines;
    bool thisDrawn, otherDrawn;
  } kCases[] = {
      {kThisComputerLine, true, false}, {kOtherPartyLine, false, true}, {0, false, false}};
  for (const auto& c : kCases) {
    FaceBitmap bitmap(344, 110);
    Draw(bitmap, c.lines, LabelMode::Drawn);
    EXPECT_EQ(bitmap.Count(kThisColour, 0, 110) > 0, c.thisDrawn) << "lines " << c.lines;
    EXPECT_EQ(bitmap.Count(kOtherColour, 0, 110) > 0, c.otherDrawn) << "lines " << c.lines;
  }
}

// Line 1 sits on the middle: its box ends at y = 54 whatever the font's height.
TEST_F(ClockFaceTest, LineOneEndsOnTheMiddle) {
  FaceBitmap bitmap(344, 110);
  Draw(bitmap, kThisComputerLine, LabelMode::Omitted);
  EXPECT_EQ(bitmap.Pixel(184, 54), kBackColour);
  EXPECT_EQ(bitmap.Pixel(184, 55), FaceBitmap::kUntouched);
}

// The split lies half a text height left of the middle on Earth and right of it on the
// spaceship: the same texts move by F / 2 * 2 = 24 pixels.
TEST_F(ClockFaceTest, SplitPointFollowsTheBaseFrame) {
  Settings.BASE = 0;
  FaceBitmap onEarth(344, 110);
  Draw(onEarth, kThisComputerLine, LabelMode::Omitted);
  Settings.BASE = 1;
  FaceBitmap onSpaceship(344, 110);
  Draw(onSpaceship, kThisComputerLine, LabelMode::Omitted);
  // The time text's box ends well inside the client in both frames.
  const int earthRight = onEarth.Rightmost(kBackColour, 45);
  ASSERT_GT(earthRight, 184);
  EXPECT_EQ(onSpaceship.Rightmost(kBackColour, 45), earthRight + 24);
}

// Stored colours with high bits set are drawn by their low three bytes.
TEST_F(ClockFaceTest, HighBitsOfStoredColoursAreIgnored) {
  Settings.FontColor0 = 0xFF000000u | kThisColour;
  Settings.BackColor = 0x01000000u | kBackColour;
  FaceBitmap bitmap(344, 110);
  Draw(bitmap, kThisComputerLine, LabelMode::Omitted);
  EXPECT_GT(bitmap.Count(kThisColour, 30, 55), 50);
  EXPECT_EQ(bitmap.Pixel(184, 54), kBackColour);
}

// The Japanese label (Shift-JIS bytes) shows the same pixels as its UTF-16 text drawn
// directly, whatever the system's ANSI code page.
TEST_F(ClockFaceTest, JapaneseLabelShowsItsCharacters) {
  Settings.Language = 1;
  FaceBitmap face(344, 110);
  Draw(face, kThisComputerLine, LabelMode::Drawn);

  FaceBitmap expected(344, 110);
  LOGFONTA font{};
  font.lfHeight = 25;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  lstrcpyA(font.lfFaceName, "Arial");
  HFONT handle = CreateFontIndirectA(&font);
  HGDIOBJ previous = SelectObject(expected.Dc(), handle);
  SetBkColor(expected.Dc(), kBackColour);
  SetTextColor(expected.Dc(), kThisColour);
  SetTextAlign(expected.Dc(), TA_LEFT | TA_BOTTOM);
  const wchar_t label[] =
      L"\u5B87\u5B99\u8239 - (\u3053\u306E\u30B3\u30F3\u30D4\u30E5\u30FC\u30BF)  ";
  TextOutW(expected.Dc(), 5, 30, label, static_cast<int>(wcslen(label)));
  SelectObject(expected.Dc(), previous);
  DeleteObject(handle);

  EXPECT_GT(expected.Count(kThisColour, 0, 30), 50);
  EXPECT_TRUE(face.SameRows(expected, 0, 30));
}

// The speed page repaints the face without erasing it, so the other party's label is drawn over
// the one before: from 99.999999 % to 99.989999 % of c it gets shorter (707106.79 % to
// 7070.89 %), and nothing of the longer one may stay. Client 500 x 200 at size 0: label 2 in
// rows 100..122, wide enough for both labels.
TEST_F(ClockFaceTest, AShorterOtherLabelLeavesNothingOfTheLongerOne) {
  Settings.FontSize = 0;
  Settings.BASE = 1;
  Settings.Speed = 99'999'999;
  FaceBitmap redrawn(500, 200);
  Draw(redrawn, kOtherPartyLine, LabelMode::Drawn);
  FaceBitmap longer(500, 200);
  Draw(longer, kOtherPartyLine, LabelMode::Drawn);
  Settings.Speed = 99'989'999;
  Draw(redrawn, kOtherPartyLine, LabelMode::Drawn);
  FaceBitmap shorter(500, 200);
  Draw(shorter, kOtherPartyLine, LabelMode::Drawn);

  ASSERT_GT(longer.Rightmost(kOtherColour, 110), shorter.Rightmost(kOtherColour, 110) + 5);
  EXPECT_TRUE(redrawn.SameRows(shorter, 100, 123));
  EXPECT_EQ(shorter.Pixel(499, 99), FaceBitmap::kUntouched) << "above the label's band";
}

// Whatever font was selected stays selected, and the clock font is released each time.
TEST_F(ClockFaceTest, RestoresTheSelectedFont) {
  FaceBitmap bitmap(344, 110);
  HGDIOBJ before = GetCurrentObject(bitmap.Dc(), OBJ_FONT);
  for (int i = 0; i < 3; ++i) Draw(bitmap, kBothLines, LabelMode::Drawn);
  EXPECT_EQ(GetCurrentObject(bitmap.Dc(), OBJ_FONT), before);
}

BOOL CALLBACK CollectFont(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM fonts) {
  if (record->iType == EMR_EXTCREATEFONTINDIRECTW) {
    const auto& made = *reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
    reinterpret_cast<std::vector<LOGFONTW>*>(fonts)->push_back(made.elfw.elfLogFont);
  }
  return TRUE;
}

// The fonts that drawing the face creates, as described to the platform: an enhanced metafile
// records each font selected into it with the description it was created from.
std::vector<LOGFONTW> FontsOfTheFace(const ClockFaceTimes& times) {
  HDC recording = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  DrawClockFace(recording, RECT{0, 0, 344, 110}, kBothLines, LabelMode::Drawn, times);
  HENHMETAFILE recorded = CloseEnhMetaFile(recording);
  std::vector<LOGFONTW> fonts;
  EnumEnhMetaFile(nullptr, recorded, CollectFont, &fonts, nullptr);
  DeleteEnhMetaFile(recorded);
  return fonts;
}

// The clock font of the default client (text height 25) carries the stored face name whole
// when it has up to 31 characters, the most the font's face field holds; a name that fills all
// 32 bytes of the record without a terminating zero (never saved so, but the field can hold
// it) is cut to its first 31.
TEST_F(ClockFaceTest, FaceNameReachesTheFontWholeOrCutToThirtyOneCharacters) {
  const struct {
    const char* what;
    std::string stored;  // all 32 bytes of the field
    const wchar_t* face;
  } cases[] = {
      {"the default", std::string("Arial", 5) + std::string(27, '\0'), L"Arial"},
      {"31 characters", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJX" + std::string(1, '\0'),
       L"ABCDEFGHIJABCDEFGHIJABCDEFGHIJX"},
      {"32 bytes, no terminator", std::string(32, 'k'), L"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
      {"empty", std::string(32, '\0'), L""},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.stored.size(), kFontNameSize);
    std::memcpy(Settings.FontName, c.stored.data(), kFontNameSize);
    const std::vector<LOGFONTW> fonts = FontsOfTheFace(FixedTimes());
    ASSERT_EQ(fonts.size(), 1u) << c.what;
    EXPECT_EQ(std::wstring(fonts[0].lfFaceName), c.face) << c.what;
    EXPECT_EQ(fonts[0].lfHeight, 25) << c.what;
    EXPECT_EQ(fonts[0].lfWidth, 0) << c.what;
    EXPECT_EQ(fonts[0].lfWeight, FW_NORMAL) << c.what;
    EXPECT_EQ(fonts[0].lfItalic, 0) << c.what;
    EXPECT_EQ(fonts[0].lfUnderline, 0) << c.what;
    EXPECT_EQ(fonts[0].lfCharSet, DEFAULT_CHARSET) << c.what;
  }
}

// Stored values outside the pages' ranges still draw: a negative size draws at size 0, and
// empty clients draw nothing visible but do not fail.
TEST_F(ClockFaceTest, OutsideValuesStillDraw) {
  Settings.FontSize = -32;
  FaceBitmap negativeSize(344, 110);
  Draw(negativeSize, kThisComputerLine, LabelMode::Omitted);
  EXPECT_EQ(negativeSize.Pixel(180, 54), kBackColour);
  EXPECT_EQ(negativeSize.Pixel(180, 55 - 16), kBackColour);  // a cell of 16 pixels
  EXPECT_EQ(negativeSize.Pixel(180, 55 - 30), FaceBitmap::kUntouched);

  FaceBitmap empty(1, 1);
  DrawClockFace(empty.Dc(), RECT{0, 0, 0, 0}, kBothLines, LabelMode::Drawn, FixedTimes());
}
}  // namespace
