// The colour page as a user works it: the three bars, the list of targets and the pick of a
// pixel anywhere on the screen, each change seen on the clock's pixels and in the store.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/page_fixture.h"

namespace e2e {
namespace {

constexpr std::array<int, 3> kBars = {IDC_COLOUR_RED, IDC_COLOUR_GREEN, IDC_COLOUR_BLUE};
constexpr std::array<int, 3> kValueLabels = {IDC_COLOUR_RED_VALUE, IDC_COLOUR_GREEN_VALUE,
                                             IDC_COLOUR_BLUE_VALUE};
constexpr int kChannelTop = 255;
const std::wstring kPickCaption = L"&Pick up color";

int Channel(COLORREF colour, int index) {
  return static_cast<int>((colour >> (8 * index)) & 0xFF);
}

// A solid square of one colour that the test process shows beside the program's windows,
// without taking the activation from them: a pixel of known colour outside the dialog.
class ColourPatch {
 public:
  ColourPatch(COLORREF colour, RECT place) : brush_(CreateSolidBrush(colour)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = brush_;
    windowClass.lpszClassName = L"ZelvaneTestPatch";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW,
                              windowClass.lpszClassName, L"", WS_POPUP, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                              windowClass.hInstance, nullptr);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
  }
  ColourPatch(const ColourPatch&) = delete;
  ColourPatch& operator=(const ColourPatch&) = delete;
  ~ColourPatch() {
    DestroyWindow(window_);
    UnregisterClassW(L"ZelvaneTestPatch", GetModuleHandleW(nullptr));
    DeleteObject(brush_);
  }
  POINT Centre() const { return CentreOf(window_); }
  // Shows its colour on the screen (the test process draws it in its own time).
  bool WaitShown(COLORREF colour) {
    return WaitUntil([&] {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      const Capture shot = CaptureClient(window_);
      return shot.Width() > 0 && shot.Count(colour) == shot.Width() * shot.Height();
    });
  }

 private:
  HBRUSH brush_;
  HWND window_ = nullptr;
};

// Right of the clock window and of the settings dialog, which open at the store's defaults.
constexpr RECT kPatchPlace{700, 100, 780, 180};

class ColourPageTest : public SettingsPageTest {
 protected:
  HWND Bar(int index) const { return Item(kBars[static_cast<size_t>(index)]); }

  // What the bars and their value labels show, as one colour; bits 24-31 set when a label
  // does not show its bar's position.
  COLORREF Shown() const {
    COLORREF colour = 0;
    for (int index = 0; index < 3; ++index) {
      const int position = ScrollPosition(Bar(index));
      const std::wstring label = ControlText(Item(kValueLabels[static_cast<size_t>(index)]));
      if (label != std::to_wstring(position)) colour |= 0xFF000000;
      colour |= static_cast<COLORREF>(position & 0xFF) << (8 * index);
    }
    return colour;
  }
  bool WaitShown(COLORREF colour) const {
    return WaitUntil([&] { return Shown() == colour; });
  }

  // Most of the clock's client area is background.
  bool WaitBackground(COLORREF colour) const {
    return WaitUntil([&] {
      const Capture shot = CaptureClient(Clock());
      return shot.Count(colour) > shot.Width() * shot.Height() / 2;
    });
  }

  // Clicks the list's entry of `target` and waits until the bars show its colour. The list
  // shows its new selection before the page has heard of it and loaded the bars, so a bar read
  // at once may still hold the colour of the target before.
  void ChooseTarget(int target, COLORREF colour) {
    HWND list = Item(IDC_COLOUR_TARGETS);
    ClickAt(ListEntryPoint(list, target));
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == target; }));
    ASSERT_TRUE(WaitShown(colour)) << std::hex << Shown();
  }

  // Clicks "&Pick up color" and waits until the pick is waiting.
  bool StartPick() {
    Click(IDC_COLOUR_PICK);
    return WaitUntil([&] { return !IsWindowEnabled(Item(IDC_COLOUR_PICK)); });
  }
  bool WaitPickEnded() const {
    return WaitUntil([&] {
      HWND button = Item(IDC_COLOUR_PICK);
      return IsWindowEnabled(button) && ControlText(button) == kPickCaption &&
             CaptureOf(Clock()) == nullptr;
    });
  }

  // A point of the page where no control is, right of the "&Select:" label.
  POINT PageBackground() const {
    const RECT label = WindowRect(Item(IDC_COLOUR_SELECT));
    const RECT list = WindowRect(Item(IDC_COLOUR_TARGETS));
    return {(label.right + list.right) / 2, (label.top + list.top) / 2};
  }
};

// One walk over the red bar that visits the page stops and the limits, each step with the
// input a user gives for it: arrows and page areas clicked, Home, End and Page Down pressed.
enum class Step { LineUp, LineDown, PageUp, PageDown, PageDownKey, Top, Bottom };
struct WalkStep {
  Step step;
  int expected;
};
// clang-format off
constexpr WalkStep kRedWalk[] = {
    // From 10, page up stops at the top, which holds.
    {Step::PageUp, 0}, {Step::LineUp, 0},
    // Page downs visit every sixteenth value, then 255 rather than 256; the bottom holds.
    {Step::PageDown, 16}, {Step::PageDown, 32}, {Step::PageDown, 48}, {Step::PageDown, 64},
    {Step::PageDown, 80}, {Step::PageDown, 96}, {Step::PageDown, 112}, {Step::PageDown, 128},
    {Step::PageDown, 144}, {Step::PageDown, 160}, {Step::PageDown, 176}, {Step::PageDown, 192},
    {Step::PageDown, 208}, {Step::PageDown, 224}, {Step::PageDown, 240}, {Step::PageDown, 255},
    {Step::LineDown, 255},
    // Page ups from 255 come back through 240, not 239.
    {Step::PageUp, 240}, {Step::PageUp, 224}, {Step::PageUp, 208},
    // From 250, page down stops at the bottom.
    {Step::Bottom, 255}, {Step::LineUp, 254}, {Step::LineUp, 253}, {Step::LineUp, 252},
    {Step::LineUp, 251}, {Step::LineUp, 250}, {Step::PageDownKey, 255},
    {Step::Top, 0}, {Step::LineDown, 1},
};
// clang-format on

TEST_F(ColourPageTest, PageStepsStopAtEverySixteenthValueAndTheLimits) {
  constexpr COLORREF kStart = 0x0020400A;
  ASSERT_TRUE(StartOnPage(WithNumbers({{L"BackColor", kStart}}), Tab::Color));
  ASSERT_TRUE(WaitShown(kStart)) << "the labels show the bars' values from the opening";
  HWND red = Bar(0);
  for (const WalkStep& walk : kRedWalk) {
    const int before = ScrollPosition(red);
    SCOPED_TRACE(testing::Message() << "from " << before << " to " << walk.expected);
    const VerticalBarParts parts = BarParts(red, 0, kChannelTop);
    switch (walk.step) {
      case Step::LineUp:
        ClickAt(Middle(parts.upArrow));
        break;
      case Step::LineDown:
        ClickAt(Middle(parts.downArrow));
        break;
      case Step::PageUp:
        ASSERT_FALSE(IsRectEmpty(&parts.pageUp));
        ClickAt(Middle(parts.pageUp));
        break;
      case Step::PageDown:
        ASSERT_FALSE(IsRectEmpty(&parts.pageDown));
        ClickAt(Middle(parts.pageDown));
        break;
      // The bar has the focus from the clicks before.
      case Step::PageDownKey:
        SendKey(VK_NEXT);
        break;
      case Step::Top:
        SendKey(VK_HOME);
        break;
      case Step::Bottom:
        SendKey(VK_END);
        break;
    }
    const COLORREF expected = (kStart & 0xFFFF00) | static_cast<COLORREF>(walk.expected);
    ASSERT_TRUE(WaitShown(expected)) << std::hex << Shown();
    ASSERT_TRUE(WaitBackground(expected)) << "the clock's background follows at once";
  }
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Dword(L"BackColor"), 0x00204001u);
}

TEST_F(ColourPageTest, DraggingTheThumbChangesTheColourWhileItMoves) {
  ASSERT_TRUE(StartOnPage(WithNumbers({{L"BackColor", 0x00000000}}), Tab::Color));
  HWND blue = Bar(2);
  const VerticalBarParts parts = BarParts(blue, 0, kChannelTop);
  const POINT grip = Middle(parts.thumb);
  SendMouse(0, grip);
  SendMouse(MOUSEEVENTF_LEFTDOWN, grip);
  // Halfway down the trough, with the button still held.
  const POINT halfway{grip.x, grip.y + (parts.downArrow.top - parts.thumb.bottom) / 2};
  SendMouse(0, {grip.x, grip.y + 3});
  SendMouse(0, halfway);
  ASSERT_TRUE(WaitUntil([&] { return Channel(Shown(), 2) > 100 && Shown() < 0x01000000; }))
      << std::hex << Shown();
  const int moving = Channel(Shown(), 2);
  EXPECT_LT(moving, 160);
  EXPECT_TRUE(WaitBackground(static_cast<COLORREF>(moving) << 16)) << "before the release";
  SendMouse(MOUSEEVENTF_LEFTUP, halfway);
  EXPECT_TRUE(WaitShown(static_cast<COLORREF>(moving) << 16)) << "the thumb stays where it went";
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Dword(L"BackColor"), static_cast<DWORD>(moving) << 16);
}

// The bars edit the background's low three bytes; bits 24-31 of a stored colour go at the
// first edit, whatever they held.
class GreenBarTest : public ColourPageTest, public testing::WithParamInterface<COLORREF> {};

TEST_P(GreenBarTest, GreenSetTo0xABShowsOnTheClocksBackgroundAtOnce) {
  const COLORREF stored = GetParam();
  ASSERT_TRUE(StartOnPage(WithNumbers({{L"BackColor", stored}}), Tab::Color));
  ASSERT_TRUE(WaitShown(0x00123456));
  ASSERT_TRUE(WaitBackground(0x00123456)) << "the clock draws the low three bytes";
  HWND green = Bar(1);
  int value = 0x34;
  while (value + 16 <= 0xAB) {
    value += 16;
    ASSERT_TRUE(ClickBarPart(green, BarParts(green, 0, kChannelTop).pageDown, value));
  }
  while (value < 0xAB) {
    ++value;
    ASSERT_TRUE(ClickBarPart(green, BarParts(green, 0, kChannelTop).downArrow, value));
  }
  EXPECT_EQ(ControlText(Item(IDC_COLOUR_GREEN_VALUE)), L"171");
  EXPECT_TRUE(WaitBackground(0x0012AB56));
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Dword(L"BackColor"), 0x0012AB56u);
}

INSTANTIATE_TEST_SUITE_P(StoredBackgrounds, GreenBarTest,
                         testing::Values(0x00123456, 0xFF123456, 0x01123456));

TEST_F(ColourPageTest, TheListChoiceLoadsTheBarsWithoutRepaintingTheClock) {
  constexpr COLORREF kBack = 0x00102030;
  constexpr COLORREF kText0 = 0x00C08040;
  constexpr COLORREF kMarker = 0x00FF00FF;
  ASSERT_TRUE(
      StartOnPage(WithNumbers({{L"BackColor", kBack}, {L"FontColor0", kText0}}), Tab::Color));
  ASSERT_TRUE(WaitPainted(Clock(), kText0, kDefaultText1));
  // Label 1 is drawn by full repaints alone; a mark over it stays until the next one.
  const FaceLayout face = ExpectedFaceLayout(Clock(), 18, 1);
  ASSERT_TRUE(face.labels);
  const RECT label1{0, face.height / 2 - 2 * face.textHeight + 1, face.width,
                    face.height / 2 - face.textHeight - 1};
  const int marked = (label1.right - label1.left) * (label1.bottom - label1.top);
  PaintOver(Clock(), label1, kMarker);
  ASSERT_EQ(CaptureClient(Clock()).Count(kMarker, label1), marked);

  ChooseTarget(1, kText0);
  ASSERT_TRUE(WaitShown(kText0));
  // The clock's thread has drawn line 1 again on its timer, after any repaint the choice
  // could have asked for.
  const uint64_t line1 = CaptureClient(Clock()).RowsHash(face.line1Top(), face.line1Bottom());
  ASSERT_TRUE(WaitUntil([&] {
    return CaptureClient(Clock()).RowsHash(face.line1Top(), face.line1Bottom()) != line1;
  }));
  EXPECT_EQ(CaptureClient(Clock()).Count(kMarker, label1), marked) << "the clock was repainted";

  // A bar of a text colour repaints the clock, label included, in the new colour.
  HWND red = Bar(0);
  ASSERT_TRUE(ClickBarPart(red, BarParts(red, 0, kChannelTop).downArrow, 0x41));
  EXPECT_TRUE(WaitUntil([&] {
    const Capture shot = CaptureClient(Clock());
    return shot.Count(0x00C08041, label1) > 0 && shot.Count(kText0) == 0;
  }));
  EXPECT_TRUE(WaitBackground(kBack));
}

// A pick of a pixel outside the dialog, in a window of another program, for each target.
struct PickCase {
  const char* name;
  int target;
  const wchar_t* caption;
  const wchar_t* field;
  COLORREF stored;  // the target's colour before the pick
};

void PrintTo(const PickCase& c, std::ostream* os) {
  *os << c.name;
}

class PickTest : public ColourPageTest, public testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, APickTakesThePixelUnderTheClickIntoTheTarget) {
  const PickCase& c = GetParam();
  constexpr COLORREF kPatch = 0x00336699;
  ColourPatch patch(kPatch, kPatchPlace);
  ASSERT_TRUE(StartOnPage({}, Tab::Color));
  ASSERT_TRUE(patch.WaitShown(kPatch));
  ChooseTarget(c.target, c.stored);
  ASSERT_TRUE(StartPick());
  EXPECT_EQ(ControlText(Item(IDC_COLOUR_PICK)), c.caption);
  EXPECT_EQ(CaptureOf(Clock()), CurrentPage(dialog_)) << "the page holds the mouse";

  ClickAt(patch.Centre());
  ASSERT_TRUE(WaitPickEnded());
  EXPECT_TRUE(WaitShown(kPatch)) << std::hex << Shown();
  EXPECT_EQ(ControlText(Item(IDC_COLOUR_RED_VALUE)), L"153");
  EXPECT_EQ(ControlText(Item(IDC_COLOUR_GREEN_VALUE)), L"102");
  EXPECT_EQ(ControlText(Item(IDC_COLOUR_BLUE_VALUE)), L"51");
  switch (c.target) {
    case 0:
      EXPECT_TRUE(WaitBackground(kPatch)) << "the new brush is the clock's background";
      break;
    case 1:
      EXPECT_TRUE(WaitPainted(Clock(), kPatch, kDefaultText1));
      EXPECT_TRUE(WaitUntil([&] { return CaptureClient(Clock()).Count(kDefaultText0) == 0; }));
      break;
    default:
      EXPECT_TRUE(WaitPainted(Clock(), kDefaultText0, kPatch));
      EXPECT_TRUE(WaitUntil([&] { return CaptureClient(Clock()).Count(kDefaultText1) == 0; }));
      break;
  }
  ASSERT_TRUE(CloseWith(IDOK));
  const std::map<std::wstring, COLORREF> defaults = {
      {L"BackColor", kDefaultBack}, {L"FontColor0", kDefaultText0}, {L"FontColor1", kDefaultText1}};
  for (const auto& [field, colour] : defaults) {
    EXPECT_EQ(store::Dword(field.c_str()), field == c.field ? kPatch : colour) << field;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PickTest,
    testing::Values(PickCase{"Background", 0, L"Click! <Background>", L"BackColor", kDefaultBack},
                    PickCase{"ComputerTime", 1, L"Click! <Computer time>", L"FontColor0",
                             kDefaultText0},
                    PickCase{"OtherTime", 2, L"Click! <other time>", L"FontColor1", kDefaultText1}),
    [](const testing::TestParamInfo<PickCase>& tested) { return tested.param.name; });

struct CancelButton {
  const char* name;
  DWORD down, up;
};

void PrintTo(const CancelButton& c, std::ostream* os) {
  *os << c.name;
}

class PickCancelTest : public ColourPageTest, public testing::WithParamInterface<CancelButton> {};

TEST_P(PickCancelTest, AnotherButtonEndsThePickWithoutAColour) {
  constexpr COLORREF kPatch = 0x00336699;
  constexpr COLORREF kBack = 0x00102030;
  ColourPatch patch(kPatch, kPatchPlace);
  ASSERT_TRUE(StartOnPage(WithNumbers({{L"BackColor", kBack}}), Tab::Color));
  ASSERT_TRUE(patch.WaitShown(kPatch));
  ASSERT_TRUE(StartPick());
  const POINT at = patch.Centre();
  SendMouse(0, at);
  SendMouse(GetParam().down, at);
  SendMouse(GetParam().up, at);
  ASSERT_TRUE(WaitPickEnded());
  EXPECT_EQ(Shown(), kBack);
  // The next left click is an ordinary click again: on the page's background it does nothing.
  ClickAt(PageBackground());
  ClickAt(Middle(BarParts(Bar(0), 0, kChannelTop).downArrow));
  EXPECT_TRUE(WaitShown(0x00102031)) << std::hex << Shown();
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Dword(L"BackColor"), 0x00102031u);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PickCancelTest,
    testing::Values(CancelButton{"Right", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                    CancelButton{"Middle", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}),
    [](const testing::TestParamInfo<CancelButton>& tested) { return tested.param.name; });

TEST_F(ColourPageTest, TheTargetChosenLastShowsAgainAtTheNextOpening) {
  constexpr COLORREF kText0 = 0x00405060;
  ASSERT_TRUE(StartOnPage(WithNumbers({{L"FontColor0", kText0}}), Tab::Color));
  HWND list = Item(IDC_COLOUR_TARGETS);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0) << "the first opening of a run";
  ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(ListEntryText(list, 0), L"Background");
  EXPECT_EQ(ListEntryText(list, 1), L"Computer time");
  EXPECT_EQ(ListEntryText(list, 2), L"other time");
  ChooseTarget(1, kText0);
  ASSERT_TRUE(CloseWith(IDCANCEL)) << "the target is no setting: Cancel keeps it";

  ASSERT_TRUE(Reopen(Tab::Color));
  EXPECT_EQ(SendMessageW(Item(IDC_COLOUR_TARGETS), LB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(WaitShown(kText0));
  ChooseTarget(2, kDefaultText1);
  ASSERT_TRUE(CloseWith(IDOK));
  ASSERT_TRUE(Reopen(Tab::Color));
  EXPECT_EQ(SendMessageW(Item(IDC_COLOUR_TARGETS), LB_GETCURSEL, 0, 0), 2);
  EXPECT_TRUE(WaitShown(kDefaultText1));
}

TEST_F(ColourPageTest, CancelRestoresAllThreeColoursAndTheBackground) {
  constexpr COLORREF kBack = 0x00102030;
  constexpr COLORREF kText0 = 0x00405060;
  constexpr COLORREF kText1 = 0x00708090;
  ASSERT_TRUE(StartOnPage(
      WithNumbers({{L"BackColor", kBack}, {L"FontColor0", kText0}, {L"FontColor1", kText1}}),
      Tab::Color));
  ASSERT_TRUE(WaitPainted(Clock(), kText0, kText1));
  const StoreContents before = store::ReadAll();
  const COLORREF stored[] = {kBack, kText0, kText1};
  for (int target = 0; target < 3; ++target) {
    ChooseTarget(target, stored[target]);
    HWND green = Bar(1);
    const int next = ScrollPosition(green) + 16;
    ASSERT_TRUE(ClickBarPart(green, BarParts(green, 0, kChannelTop).pageDown, next))
        << "green at " << ScrollPosition(green);
  }
  ASSERT_TRUE(WaitBackground(0x00103030));
  ASSERT_TRUE(WaitPainted(Clock(), 0x00406060, 0x00709090));

  ASSERT_TRUE(CloseWith(IDCANCEL));
  EXPECT_TRUE(WaitBackground(kBack)) << "repainted with the restored brush";
  EXPECT_TRUE(WaitPainted(Clock(), kText0, kText1));
  EXPECT_EQ(store::ReadAll(), before) << "Cancel saves nothing";
}

// A pick still waiting when its page goes ends with the page: the mouse is free again, and no
// click on a later colour page completes it. Nothing a user clicks reaches the tab strip while
// the page holds the mouse, so the page goes by a keyboard switch to the next one.
enum class PageEnd { OtherTab, CloseKeystroke };

class PickAtPageEndTest : public ColourPageTest, public testing::WithParamInterface<PageEnd> {};

TEST_P(PickAtPageEndTest, APickStillWaitingEndsWithItsPage) {
  constexpr COLORREF kBack = 0x00123456;
  ASSERT_TRUE(StartOnPage(WithNumbers({{L"BackColor", kBack}}), Tab::Color));
  ASSERT_TRUE(StartPick());
  ASSERT_EQ(CaptureOf(Clock()), CurrentPage(dialog_));
  if (GetParam() == PageEnd::OtherTab) {
    SendKey(VK_TAB, {VK_CONTROL});
    ASSERT_TRUE(WaitUntil([&] { return ShownPageTab(dialog_) == static_cast<int>(Tab::Font); }));
    EXPECT_TRUE(WaitUntil([&] { return CaptureOf(Clock()) == nullptr; }));
    ASSERT_TRUE(SelectTab(dialog_, Tab::Color));
  } else {
    SendKey(VK_F4, {VK_MENU});
    ASSERT_TRUE(WaitDialogClosed(Clock()));
    // The dialog is hidden first and destroyed, page and all, a moment later.
    EXPECT_TRUE(WaitUntil([&] { return CaptureOf(Clock()) == nullptr; }));
    ASSERT_TRUE(Reopen(Tab::Color));
  }
  EXPECT_TRUE(WaitPickEnded());
  EXPECT_TRUE(IsWindowEnabled(Item(IDC_COLOUR_PICK)));
  EXPECT_EQ(ControlText(Item(IDC_COLOUR_PICK)), kPickCaption);

  // A left click on the page's dark background picks nothing: the red arrow clicked after it
  // steps the stored colour.
  ClickAt(PageBackground());
  ClickAt(Middle(BarParts(Bar(0), 0, kChannelTop).downArrow));
  EXPECT_TRUE(WaitShown(0x00123457)) << std::hex << Shown();
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Dword(L"BackColor"), 0x00123457u);
}

INSTANTIATE_TEST_SUITE_P(Ends, PickAtPageEndTest,
                         testing::Values(PageEnd::OtherTab, PageEnd::CloseKeystroke),
                         [](const testing::TestParamInfo<PageEnd>& tested) {
                           return tested.param == PageEnd::OtherTab ? "OtherTab" : "CloseKeystroke";
                         });

}  // namespace
}  // namespace e2e
