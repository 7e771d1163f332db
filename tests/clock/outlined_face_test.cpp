// The see-through face with its outline, drawn into memory bitmaps at fixed moments: a ring of
// the background's colour round every letter, the letters as they are without it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "clock/paint_clock.h"
#include "core/clock_ticks.h"
#include "core/time_rate.h"
#include "settings/clock_settings.h"
#include "tests/clock/face_bitmap.h"
#include "tests/support/ring_seen.h"
#include "win32/handle_owners.h"

namespace {

// The default colours: white and yellow on black. The colour key is the black background, and
// the ring the nearest colour to it that is neither the key nor a text colour.
constexpr COLORREF kText0 = RGB(255, 255, 255);
constexpr COLORREF kText1 = RGB(255, 255, 0);
constexpr COLORREF kKey = RGB(0, 0, 0);
constexpr COLORREF kRing = RGB(1, 0, 0);
// The default window's client, 344 x 110: text height 25, so a ring 2 pixels wide.
constexpr int kWidth = 344;
constexpr int kHeight = 110;
constexpr int kRingWidth = 2;

ring::Seen SeeRing(const FacePixels& pixels) {
  return ring::See(pixels, {{kText0, kText1}, kRing, kKey}, kRingWidth);
}

// Thursday 2024-02-29 at 13:45:30 and a second later, up to a minute: every digit in each
// place of the seconds, and the other clock at its own rate.
ClockFaceTimes SecondsLater(int seconds) {
  ClockFaceTimes times = FixedTimes();
  const ClockTicks now =
      DateToTicks(ClockDate{2024, 2, 4, 29, 13, 45, 30, 0}) + ClockTicks{seconds} * kTicksPerSecond;
  TicksToDate(times.ThisDate, now);
  TicksToDate(times.OtherDate, ProjectOtherTime(now, 0, times.TimeRate));
  return times;
}

class OutlinedFaceTest : public testing::Test {
 protected:
  void SetUp() override {
    InitCycle();
    ResetClockFont();
    Settings = ClockSettings{};
    Settings.SeeThrough = 1;
    Settings.Outline = 1;
    Settings.StartTime = 1;
  }

  // The whole face, as a repaint draws it on the background the window is erased to.
  static FacePixels DrawnFace(const ClockFaceTimes& times) {
    FaceBitmap bitmap(kWidth, kHeight);
    EXPECT_TRUE(bitmap.Valid());
    const RECT client = bitmap.Client();
    const BrushObject key(CreateSolidBrush(kKey));
    FillRect(bitmap.Dc(), &client, key.Get());
    DrawClockFace(bitmap.Dc(), client, kBothLines, LabelMode::Drawn, times);
    return FacePixels(bitmap);
  }
};

// In English and in Japanese, whose letters fill more of their cell, up to its edges.
TEST_F(OutlinedFaceTest, RingsEveryLetterOfBothLinesAndTheLabels) {
  for (const std::uint32_t language : {0u, 1u}) {
    Settings.Language = language;
    for (int seconds = 0; seconds < 60; ++seconds) {
      const ring::Seen seen = SeeRing(DrawnFace(SecondsLater(seconds)));
      EXPECT_TRUE(seen.Whole()) << "language " << language << ", " << seconds
                                << " s later: " << seen;
    }
  }
}

// The outline adds the ring and nothing else: every letter's pixel stands where it stands and
// in the colour it has on the see-through face without the outline.
TEST_F(OutlinedFaceTest, TheLettersKeepTheirPixelsAndColours) {
  const ClockFaceTimes times = SecondsLater(7);
  const FacePixels outlined = DrawnFace(times);
  Settings.Outline = 0;
  const FacePixels plain = DrawnFace(times);
  int moved = 0;
  int letters = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool letter = plain.At(x, y) == kText0 || plain.At(x, y) == kText1;
      letters += letter ? 1 : 0;
      if (letter ? outlined.At(x, y) != plain.At(x, y)
                 : outlined.At(x, y) != kKey && outlined.At(x, y) != kRing) {
        ++moved;
      }
    }
  }
  EXPECT_GT(letters, 1000);
  EXPECT_EQ(moved, 0) << "pixels of a letter that the outline changes or adds";
}

}  // namespace
