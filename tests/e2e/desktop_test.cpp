// The clock on the desktop: see-through over a backdrop window, its opacity, clicks that pass
// through it, its icon in the notification area and its start with Windows.
#include <windows.h>
// After windows.h, which they need.
#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/fixture.h"
#include "tests/e2e/page_fixture.h"
#include "tests/support/ring_seen.h"

namespace e2e {
namespace {

constexpr wchar_t kBackdropClass[] = L"ZelvaneTestBackdrop";

// A window of one colour under the clock, in this process; it counts the clicks that reach it.
// Its messages are handled only while the test pumps them (Pump), as in every wait below.
class Backdrop {
 public:
  Backdrop(COLORREF colour, RECT area) : brush_(CreateSolidBrush(colour)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = brush_;
    windowClass.lpszClassName = kBackdropClass;
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kBackdropClass, L"backdrop", WS_POPUP | WS_VISIBLE,
                              area.left, area.top, area.right - area.left, area.bottom - area.top,
                              nullptr, nullptr, windowClass.hInstance, nullptr);
    Clicks = 0;
    Pump();
  }
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;
  ~Backdrop() {
    DestroyWindow(window_);
    UnregisterClassW(kBackdropClass, GetModuleHandleW(nullptr));
    DeleteObject(brush_);
  }

  HWND Window() const { return window_; }
  static void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  // Left and right button presses that reached the backdrop.
  static inline int Clicks = 0;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) ++Clicks;
    // A click that falls through the clock is not to raise the backdrop: without a window
    // manager Wine would then stack its X window above the topmost clock's, and the screen
    // would show the backdrop where the clock is.
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HBRUSH brush_;
  HWND window_ = nullptr;
};

// The clock above the backdrop, at a known place inside it.
constexpr RECT kBackdropArea = {100, 100, 700, 400};
StoredSettings OnBackdrop(std::map<std::wstring, DWORD> numbers) {
  numbers.insert({{L"TopWindow", 1}, {L"XPosi", 200}, {L"YPosi", 150}});
  return WithNumbers(numbers);
}

// ---- See-through

struct BackdropCase {
  const char* name;
  COLORREF colour;
};
void PrintTo(const BackdropCase& c, std::ostream* os) {
  *os << c.name;
}

// Pixels of the client area that are none of the given colours: a fringe round the letters.
int OtherPixels(const Capture& shot, std::initializer_list<COLORREF> colours) {
  int others = shot.Width() * shot.Height();
  for (COLORREF colour : colours) others -= shot.Count(colour);
  return others;
}

class SeeThroughTest : public ZelvaneTest, public testing::WithParamInterface<BackdropCase> {};

TEST_P(SeeThroughTest, TheBackdropShowsAroundTextThatKeepsItsColours) {
  const Backdrop backdrop(GetParam().colour, kBackdropArea);
  HWND clock = StartWith(OnBackdrop({{L"SeeThrough", 1}}));
  ASSERT_NE(clock, nullptr);
  Capture shot;
  const bool shown = WaitUntil([&] {
    Backdrop::Pump();
    shot = CaptureClient(clock);
    return shot.Count(kDefaultText0) > 0 && shot.Count(kDefaultText1) > 0 &&
           shot.Count(GetParam().colour) > shot.Width() * shot.Height() / 2 &&
           OtherPixels(shot, {kDefaultText0, kDefaultText1, GetParam().colour}) == 0;
  });
  EXPECT_TRUE(shown) << "backdrop " << shot.Count(GetParam().colour) << ", text "
                     << shot.Count(kDefaultText0) << " and " << shot.Count(kDefaultText1)
                     << ", other pixels "
                     << OtherPixels(shot, {kDefaultText0, kDefaultText1, GetParam().colour});
  EXPECT_EQ(shot.Count(kDefaultBack), 0) << "no background of the clock";
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"SeeThrough"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backdrops, SeeThroughTest,
                         testing::Values(BackdropCase{"Light", RGB(0xE8, 0xE4, 0xD8)},
                                         BackdropCase{"Dark", RGB(0x20, 0x30, 0x40)}),
                         [](const testing::TestParamInfo<BackdropCase>& tested) {
                           return tested.param.name;
                         });

// A text of the background's colour would vanish with the background: the key moves off it.
TEST_F(ZelvaneTest, SeeThroughKeepsATextOfTheBackgroundsColour) {
  const COLORREF backdropColour = RGB(0x20, 0x30, 0x40);
  const Backdrop backdrop(backdropColour, kBackdropArea);
  HWND clock = StartWith(OnBackdrop({{L"SeeThrough", 1}, {L"FontColor0", kDefaultBack}}));
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(WaitUntil([&] {
    Backdrop::Pump();
    const Capture shot = CaptureClient(clock);
    return shot.Count(kDefaultBack) > 0 && shot.Count(kDefaultText1) > 0 &&
           OtherPixels(shot, {kDefaultBack, kDefaultText1, backdropColour}) == 0;
  }));
}

// The frame of the clock window on the screen: its pixels outside the client area.
struct FrameShot {
  int pixels = 0;    // of the frame
  int backdrop = 0;  // of those, how many show the backdrop
  POINT clientOrigin{};
  RECT client{};
};

FrameShot ShootFrame(HWND clock, COLORREF backdrop) {
  FrameShot shot;
  const RECT outer = WindowRect(clock);
  GetClientRect(clock, &shot.client);
  shot.clientOrigin = ScreenPoint(clock, 0, 0);
  const Capture whole = CaptureScreen(outer);
  const RECT inner{shot.clientOrigin.x - outer.left, shot.clientOrigin.y - outer.top,
                   shot.clientOrigin.x - outer.left + shot.client.right,
                   shot.clientOrigin.y - outer.top + shot.client.bottom};
  for (int y = 0; y < whole.Height(); ++y) {
    for (int x = 0; x < whole.Width(); ++x) {
      const POINT at{x, y};
      if (PtInRect(&inner, at)) continue;
      ++shot.pixels;
      shot.backdrop += whole.At(x, y) == backdrop ? 1 : 0;
    }
  }
  return shot;
}

// A screen point on a letter of the clock's first line.
std::optional<POINT> OnALetter(HWND clock) {
  const Capture shot = CaptureClient(clock);
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      if (shot.At(x, y) == kDefaultText0) return ScreenPoint(clock, x, y);
    }
  }
  return std::nullopt;
}

// Waits until the screen shows the clock's frame drawn, or wholly away: every pixel of it the
// backdrop's. A drawn frame lets the backdrop through only where it is black, the colour key of
// see-through (the caption's close box), far less than a tenth of it. The last shot is kept.
bool WaitFrame(HWND clock, COLORREF backdrop, bool drawn, FrameShot& shot) {
  return WaitUntil([&] {
    Backdrop::Pump();
    shot = ShootFrame(clock, backdrop);
    return drawn ? shot.backdrop < shot.pixels / 10 : shot.backdrop == shot.pixels;
  });
}

std::string Seen(const FrameShot& shot) {
  return std::to_string(shot.backdrop) + " of the frame's " + std::to_string(shot.pixels) +
         " pixels show the backdrop";
}

struct FrameCase {
  const char* name;
  std::map<std::wstring, DWORD> numbers;
  bool hidesItsFrame;  // with the pointer away
};
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.name;
}

class SeeThroughFrameTest : public ZelvaneTest, public testing::WithParamInterface<FrameCase> {};

// Without a caption, see-through shows only the text until the pointer comes over it: then the
// frame is there to size the clock by, until the pointer leaves. The client area never moves.
TEST_P(SeeThroughFrameTest, TheFrameShowsOnlyWhileThePointerIsOverTheClock) {
  const FrameCase& c = GetParam();
  const COLORREF colour = RGB(0x20, 0x30, 0x40);
  const Backdrop backdrop(colour, kBackdropArea);
  ParkPointer();
  HWND clock = StartWith(OnBackdrop(c.numbers));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  const FrameShot first = ShootFrame(clock, colour);
  FrameShot shot;
  EXPECT_TRUE(WaitFrame(clock, colour, !c.hidesItsFrame, shot))
      << "with the pointer away, " << Seen(shot);
  const std::optional<POINT> letter = OnALetter(clock);
  ASSERT_TRUE(letter);
  SendMouse(0, *letter);
  EXPECT_TRUE(WaitFrame(clock, colour, true, shot))
      << "with the pointer on a letter, " << Seen(shot);
  ParkPointer();
  EXPECT_TRUE(WaitFrame(clock, colour, !c.hidesItsFrame, shot)) << "after it left, " << Seen(shot);
  EXPECT_EQ(shot.clientOrigin.x, first.clientOrigin.x);
  EXPECT_EQ(shot.clientOrigin.y, first.clientOrigin.y);
  EXPECT_TRUE(EqualRect(&shot.client, &first.client));
  EXPECT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SeeThroughFrameTest,
    testing::Values(FrameCase{"SeeThroughWithoutCaption", {{L"SeeThrough", 1}}, true},
                    FrameCase{
                        "SeeThroughWithCaption", {{L"SeeThrough", 1}, {L"NonTitle", 0}}, false},
                    FrameCase{"Opaque", {}, false}),
    [](const testing::TestParamInfo<FrameCase>& tested) { return tested.param.name; });

// The frame that comes for the pointer sizes the clock: from a letter to the right edge, a drag
// widens the window, and the frame goes once the pointer has left.
TEST_F(ZelvaneTest, ASeeThroughClockIsSizedByTheFrameThatComesForThePointer) {
  const COLORREF colour = RGB(0x20, 0x30, 0x40);
  const Backdrop backdrop(colour, kBackdropArea);
  ParkPointer();
  HWND clock = StartWith(OnBackdrop({{L"SeeThrough", 1}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  const std::optional<POINT> letter = OnALetter(clock);
  ASSERT_TRUE(letter);
  SendMouse(0, *letter);
  FrameShot shot;
  ASSERT_TRUE(WaitFrame(clock, colour, true, shot)) << Seen(shot);

  constexpr LONG kWider = 30;
  const RECT before = WindowRect(clock);
  const POINT edge{before.right - 2, (before.top + before.bottom) / 2};
  const POINT dragged{edge.x + kWider, edge.y};
  // Each step waits for the window, so that the system's size loop sees every movement.
  SendMouse(0, edge);
  SendMouse(MOUSEEVENTF_LEFTDOWN, edge);
  ASSERT_TRUE(WaitUntil([&] { return InMoveLoop(clock); }));
  SendMouse(0, dragged);
  EXPECT_TRUE(WaitUntil([&] {
    Backdrop::Pump();
    const RECT now = WindowRect(clock);
    return now.right - now.left == before.right - before.left + kWider;
  })) << "the window is "
      << WindowRect(clock).right - WindowRect(clock).left << " wide";
  SendMouse(MOUSEEVENTF_LEFTUP, dragged);
  EXPECT_TRUE(WaitUntil([&] { return !InMoveLoop(clock); }));
  ParkPointer();
  EXPECT_TRUE(WaitFrame(clock, colour, false, shot)) << Seen(shot);
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"XSize"), static_cast<DWORD>(before.right - before.left + kWider));
}

// ---- Outline

// The ring round the letters of the default clock: its black background, nudged off the black
// colour key, about a twelfth of the text height wide.
constexpr COLORREF kDefaultRing = RGB(1, 0, 0);
int RingWidth(HWND clock) {
  const int textHeight = ExpectedFaceLayout(clock, 18, 1).textHeight;
  return std::max(1, (textHeight + 6) / 12);
}

bool IsText(COLORREF colour) {
  return colour == kDefaultText0 || colour == kDefaultText1;
}

ring::Seen SeeRing(const Capture& shot, COLORREF backdrop, int width) {
  return ring::See(shot, {{kDefaultText0, kDefaultText1}, kDefaultRing, backdrop}, width);
}

// Waits for a read of the clock that the next read agrees with and that `shows` accepts, and
// leaves it in shot: a read of the window as it stands. One taken while the window changes may
// show its new pixels out of step with the shape of its layer.
template <class Shows>
bool WaitSettled(HWND clock, Capture& shot, Shows shows) {
  Capture previous;
  return WaitUntil([&] {
    Backdrop::Pump();
    Capture now = CaptureClient(clock);
    const bool settled = now == previous && shows(now);
    previous = std::move(now);
    if (settled) shot = previous;
    return settled;
  });
}

class OutlineTest : public ZelvaneTest, public testing::WithParamInterface<BackdropCase> {};

// The ring stands whole round both lines and the labels, also after this computer's line has
// ticked and redrawn its band alone, under the label above it.
TEST_P(OutlineTest, TheStoredOutlineRingsEveryLetterThroughTheTicks) {
  const COLORREF backdrop = GetParam().colour;
  const Backdrop under(backdrop, kBackdropArea);
  HWND clock = StartWith(OnBackdrop({{L"SeeThrough", 1}, {L"Outline", 1}}));
  ASSERT_NE(clock, nullptr);
  const int width = RingWidth(clock);
  Capture shot;
  ring::Seen seen;
  const bool ringed = WaitSettled(clock, shot, [&](const Capture& read) {
    seen = SeeRing(read, backdrop, width);
    return seen.Whole() && read.Count(kDefaultText0) > 0 && read.Count(kDefaultText1) > 0 &&
           read.Count(backdrop) > read.Width() * read.Height() / 2;
  });
  ASSERT_TRUE(ringed) << seen;

  // Each change of this computer's line (a tick that draws its band alone, under the label
  // above it) must be followed by a read of the whole ring before the next one. A read taken
  // while the window changes may show its new pixels out of step with the shape of its layer;
  // the next reads show it as it stands.
  const FaceLayout face = ExpectedFaceLayout(clock, 18, 1);
  const auto line1 = [&](const Capture& read) {
    return read.RowsHash(face.line1Top(), face.line1Bottom());
  };
  std::uint64_t previous = line1(shot);
  bool wholeSinceChange = true;
  int ringedTicks = 0;
  const bool ticked = WaitUntil([&] {
    Backdrop::Pump();
    const Capture now = CaptureClient(clock);
    if (line1(now) != previous) wholeSinceChange = false;
    previous = line1(now);
    if (!wholeSinceChange && (seen = SeeRing(now, backdrop, width)).Whole()) {
      wholeSinceChange = true;
      ++ringedTicks;
    }
    return ringedTicks >= 3;
  });
  EXPECT_TRUE(ticked) << ringedTicks << " changes of this computer's line were seen ringed; the "
                      << "last read after the next: " << seen;
}

INSTANTIATE_TEST_SUITE_P(Backdrops, OutlineTest,
                         testing::Values(BackdropCase{"Light", RGB(0xE8, 0xE4, 0xD8)},
                                         BackdropCase{"Dark", RGB(0x20, 0x30, 0x40)}),
                         [](const testing::TestParamInfo<BackdropCase>& tested) {
                           return tested.param.name;
                         });

// The text pixels of the two labels' bands, which show the same text whatever the time: where
// each is and its colour.
std::vector<std::pair<POINT, COLORREF>> LabelPixels(const Capture& shot, const FaceLayout& face) {
  std::vector<std::pair<POINT, COLORREF>> pixels;
  const int bandTops[] = {face.line1Top() - face.textHeight, face.line1Bottom()};
  for (const int top : bandTops) {
    for (int y = std::max(0, top); y < std::min(shot.Height(), top + face.textHeight); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        if (IsText(shot.At(x, y))) pixels.push_back({POINT{x, y}, shot.At(x, y)});
      }
    }
  }
  return pixels;
}

bool SamePixels(const std::vector<std::pair<POINT, COLORREF>>& a,
                const std::vector<std::pair<POINT, COLORREF>>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
    return p.first.x == q.first.x && p.first.y == q.first.y && p.second == q.second;
  });
}

// The menu's "Outline" rings the letters of the see-through clock without moving them or
// changing their colours, is drawn only while see-through, goes again, and is saved at exit.
TEST_F(ZelvaneTest, OutlineFromTheMenuRingsTheLettersInPlaceOnlyWhileSeeThrough) {
  const COLORREF backdrop = RGB(0xE8, 0xE4, 0xD8);
  const Backdrop under(backdrop, kBackdropArea);
  HWND clock = StartWith(OnBackdrop({{L"SeeThrough", 1}}));
  ASSERT_NE(clock, nullptr);
  const FaceLayout face = ExpectedFaceLayout(clock, 18, 1);
  ASSERT_TRUE(face.labels);
  const int width = RingWidth(clock);
  // Without the outline, nothing but the letters shows on the backdrop.
  const auto bare = [&](const Capture& read) {
    return read.Count(kDefaultText0) > 0 && read.Count(kDefaultText1) > 0 &&
           !LabelPixels(read, face).empty() &&
           OtherPixels(read, {kDefaultText0, kDefaultText1, backdrop}) == 0;
  };
  const auto ringed = [&](const Capture& read) {
    return SeeRing(read, backdrop, width).Whole() && !LabelPixels(read, face).empty();
  };
  Capture before;
  ASSERT_TRUE(WaitSettled(clock, before, bare));
  EXPECT_EQ(before.Count(kDefaultRing), 0);

  PostCommand(clock, IDM_OUTLINE);
  Capture after;
  ASSERT_TRUE(WaitSettled(clock, after, ringed)) << SeeRing(after, backdrop, width);
  EXPECT_TRUE(SamePixels(LabelPixels(before, face), LabelPixels(after, face)))
      << "the labels' letters keep their pixels and colours";

  // Opaque, the face is its own black background again, with no ring of another colour.
  PostCommand(clock, IDM_SEETHROUGH);
  Capture opaque;
  EXPECT_TRUE(WaitSettled(clock, opaque, [](const Capture& read) {
    return read.Count(kDefaultBack) > read.Width() * read.Height() / 2 &&
           read.Count(kDefaultText0) > 0 && read.Count(kDefaultText1) > 0;
  }));
  EXPECT_EQ(opaque.Count(kDefaultRing), 0) << "no ring while opaque";
  PostCommand(clock, IDM_SEETHROUGH);
  EXPECT_TRUE(WaitSettled(clock, after, ringed)) << "see-through again, with the ring";

  PostCommand(clock, IDM_OUTLINE);
  EXPECT_TRUE(WaitSettled(clock, after, bare)) << "the outline goes";
  PostCommand(clock, IDM_OUTLINE);
  EXPECT_TRUE(WaitSettled(clock, after, ringed)) << "and comes back";
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"Outline"), 1u);
  EXPECT_EQ(store::Dword(L"SeeThrough"), 1u);
}

// ---- Opacity

// The alpha of the clock's layer, or none when the window is not layered.
std::optional<BYTE> LayerAlpha(HWND window) {
  if ((ExStyle(window) & WS_EX_LAYERED) == 0) return std::nullopt;
  BYTE alpha = 0;
  DWORD flags = 0;
  if (!GetLayeredWindowAttributes(window, nullptr, &alpha, &flags)) return std::nullopt;
  return (flags & LWA_ALPHA) != 0 ? alpha : BYTE{255};
}

struct OpacityCase {
  const char* name;
  std::optional<DWORD> stored;
  std::optional<BYTE> alpha;  // none: a plain window, as the clock always was
};
void PrintTo(const OpacityCase& c, std::ostream* os) {
  *os << c.name;
}

class StoredOpacityTest : public ZelvaneTest, public testing::WithParamInterface<OpacityCase> {};

TEST_P(StoredOpacityTest, TheLayerHasTheStoredOpacity) {
  const OpacityCase& c = GetParam();
  StoredSettings settings;
  if (c.stored) settings.numbers[L"Opacity"] = *c.stored;
  HWND clock = StartWith(settings);
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  EXPECT_EQ(LayerAlpha(clock), c.alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Opacities, StoredOpacityTest,
    testing::Values(OpacityCase{"Missing", std::nullopt, std::nullopt},
                    OpacityCase{"Full", 100, std::nullopt}, OpacityCase{"Seventy", 70, 179},
                    OpacityCase{"Least", 40, 102}, OpacityCase{"BelowTheLeast", 39, 102},
                    OpacityCase{"Negative", 0x80000000, 102},
                    OpacityCase{"AboveFull", 250, std::nullopt}),
    [](const testing::TestParamInfo<OpacityCase>& tested) { return tested.param.name; });

TEST_F(ZelvaneTest, OpacityFromTheMenuAndBackToAPlainWindow) {
  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  PostCommand(clock, IDM_OPACITY_100 + 3);  // 70 %
  EXPECT_TRUE(WaitUntil([&] { return LayerAlpha(clock) == BYTE{179}; }));
  PostCommand(clock, IDM_OPACITY_40);
  EXPECT_TRUE(WaitUntil([&] { return LayerAlpha(clock) == BYTE{102}; }));
  PostCommand(clock, IDM_OPACITY_100);
  EXPECT_TRUE(WaitUntil([&] { return !LayerAlpha(clock); })) << "100 % is no layer at all";
  EXPECT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1)) << "and it is drawn again";
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"Opacity"), 100u);
}

TEST_F(ZelvaneTest, CtrlAndTheWheelOverTheClockStepTheOpacity) {
  HWND clock = StartWith(WithNumbers({{L"Opacity", 70}, {L"XPosi", 200}, {L"YPosi", 150}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == clock; }));
  const POINT over = CentreOf(clock);
  // Ctrl is pressed once the clock has taken the pointer's entry, which would let go of it.
  ASSERT_TRUE(EnterWindowAt(over));
  HoldKey(VK_CONTROL);
  WheelAt(over, WHEEL_DELTA);  // away from the user: more opaque
  const bool up = WaitUntil([&] { return LayerAlpha(clock) == BYTE{204}; });
  WheelAt(over, -WHEEL_DELTA);  // two notches toward the user
  const bool back = WaitUntil([&] { return LayerAlpha(clock) == BYTE{179}; });
  WheelAt(over, -WHEEL_DELTA);
  const bool down = WaitUntil([&] { return LayerAlpha(clock) == BYTE{153}; });
  ReleaseKey(VK_CONTROL);
  EXPECT_TRUE(up) << "80 %";
  EXPECT_TRUE(back) << "70 %";
  EXPECT_TRUE(down) << "60 %";
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"Opacity"), 60u);
}

// ---- Click-through

// Ctrl as a keyboard sends it, the left or the right key (a low-level hook sees the key that
// was pressed, never the VK_CONTROL that stands for both), held before the pointer reaches the
// clock or after. See-through, the frame comes with the clicks and goes with them.
struct CtrlCase {
  const char* name;
  WORD ctrl;
  bool ctrlFirst;
  bool seeThrough;
};
void PrintTo(const CtrlCase& c, std::ostream* os) {
  *os << c.name;
}

class ClickThroughTest : public ZelvaneTest, public testing::WithParamInterface<CtrlCase> {};

TEST_P(ClickThroughTest, ClicksFallThroughTheClockUntilCtrlTakesThemBack) {
  const CtrlCase& c = GetParam();
  const COLORREF colour = RGB(0x20, 0x30, 0x40);
  const Backdrop backdrop(colour, kBackdropArea);
  ParkPointer();
  std::map<std::wstring, DWORD> numbers = {{L"ClickThrough", 1}};
  if (c.seeThrough) numbers[L"SeeThrough"] = 1;
  HWND clock = StartWith(OnBackdrop(numbers));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  const std::optional<POINT> letter = OnALetter(clock);
  ASSERT_TRUE(letter);
  const POINT over = *letter;
  // On the backdrop, off the clock.
  const POINT aside{kBackdropArea.left + 20, kBackdropArea.top + 20};
  FrameShot shot;
  // Ctrl is pressed once the pointer's entry has been taken, which would let go of it.
  ASSERT_TRUE(EnterWindowAt(c.ctrlFirst ? aside : over));
  ClickAt(over);
  EXPECT_TRUE(WaitUntil([&] {
    Backdrop::Pump();
    return Backdrop::Clicks == 1;
  })) << "the click reached the window below";
  if (c.seeThrough) {
    EXPECT_TRUE(WaitFrame(clock, colour, false, shot))
        << "while the clicks pass on, " << Seen(shot);
  }

  if (c.ctrlFirst) SendMouse(0, aside);
  HoldKey(c.ctrl);
  if (c.ctrlFirst) SendMouse(0, over);
  const bool taken = WaitUntil([&] {
    Backdrop::Pump();
    return (ExStyle(clock) & WS_EX_TRANSPARENT) == 0;
  });
  const bool framed = !c.seeThrough || WaitFrame(clock, colour, true, shot);
  RightClickAt(over);
  const bool menu = WaitUntil([&] {
    Backdrop::Pump();
    return ShownPopupMenu() != nullptr;
  });
  ReleaseKey(c.ctrl);
  EXPECT_TRUE(taken) << "Ctrl over the clock";
  EXPECT_TRUE(framed) << "the frame while Ctrl takes the clicks";
  EXPECT_TRUE(menu) << "the right click opened the clock's menu";
  EXPECT_EQ(Backdrop::Clicks, 1) << "and did not reach the window below";
  SendKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([] { return ShownPopupMenu() == nullptr; }));
  EXPECT_TRUE(WaitUntil([&] {
    Backdrop::Pump();
    return (ExStyle(clock) & WS_EX_TRANSPARENT) != 0;
  })) << "without Ctrl clicks pass on again";
  if (c.seeThrough) {
    EXPECT_TRUE(WaitFrame(clock, colour, false, shot))
        << "and the frame goes, though the pointer is still over the clock: " << Seen(shot);
  }
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"ClickThrough"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ClickThroughTest,
    testing::Values(CtrlCase{"LeftCtrlAfterThePointer", VK_LCONTROL, false, false},
                    CtrlCase{"RightCtrlAfterThePointer", VK_RCONTROL, false, true},
                    CtrlCase{"LeftCtrlBeforeThePointer", VK_LCONTROL, true, true},
                    CtrlCase{"RightCtrlBeforeThePointer", VK_RCONTROL, true, false}),
    [](const testing::TestParamInfo<CtrlCase>& tested) { return tested.param.name; });

// ---- The icon in the notification area

constexpr UINT kTrayMessage = WM_APP + 1;
constexpr UINT kTrayIconId = 1;

NOTIFYICONDATAW IconOf(HWND clock) {
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = clock;
  data.uID = kTrayIconId;
  return data;
}

// The shell knows an icon of the clock window exactly while a change of nothing in it succeeds.
bool IconShown(HWND clock) {
  NOTIFYICONDATAW data = IconOf(clock);
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

TEST_F(ZelvaneTest, TheIconComesWithTheClockAndGoesWithIt) {
  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return IconShown(clock); }));
  EXPECT_EQ(ExitThroughMenu(), 0u);
  // (Wine's shell also drops the icons of a window that is destroyed, so this holds there even
  // for a program that leaves its icon behind; the menu's test below sees the removal itself.)
  EXPECT_FALSE(IconShown(clock)) << "removed at exit";
  EXPECT_EQ(store::Dword(L"TrayIcon"), 1u);
}

TEST_F(ZelvaneTest, TheMenuTurnsTheIconOffAndOn) {
  HWND clock = StartWith(WithNumbers({{L"TrayIcon", 1}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IconShown(clock); }));
  PostCommand(clock, IDM_TRAYICON);
  EXPECT_TRUE(WaitUntil([&] { return !IconShown(clock); }));
  PostCommand(clock, IDM_TRAYICON);
  EXPECT_TRUE(WaitUntil([&] { return IconShown(clock); }));
  PostCommand(clock, IDM_TRAYICON);
  EXPECT_TRUE(WaitUntil([&] { return !IconShown(clock); }));
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"TrayIcon"), 0u);
}

TEST_F(ZelvaneTest, TheIconComesBackWhenTheShellRestarts) {
  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IconShown(clock); }));
  // What a restart of the shell does: its icons are gone, and it tells every top-level window.
  NOTIFYICONDATAW data = IconOf(clock);
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  ASSERT_FALSE(IconShown(clock));
  PostMessageW(clock, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return IconShown(clock); }));
}

// What the shell sends the clock, one after the other, for a right click on its icon and for the
// menu key on it (Wine's shell as Windows' does for an icon of version 3).
struct TrayGesture {
  const char* name;
  std::vector<UINT> messages;
  bool opensMenu;
};
void PrintTo(const TrayGesture& c, std::ostream* os) {
  *os << c.name;
}

class TrayMenuTest : public ZelvaneTest, public testing::WithParamInterface<TrayGesture> {};

// The icon is of version 3, so WM_CONTEXTMENU alone asks for the menu: the buttons' own
// messages open none, or a right click would open it twice.
TEST_P(TrayMenuTest, TheIconsCallbackOpensTheClocksMenuOnceOrNotAtAll) {
  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IconShown(clock); }));
  ParkPointer();
  for (UINT message : GetParam().messages) PostMessageW(clock, kTrayMessage, kTrayIconId, message);
  if (GetParam().opensMenu) {
    EXPECT_TRUE(WaitUntil([] { return ShownPopupMenu() != nullptr; }));
    SendKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([] { return ShownPopupMenu() == nullptr; }));
  }
  // A command posted after the gesture runs only once the clock has handled all of it: had the
  // gesture opened a menu (a second one), the command would run while that menu is open.
  PostCommand(clock, IDM_OPACITY_40);
  EXPECT_TRUE(WaitUntil([&] { return LayerAlpha(clock) == BYTE{102}; }));
  EXPECT_EQ(ShownPopupMenu(), nullptr) << (GetParam().opensMenu ? "a second menu" : "a menu");
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, TrayMenuTest,
    testing::Values(TrayGesture{"RightClick", {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}, true},
                    TrayGesture{"MenuKey", {WM_CONTEXTMENU}, true},
                    TrayGesture{"RightButtonAlone", {WM_RBUTTONDOWN, WM_RBUTTONUP}, false}),
    [](const testing::TestParamInfo<TrayGesture>& tested) { return tested.param.name; });

// Whether `upper` comes before `lower` in the stacking order of the top-level windows.
bool StackedAbove(HWND upper, HWND lower) {
  for (HWND above = GetWindow(lower, GW_HWNDPREV); above != nullptr;
       above = GetWindow(above, GW_HWNDPREV)) {
    if (above == upper) return true;
  }
  return false;
}

// A click on the icon brings a covered clock to the top, where the screen shows it, and makes it
// the active window: the stacking order tells the first, the foreground window only the second.
TEST_F(ZelvaneTest, AClickOnTheIconBringsTheCoveredClockToTheTop) {
  HWND clock = StartWith(WithNumbers({{L"XPosi", 200}, {L"YPosi", 150}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IconShown(clock); }));
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  const Backdrop cover(RGB(0x20, 0x30, 0x40), kBackdropArea);
  SetForegroundWindow(cover.Window());
  const POINT middle = CentreOf(clock);
  ASSERT_TRUE(WaitUntil([&] {
    Backdrop::Pump();
    return GetForegroundWindow() == cover.Window() && WindowFromPoint(middle) == cover.Window();
  })) << "the other window covers the clock";
  ASSERT_TRUE(StackedAbove(cover.Window(), clock));

  for (UINT message : {UINT{WM_LBUTTONDOWN}, UINT{WM_LBUTTONUP}, UINT{NIN_SELECT}}) {
    PostMessageW(clock, kTrayMessage, kTrayIconId, message);
  }
  EXPECT_TRUE(WaitUntil([&] {
    Backdrop::Pump();
    return WindowFromPoint(middle) == clock && StackedAbove(clock, cover.Window());
  })) << "the clock is above the window that covered it";
  EXPECT_TRUE(WaitUntil([&] {
    Backdrop::Pump();
    return GetForegroundWindow() == clock;
  })) << "and the active window";
  EXPECT_TRUE(WaitUntil([&] {
    Backdrop::Pump();
    const Capture shot = CaptureClient(clock);
    return shot.Count(kDefaultText0) > 0 && shot.Count(kDefaultText1) > 0;
  })) << "and the screen shows it";
  EXPECT_FALSE(Topmost(clock)) << "it stays in its own stacking group";
}

// ---- Start with Windows

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

StoreContents RunValues() {
  return ReadKeyValues(kRunKey);
}

void PutRunValue(const std::wstring& name, const std::optional<StoredValue>& value) {
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                  nullptr);
  if (value) {
    RegSetValueExW(key, name.c_str(), 0, value->type, value->data.data(),
                   static_cast<DWORD>(value->data.size()));
  } else {
    RegDeleteValueW(key, name.c_str());
  }
  RegCloseKey(key);
}

StoredValue RunText(const std::wstring& text) {
  const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
  return {REG_SZ, std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t))};
}

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(towupper(c));
  return text;
}

struct RunCase {
  const char* name;
  std::optional<std::wstring> before;  // the value Zelvane before the menu's command
  bool written;                        // after it: this program's path in quotes, or none
};
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

// Each case leaves the prefix's Run key as it found it.
class StartWithWindowsTest : public ZelvaneTest, public testing::WithParamInterface<RunCase> {
 protected:
  void SetUp() override {
    ZelvaneTest::SetUp();
    found_ = RunValues();
  }
  void TearDown() override {
    ZelvaneTest::TearDown();
    for (const auto& [name, value] : RunValues()) {
      if (!found_.count(name)) PutRunValue(name, std::nullopt);
    }
    for (const auto& [name, value] : found_) PutRunValue(name, value);
  }
  StoreContents found_;
};

TEST_P(StartWithWindowsTest, TheMenuWritesOrRemovesTheRunValueAndNothingElse) {
  const RunCase& c = GetParam();
  const std::wstring self = L"\"" + ZelvaneProcess::ExePath() + L"\"";
  PutRunValue(L"ZelvaneTestNeighbour", RunText(L"\"C:\\Neighbour\\Neighbour.exe\" /quiet"));
  PutRunValue(L"Zelvane", c.before ? std::optional(RunText(*c.before)) : std::nullopt);
  StoreContents expected = RunValues();
  expected.erase(L"Zelvane");
  if (c.written) expected[L"Zelvane"] = RunText(self);

  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  PostCommand(clock, IDM_STARTWITHWINDOWS);
  EXPECT_TRUE(WaitUntil([&] { return RunValues() == expected; })) << "the Run key";
  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(RunValues(), expected) << "as the program left it";
  EXPECT_FALSE(store::ReadAll().count(L"Zelvane")) << "nothing of it in the clock's own key";
}

const std::wstring kSelfUnquotedUpper = Upper(ZelvaneProcess::ExePath());

INSTANTIATE_TEST_SUITE_P(
    RunValues, StartWithWindowsTest,
    testing::Values(RunCase{"NoneIsWritten", std::nullopt, true},
                    RunCase{"ThisProgramIsRemoved", L"\"" + ZelvaneProcess::ExePath() + L"\"",
                            false},
                    RunCase{"ThisProgramUnquotedInCapitalsIsRemoved", kSelfUnquotedUpper, false},
                    RunCase{"AnotherProgramIsReplaced", L"\"C:\\Other\\Zelvane.exe\"", true}),
    [](const testing::TestParamInfo<RunCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace e2e
