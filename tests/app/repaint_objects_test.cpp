// A clock that runs for months repaints millions of times. Each repaint creates its font and
// deletes it again, so repainting more often than the platform's GDI table holds objects
// (65,536 under Wine) must leave as many objects alive as before and the face drawn as before.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "clock/clock_window.h"
#include "clock/paint_clock.h"
#include "clock/refresh_timers.h"
#include "core/clock_ticks.h"
#include "core/time_rate.h"
#include "settings/clock_settings.h"
#include "tests/clock/face_bitmap.h"
#include "tests/support/clock_window_test.h"
#include "tests/support/object_count.h"

namespace {

// Four paths of a quarter each: more repaints in all than the GDI table of Wine has entries,
// so that one object kept by every repaint would fill it.
constexpr int kRepaintsPerPath = 16'500;
static_assert(4 * kRepaintsPerPath > 65'536);

struct PaintPath {
  const char* Name;
  void (*Repaint)(HWND window, HDC printed);
};

// The ways the program's window procedure repaints the face: a full repaint, each timer's
// line, and a print into another device context.
const PaintPath kPaths[] = {
    {"WM_PAINT",
     [](HWND window, HDC) {
       InvalidateRect(window, nullptr, TRUE);
       UpdateWindow(window);
     }},
    {"WM_TIMER of timer 1",
     [](HWND window, HDC) { SendMessageA(window, WM_TIMER, kThisComputerTimer, 0); }},
    {"WM_TIMER of timer 2",
     [](HWND window, HDC) { SendMessageA(window, WM_TIMER, kOtherPartyTimer, 0); }},
    {"WM_PRINTCLIENT",
     [](HWND window, HDC printed) {
       SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed),
                    PRF_CLIENT | PRF_ERASEBKGND);
     }},
};

// The face as it starts, and see-through with the outline, which draws through bitmaps and
// device contexts of its own at every repaint.
struct Face {
  const char* Name;
  std::uint16_t SeeThrough;
  std::uint16_t Outline;
};
void PrintTo(const Face& face, std::ostream* os) {
  *os << face.Name;
}

class RepaintObjectsTest : public ClockWindowTest, public testing::WithParamInterface<Face> {};

TEST_P(RepaintObjectsTest, RepaintingMoreOftenThanTheGdiTableHoldsKeepsNoObject) {
  // Bold, so that the face shows whether the clock font is in use or a default one.
  Settings.Bold = 1;
  Settings.SeeThrough = GetParam().SeeThrough;
  Settings.Outline = GetParam().Outline;
  ApplyBackColor(window_);
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  RECT client{};
  GetClientRect(window_, &client);
  FaceBitmap printed(client.right, client.bottom);
  FaceBitmap faceBefore(client.right, client.bottom);
  ASSERT_TRUE(printed.Valid() && faceBefore.Valid());
  DrawClockFace(faceBefore.Dc(), faceBefore.Client(), kBothLines, LabelMode::Drawn, FixedTimes());
  ASSERT_GT(faceBefore.Count(Settings.FontColor0, 0, client.bottom), 0);
  ASSERT_GT(faceBefore.Count(Settings.FontColor1, 0, client.bottom), 0);

  // The first repaint of a window may set up what the platform keeps for it from then on.
  for (const PaintPath& path : kPaths) path.Repaint(window_, printed.Dc());
  int headroom = objects::GdiHeadroom();
  ASSERT_LT(headroom, objects::kCountCeiling) << "no limit to count against";

  const auto start = std::chrono::steady_clock::now();
  for (const PaintPath& path : kPaths) {
    for (int i = 0; i < kRepaintsPerPath; ++i) path.Repaint(window_, printed.Dc());
    const int headroomAfter = objects::GdiHeadroom();
    EXPECT_EQ(headroom - headroomAfter, 0)
        << "GDI objects left alive by " << kRepaintsPerPath << " repaints through " << path.Name;
    headroom = headroomAfter;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  std::printf("%d repaints in %lld ms\n", 4 * kRepaintsPerPath,
              static_cast<long long>(elapsed.count()));

  // The same face as before, drawn in the clock font at its place and in its colours.
  FaceBitmap faceAfter(client.right, client.bottom);
  ASSERT_TRUE(faceAfter.Valid()) << "no GDI object could be made for the picture";
  DrawClockFace(faceAfter.Dc(), faceAfter.Client(), kBothLines, LabelMode::Drawn, FixedTimes());
  EXPECT_TRUE(faceAfter.SameRows(faceBefore, 0, client.bottom));
}

INSTANTIATE_TEST_SUITE_P(Faces, RepaintObjectsTest,
                         testing::Values(Face{"Plain", 0, 0}, Face{"Outlined", 1, 1}),
                         [](const testing::TestParamInfo<Face>& tested) {
                           return tested.param.Name;
                         });

}  // namespace
