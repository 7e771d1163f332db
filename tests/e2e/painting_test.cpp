// The clock face as the screen shows it: where each line and label lands, in which colour, and
// how often each line changes.
#include <algorithm>
#include <string>
#include <tuple>

#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

// Distinct from each other and from anything the platform draws by itself.
constexpr COLORREF kBack = 0x00402010;
constexpr COLORREF kText0 = 0x0030C0F0;
constexpr COLORREF kText1 = 0x00F060A0;

// Rows may overshoot the character cell by this much where the platform rounds the font size.
constexpr int kSlack = 1;

// The first column at or right of `fromX` that holds a pixel of `colour` in the rows given.
int FirstColumn(const Capture& shot, COLORREF colour, int top, int bottom, int fromX) {
  for (int x = std::max(fromX, 0); x < shot.Width(); ++x) {
    if (shot.Count(colour, {x, top, x + 1, bottom}) > 0) return x;
  }
  return -1;
}

struct FaceCase {
  const char* name;
  int width, height;  // outer size of the window
  int base;
  bool labels;
  int language = 0;
  int nonTitle = 1;
  int fontSize = 18;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
  *os << c.name;
}

class FaceTest : public ZelvaneTest, public testing::WithParamInterface<FaceCase> {};

TEST_P(FaceTest, LinesAndLabelsLandWhereTheLayoutPutsThem) {
  const FaceCase& c = GetParam();
  StoredSettings settings;
  settings.numbers = {{L"XPosi", 10},
                      {L"YPosi", 10},
                      {L"XSize", static_cast<DWORD>(c.width)},
                      {L"YSize", static_cast<DWORD>(c.height)},
                      {L"BackColor", kBack},
                      {L"FontColor0", kText0},
                      {L"FontColor1", kText1},
                      {L"Italic", 0},
                      {L"Bold", 1},
                      {L"FontSize", static_cast<DWORD>(c.fontSize)},
                      {L"TimeFormat", 3},
                      {L"BASE", static_cast<DWORD>(c.base)},
                      {L"Language", static_cast<DWORD>(c.language)},
                      {L"NonTitle", static_cast<DWORD>(c.nonTitle)}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kText0, kText1));
  const Capture shot = CaptureClient(window);
  const FaceLayout face = ExpectedFaceLayout(window, c.fontSize, c.base);
  ASSERT_EQ(face.labels, c.labels) << "client " << face.width << " x " << face.height;
  const int f = face.textHeight;
  const int middle = face.height / 2;

  EXPECT_GT(shot.Count(kBack), shot.Width() * shot.Height() / 2) << "background colour";

  // Every pixel of a text colour lies in its line or in its label.
  const RECT text0 = shot.Bounds(kText0);
  const RECT text1 = shot.Bounds(kText1);
  EXPECT_GE(text0.top, (c.labels ? middle - 2 * f : middle - f) - kSlack);
  EXPECT_LE(text0.bottom, middle + kSlack);
  EXPECT_GE(text1.top, middle - kSlack);
  EXPECT_LE(text1.bottom, (c.labels ? middle + 2 * f : middle + f) + kSlack);

  // Each line's date text ends at the split point and its time text starts there.
  struct Line {
    const char* name;
    COLORREF colour;
    int top, bottom;
  };
  // The time text begins with "AM" or "PM", whose first letter may put its ink a few pixels
  // right of the split point at large sizes ("P" does, "A" does not).
  const int firstInk = std::max(LeadingInk(L"Arial", f, true, false, L'A'),
                                LeadingInk(L"Arial", f, true, false, L'P'));
  for (const Line& line : {Line{"line 1", kText0, face.line1Top(), face.line1Bottom()},
                           Line{"line 2", kText1, face.line2Top(), face.line2Bottom()}}) {
    SCOPED_TRACE(line.name);
    EXPECT_GT(shot.Count(line.colour, {0, line.top, face.splitX, line.bottom}), 0) << "date text";
    const int timeStart = FirstColumn(shot, line.colour, line.top, line.bottom, face.splitX - 3);
    EXPECT_GE(timeStart, face.splitX);
    EXPECT_LE(timeStart, face.splitX + firstInk + 4);
  }

  // Labels start at x = 5 just above each line; without room for them nothing is there.
  const RECT label1{0, middle - 2 * f, face.width, middle - f};
  const RECT label2{0, middle, face.width, middle + f};
  if (c.labels) {
    // The labels name the parties and the other clock's rate at the default speed; their
    // width tells the text, since the other party's name and the rate differ by many pixels.
    const wchar_t* spaceship = c.language ? L"\u5B87\u5B99\u8239" : L"Spaceship";
    const wchar_t* earth = c.language ? L"\u5730\u7403" : L"Earth";
    const std::wstring thisComputer =
        c.language ? L"\u3053\u306E\u30B3\u30F3\u30D4\u30E5\u30FC\u30BF" : L"this computer";
    const std::wstring time = c.language ? L"\u6642\u9593" : L"time";
    const std::wstring label1Text = (c.base ? spaceship : earth) + (L" - (" + thisComputer + L")");
    const std::wstring label2Text = (c.base ? earth : spaceship) + (L" - (" + time + L":") +
                                    (c.base ? L"70710.70%)" : L"0.14142132%)");
    for (const auto& [colour, rows, text] :
         {std::tuple{kText0, label1, label1Text}, std::tuple{kText1, label2, label2Text}}) {
      SCOPED_TRACE(testing::PrintToString(text));
      const RECT drawn = shot.Bounds(colour, rows);
      EXPECT_GE(drawn.left, 5);
      EXPECT_LE(drawn.left, 5 + f / 4);
      // A label wider than the window is cut at its edge.
      const int right = std::min(5 + TextWidth(L"Arial", f, true, false, text), face.width);
      EXPECT_GE(drawn.right, right - f / 6) << "label ends at " << drawn.right;
      EXPECT_LE(drawn.right, right);
    }
  }
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FaceTest,
    testing::Values(FaceCase{"DefaultSizeOnTheSpaceship", 350, 135, 1, true},
                    FaceCase{"DefaultSizeOnEarth", 350, 135, 0, true},
                    FaceCase{"WideAndLowHasNoLabels", 700, 70, 1, false},
                    FaceCase{"LargeOnEarth", 1000, 400, 0, true},
                    FaceCase{"JapaneseOnTheSpaceship", 350, 135, 1, true, 1},
                    FaceCase{"JapaneseOnEarth", 500, 200, 0, true, 1},
                    // The caption takes its height from the client area the face is laid out in.
                    FaceCase{"TitledOnTheSpaceship", 350, 150, 1, true, 0, 0},
                    // The font size setting grows the text height and moves line 2 with it.
                    FaceCase{"SmallestFontSize", 500, 200, 1, true, 0, 1, 0},
                    FaceCase{"LargestFontSize", 500, 200, 0, true, 0, 1, 32}),
    [](const testing::TestParamInfo<FaceCase>& tested) { return tested.param.name; });

using TickTest = ZelvaneTest;

TEST_F(TickTest, AtRestBothClocksShowWholeSecondsAndAdvanceEverySecond) {
  // Speed 0: the other clock runs with this one, its line refreshed every 475 ms.
  StoredSettings settings;
  settings.numbers = {{L"Speed", 0}, {L"BASE", 1}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));
  const FaceLayout face = ExpectedFaceLayout(window, 18, 1);

  for (const auto& [top, bottom] : {std::pair{face.line1Top(), face.line1Bottom()},
                                    std::pair{face.line2Top(), face.line2Bottom()}}) {
    SCOPED_TRACE(top);
    const uint64_t first = CaptureClient(window).RowsHash(top, bottom);
    // The wait is the deadline's, not a second's: a loaded machine runs the clock late.
    EXPECT_TRUE(WaitUntil([&] { return CaptureClient(window).RowsHash(top, bottom) != first; }))
        << "the line changes";
  }
  // Both lines show whole seconds of the same time: while this computer's line changes four
  // times, the other's changes no more often, give or take one, and it keeps advancing. (Its
  // timer, twice as quick as this computer's, falls behind on a loaded machine: beside three
  // other test runs it drew two changes to line 1's four, so only "more than once" is asked
  // here; its interval is the rule's own unit test.)
  const BandChanges changes = CountBandChanges(window, {face.line1Top(), face.line1Bottom()},
                                               {face.line2Top(), face.line2Bottom()}, 4);
  ASSERT_TRUE(changes.Reached) << "this computer's line changes every second";
  EXPECT_GE(changes.Second, 2);
  EXPECT_LE(changes.Second, 5);
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

TEST_F(TickTest, AFastOtherClockRedrawsItsLineSeveralTimesASecond) {
  // The default speed on the spaceship: Earth's clock runs 707 times faster and shows minutes,
  // which change on every tick of its 336 ms timer, while this computer's line changes once a
  // second.
  HWND window = StartWith({});
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));
  const FaceLayout face = ExpectedFaceLayout(window, 18, 1);
  // Three changes of this computer's line take two to three seconds of the face's time.
  const BandChanges changes = CountBandChanges(window, {face.line1Top(), face.line1Bottom()},
                                               {face.line2Top(), face.line2Bottom()}, 3);
  ASSERT_TRUE(changes.Reached) << "this computer's line changes every second";
  EXPECT_GE(changes.Second, 5) << "about nine ticks in three seconds";
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

}  // namespace
}  // namespace e2e
