// The program by keyboard alone, with real key strokes: Esc ending the settings dialog wherever
// the focus is, its pages switched by the chords every tabbed dialog answers, the clock's menu,
// a colour pick ended by Esc, and the coarse speed spinner's arrow keys.
#include <windows.h>
// UDM_GETPOS, which needs the platform's types first.
#include <commctrl.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/page_fixture.h"

namespace e2e {
namespace {

// 2000-01-01 00:00, more than a year before any day these tests run on.
constexpr std::uint64_t kStart2000 = 125'911'584'000'000;

bool InPage(HWND page, HWND window) {
  return page != nullptr && window != nullptr && IsChild(page, window);
}

class KeyboardTest : public SettingsPageTest {
 public:
  using SettingsPageTest::Item;
  HWND Tabs() const { return GetDlgItem(dialog_, IDC_SETTING_TABS); }
  HWND Focus() const { return FocusOf(dialog_); }
  int SelectedTab() const { return static_cast<int>(SendMessageW(Tabs(), TCM_GETCURSEL, 0, 0)); }

  bool WaitFocus(HWND control) const {
    return WaitUntil([&] { return control != nullptr && Focus() == control; });
  }
  bool WaitFocusInPage() const {
    return WaitUntil([&] { return InPage(CurrentPage(dialog_), Focus()); });
  }
  // The page of `tab` on show, selected on the strip.
  bool WaitTab(int tab) const {
    return WaitUntil([&] { return ShownPageTab(dialog_) == tab && SelectedTab() == tab; });
  }

  // From the dialog's first tab stop, OK, the Tab key reaches Cancel and then the strip.
  bool FocusTheStrip() {
    if (!WaitFocus(GetDlgItem(dialog_, IDOK))) return false;
    SendKey(VK_TAB);
    SendKey(VK_TAB);
    return WaitFocus(Tabs());
  }

 protected:
  ComApartment apartment_;  // the strip's name is read as a screen reader reads it
};

// Esc ends the dialog with Cancel wherever the focus is. Nothing the page does while it goes
// may change what Cancel has put back: the change is gone from the clock, and the program saves
// the value it opened with when it ends.
struct EscapeCase {
  const char* name;
  Tab tab;
  StoredSettings stored;
  // Puts the focus on a control with keys and changes its setting; true once the page shows it.
  std::function<bool(KeyboardTest&)> change;
  const wchar_t* value;  // the stored value that has to come back
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.name;
}

StoredSettings WithFace(const wchar_t* face) {
  StoredSettings settings;
  settings.fontName = face;
  return settings;
}

class EscapeTest : public KeyboardTest, public testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, EscCancelsWhereverTheFocusIsAndTheChangeStaysUndone) {
  const EscapeCase& c = GetParam();
  ASSERT_TRUE(StartOnPage(c.stored, c.tab));
  const StoreContents before = store::ReadAll();
  ASSERT_TRUE(c.change(*this)) << "the keys changed nothing";
  SendKey(VK_ESCAPE);
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_EQ(store::ReadAll(), before) << "Cancel saves nothing";
  ASSERT_EQ(ExitThroughMenu(), 0u);
  const StoreContents after = store::ReadAll();
  const auto stored = before.find(c.value);
  const auto saved = after.find(c.value);
  ASSERT_NE(stored, before.end());
  ASSERT_NE(saved, after.end());
  // The program writes its texts with their terminating zero; the text is what counts.
  if (stored->second.type == REG_SZ) {
    EXPECT_EQ(store::Text(c.value), TextOf(stored->second));
  } else {
    EXPECT_EQ(saved->second, stored->second) << "the value saved at exit";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Focus, EscapeTest,
    testing::Values(
        // The face list notifies its page once more as the dialog takes the focus from it.
        EscapeCase{"FaceList", Tab::Font, WithFace(L"Liberation Sans"),
                   [](KeyboardTest& page) {
                     SendKey('F', {VK_MENU});
                     if (!page.WaitFocus(page.Item(IDC_FONT_FACES))) return false;
                     SendKey(VK_DOWN);
                     return WaitUntil([&] {
                       HWND combo = page.Item(IDC_FONT_FACES);
                       const auto index = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
                       return ComboEntryText(combo, index) != L"Liberation Sans";
                     });
                   },
                   L"FontName"},
        EscapeCase{"BoldCheckBox", Tab::Font, WithNumbers({{L"Bold", 0}}),
                   [](KeyboardTest& page) {
                     SendKey('B', {VK_MENU});
                     return WaitUntil(
                         [&] { return CheckState(page.Item(IDC_FONT_BOLD)) == BST_CHECKED; });
                   },
                   L"Bold"},
        EscapeCase{"FineSpinnerFromItsField", Tab::Speed, WithNumbers({{L"Speed", 12'345'678}}),
                   [](KeyboardTest& page) {
                     ClickControl(page.Item(IDC_SPEED_PERCENT));
                     if (!page.WaitFocus(page.Item(IDC_SPEED_PERCENT))) return false;
                     SendKey(VK_UP);
                     return WaitUntil([&] {
                       return ControlText(page.Item(IDC_SPEED_PERCENT)) == L"12.345679%";
                     });
                   },
                   L"Speed"},
        EscapeCase{"YearBar", Tab::Start,
                   WithNumbers({{L"StartTime", static_cast<DWORD>(kStart2000)},
                                {L"StartTime2", static_cast<DWORD>(kStart2000 >> 32)}}),
                   [](KeyboardTest& page) {
                     const std::wstring text = ControlText(page.Item(IDC_START_TEXT));
                     SendKey('D', {VK_MENU});
                     if (!page.WaitFocus(page.Item(IDC_START_YEAR))) return false;
                     SendKey(VK_UP);
                     return WaitUntil(
                         [&] { return ControlText(page.Item(IDC_START_TEXT)) != text; });
                   },
                   L"StartTime"},
        EscapeCase{"RedBar", Tab::Color, WithNumbers({{L"BackColor", 0x00102030}}),
                   [](KeyboardTest& page) {
                     SendKey('R', {VK_MENU});
                     if (!page.WaitFocus(page.Item(IDC_COLOUR_RED))) return false;
                     SendKey(VK_DOWN);
                     return WaitUntil(
                         [&] { return ControlText(page.Item(IDC_COLOUR_RED_VALUE)) == L"49"; });
                   },
                   L"BackColor"}),
    [](const testing::TestParamInfo<EscapeCase>& tested) { return tested.param.name; });

// Ctrl+Tab and Ctrl+PgDn show the next page, Ctrl+Shift+Tab and Ctrl+PgUp the previous one,
// from a control of a page as from the strip, round both ends, and a screen reader hears the
// strip named by the page it shows; the page chosen last shows again at the next opening.
struct ChordCase {
  const char* name;
  WORD key;  // with Ctrl held
  bool shift;
  int step;
  bool fromStrip;
};

void PrintTo(const ChordCase& c, std::ostream* os) {
  *os << c.name;
}

class PageChordTest : public KeyboardTest, public testing::WithParamInterface<ChordCase> {
 protected:
  static void Press(const ChordCase& c) {
    if (c.shift) {
      SendKey(c.key, {VK_CONTROL, VK_SHIFT});
    } else {
      SendKey(c.key, {VK_CONTROL});
    }
  }
};

TEST_P(PageChordTest, SwitchesPagesRoundBothEndsAndIsRemembered) {
  const ChordCase& c = GetParam();
  ASSERT_TRUE(StartOnPage({}, Tab::This));
  if (c.fromStrip) {
    ASSERT_TRUE(FocusTheStrip());
  } else {
    ClickControl(Item(IDC_BASE_EARTH));
    ASSERT_TRUE(WaitFocus(Item(IDC_BASE_EARTH)));
  }
  int tab = 0;
  // Once round and one step further.
  for (int press = 0; press <= kTabCount; ++press) {
    tab = (tab + c.step + kTabCount) % kTabCount;
    Press(c);
    ASSERT_TRUE(WaitTab(tab)) << "press " << press << " shows " << ShownPageTab(dialog_);
    EXPECT_EQ(StripName(), kTabLabels[static_cast<std::size_t>(tab)]) << "press " << press;
    if (c.fromStrip) {
      EXPECT_TRUE(WaitFocus(Tabs())) << "the strip keeps the focus";
    } else {
      EXPECT_TRUE(WaitFocusInPage()) << "the focus moves into the new page";
    }
  }
  SendKey(VK_ESCAPE);
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  ASSERT_TRUE(Reopen(static_cast<Tab>(tab)));
  EXPECT_EQ(SelectedTab(), tab);
}

INSTANTIATE_TEST_SUITE_P(Chords, PageChordTest,
                         testing::Values(ChordCase{"CtrlTabInPage", VK_TAB, false, 1, false},
                                         ChordCase{"CtrlTabOnStrip", VK_TAB, false, 1, true},
                                         ChordCase{"CtrlPageDownInPage", VK_NEXT, false, 1, false},
                                         ChordCase{"CtrlPageDownOnStrip", VK_NEXT, false, 1, true},
                                         ChordCase{"CtrlShiftTabInPage", VK_TAB, true, -1, false},
                                         ChordCase{"CtrlShiftTabOnStrip", VK_TAB, true, -1, true},
                                         ChordCase{"CtrlPageUpInPage", VK_PRIOR, false, -1, false},
                                         ChordCase{"CtrlPageUpOnStrip", VK_PRIOR, false, -1, true}),
                         [](const testing::TestParamInfo<ChordCase>& tested) {
                           return tested.param.name;
                         });

// On the focused strip the arrow keys go from tab to tab and stop at the ends, the strip shows
// that it has the focus, and a screen reader hears it named by the page it shows.
TEST_F(KeyboardTest, ArrowKeysOnTheFocusedStripSwitchPagesAndStopAtTheEnds) {
  ASSERT_TRUE(StartOnPage({}, Tab::This));
  const RECT first = TabRect(dialog_, Tab::This);
  const Capture unfocused = CaptureScreen(first);
  ASSERT_TRUE(FocusTheStrip());
  EXPECT_TRUE(WaitUntil([&] { return !(CaptureScreen(first) == unfocused); }))
      << "no focus mark on the strip";
  for (const auto& [key, expected] : std::initializer_list<std::pair<WORD, int>>{{VK_RIGHT, 1},
                                                                                 {VK_RIGHT, 2},
                                                                                 {VK_RIGHT, 3},
                                                                                 {VK_RIGHT, 4},
                                                                                 {VK_RIGHT, 4},
                                                                                 {VK_LEFT, 3},
                                                                                 {VK_LEFT, 2},
                                                                                 {VK_LEFT, 1},
                                                                                 {VK_LEFT, 0},
                                                                                 {VK_LEFT, 0}}) {
    SendKey(key);
    ASSERT_TRUE(WaitTab(expected)) << "shows " << ShownPageTab(dialog_);
    EXPECT_EQ(Focus(), Tabs());
    EXPECT_EQ(StripName(), kTabLabels[static_cast<std::size_t>(expected)]);
  }
}

// The arrow keys move the focus among the buttons of one group and round it, as in every
// dialog, and never onto a picture, a text, an etched line or a group box; in the base page's
// radio group the button they reach is pressed, as radio buttons are, and no other button
// changes. On the speed page, whose spinners take Up and Down themselves, Left and Right go
// round the speed's fields and spinners and never reach the text beside them.
struct ArrowCase {
  const char* name;
  Tab tab;
  StoredSettings stored;
  int start;  // the group's first button
  // Each key and the control that has the focus after it.
  std::vector<std::pair<WORD, int>> steps;
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
  *os << c.name;
}

class ArrowKeysTest : public KeyboardTest, public testing::WithParamInterface<ArrowCase> {
 protected:
  // A control of the page on show or of the dialog itself (OK and Cancel).
  HWND Control(int id) const {
    HWND inPage = Item(id);
    return inPage != nullptr ? inPage : GetDlgItem(dialog_, id);
  }
  // The check state of every check box and radio button of the page.
  std::map<int, LRESULT> ButtonStates() const {
    std::map<int, LRESULT> states;
    for (HWND child = GetWindow(CurrentPage(dialog_), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      const DWORD kind = Style(child) & BS_TYPEMASK;
      wchar_t className[16] = {};
      GetClassNameW(child, className, 16);
      if (lstrcmpiW(className, L"Button") == 0 &&
          (kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON)) {
        states[GetDlgCtrlID(child)] = CheckState(child);
      }
    }
    return states;
  }
};

bool IsRadioButton(HWND control) {
  return (Style(control) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

TEST_P(ArrowKeysTest, MoveTheFocusOnlyAmongTheButtonsOfAGroup) {
  const ArrowCase& c = GetParam();
  ASSERT_TRUE(StartOnPage(c.stored, c.tab));
  HWND start = Control(c.start);
  ASSERT_NE(start, nullptr);
  // The focus goes there as the Tab key would take it, without a click that would press it.
  PostMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(start), TRUE);
  ASSERT_TRUE(WaitFocus(start));
  std::map<int, LRESULT> states = ButtonStates();
  for (const auto& [key, expected] : c.steps) {
    SendKey(key);
    HWND target = Control(expected);
    EXPECT_TRUE(WaitFocus(target)) << "key " << key << " put the focus on control "
                                   << GetDlgCtrlID(Focus()) << ", not " << expected;
    if (IsRadioButton(target)) {
      // The button reached is the one pressed, alone in its group.
      for (auto& [id, state] : states) state = id == expected ? BST_CHECKED : BST_UNCHECKED;
    }
    EXPECT_TRUE(WaitUntil([&] { return ButtonStates() == states; }))
        << "key " << key << " changed a button it did not reach";
  }
  ASSERT_TRUE(CloseWith(IDCANCEL));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ArrowKeysTest,
    testing::Values(
        ArrowCase{"OkAndCancel",
                  Tab::This,
                  {},
                  IDOK,
                  {{VK_DOWN, IDCANCEL}, {VK_DOWN, IDOK}, {VK_UP, IDCANCEL}}},
        ArrowCase{"EarthAndSpaceship",
                  Tab::This,
                  WithNumbers({{L"BASE", 0}}),
                  IDC_BASE_EARTH,
                  {{VK_DOWN, IDC_BASE_SPACESHIP},
                   {VK_DOWN, IDC_BASE_EARTH},
                   {VK_UP, IDC_BASE_SPACESHIP},
                   {VK_UP, IDC_BASE_EARTH}}},
        ArrowCase{
            "FineSpeedSpinner", Tab::Speed, {}, IDC_SPEED_FINE, {{VK_RIGHT, IDC_SPEED_METRIC}}},
        ArrowCase{
            "CoarseSpeedSpinner", Tab::Speed, {}, IDC_SPEED_COARSE, {{VK_LEFT, IDC_SPEED_METRIC}}},
        ArrowCase{"FontStyles",
                  Tab::Font,
                  {},
                  IDC_FONT_UNDERLINE,
                  {{VK_DOWN, IDC_FONT_ITALIC},
                   {VK_DOWN, IDC_FONT_BOLD},
                   {VK_DOWN, IDC_FONT_UNDERLINE},
                   {VK_UP, IDC_FONT_BOLD}}},
        // In the template's order, the Tab key's, which puts "Japanese" before "ADD 0".
        ArrowCase{"TimeFormats",
                  Tab::Font,
                  {},
                  IDC_FORMAT_12HOUR,
                  {{VK_DOWN, IDC_FORMAT_WEEKDAY},
                   {VK_DOWN, IDC_FORMAT_JAPANESE},
                   {VK_DOWN, IDC_FORMAT_ZEROS},
                   {VK_DOWN, IDC_FORMAT_12HOUR},
                   {VK_UP, IDC_FORMAT_ZEROS}}}),
    [](const testing::TestParamInfo<ArrowCase>& tested) { return tested.param.name; });

// The Tab key goes round the dialog's buttons, the strip and every control of the page that
// takes the focus, in the templates' order, and back to OK; the group starts that keep the arrow
// keys on their buttons leave it as it was. (A radio group is one stop, at its pressed button.)
struct TabWalkCase {
  const char* name;
  Tab tab;
  StoredSettings stored;
  std::vector<int> pageStops;
};

void PrintTo(const TabWalkCase& c, std::ostream* os) {
  *os << c.name;
}

class TabWalkTest : public KeyboardTest, public testing::WithParamInterface<TabWalkCase> {};

TEST_P(TabWalkTest, TheTabKeyReachesEveryControlInTheTemplatesOrder) {
  const TabWalkCase& c = GetParam();
  ASSERT_TRUE(StartOnPage(c.stored, c.tab));
  HWND ok = GetDlgItem(dialog_, IDOK);
  PostMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ok), TRUE);
  ASSERT_TRUE(WaitFocus(ok));
  std::vector<HWND> stops = {GetDlgItem(dialog_, IDCANCEL), Tabs()};
  for (const int id : c.pageStops) stops.push_back(Item(id));
  stops.push_back(ok);
  for (std::size_t stop = 0; stop < stops.size(); ++stop) {
    SendKey(VK_TAB);
    ASSERT_TRUE(WaitFocus(stops[stop]))
        << "Tab " << stop + 1 << " reached control " << GetDlgCtrlID(Focus());
  }
  ASSERT_TRUE(CloseWith(IDCANCEL));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TabWalkTest,
    testing::Values(
        TabWalkCase{"Base", Tab::This, WithNumbers({{L"BASE", 0}}), {IDC_BASE_EARTH}},
        TabWalkCase{
            "BaseOnTheSpaceship", Tab::This, WithNumbers({{L"BASE", 1}}), {IDC_BASE_SPACESHIP}},
        TabWalkCase{"Speed",
                    Tab::Speed,
                    {},
                    {IDC_SPEED_METRIC, IDC_SPEED_COARSE, IDC_SPEED_PERCENT, IDC_SPEED_RATE}},
        TabWalkCase{
            "StartTime",
            Tab::Start,
            {},
            {IDC_START_YEAR, IDC_START_MONTH, IDC_START_DAY, IDC_START_HOUR, IDC_START_MINUTE,
             IDC_START_SECOND, IDC_START_TICK, IDC_START_NOW, IDC_START_TEXT}},
        TabWalkCase{"Colour",
                    Tab::Color,
                    {},
                    {IDC_COLOUR_TARGETS, IDC_COLOUR_RED, IDC_COLOUR_GREEN, IDC_COLOUR_BLUE,
                     IDC_COLOUR_PICK}},
        TabWalkCase{
            "Font",
            Tab::Font,
            {},
            {IDC_FONT_FACES, IDC_FONT_UNDERLINE, IDC_FONT_ITALIC, IDC_FONT_BOLD, IDC_FONT_SIZE,
             IDC_FORMAT_12HOUR, IDC_FORMAT_WEEKDAY, IDC_FORMAT_JAPANESE, IDC_FORMAT_ZEROS}}),
    [](const testing::TestParamInfo<TabWalkCase>& tested) { return tested.param.name; });

// A button alone in its group keeps the focus: the Space key that follows an arrow key presses
// it. (Space reaches the button only while it has the focus, and keys are taken in order, so the
// press shows that the arrow key left the focus where it was.)
enum class LoneButton { AboutBoxOk, ComputerTime, PickUpColor };

void PrintTo(LoneButton button, std::ostream* os) {
  *os << static_cast<int>(button);
}

class LoneButtonTest : public KeyboardTest, public testing::WithParamInterface<LoneButton> {
 protected:
  // Opens the button's dialog if it is not open and gives the button.
  HWND Open(LoneButton button) {
    switch (button) {
      case LoneButton::AboutBoxOk:
        if (Clock() == nullptr && StartWith({}) == nullptr) return nullptr;
        dialog_ = OpenDialog(Clock(), IDM_ABOUT);
        return dialog_ != nullptr ? GetDlgItem(dialog_, IDOK) : nullptr;
      case LoneButton::ComputerTime:
        if (dialog_ == nullptr &&
            !StartOnPage(WithNumbers({{L"StartTime", static_cast<DWORD>(kStart2000)},
                                      {L"StartTime2", static_cast<DWORD>(kStart2000 >> 32)}}),
                         Tab::Start)) {
          return nullptr;
        }
        startText_ = ControlText(Item(IDC_START_TEXT));
        return Item(IDC_START_NOW);
      case LoneButton::PickUpColor:
        if (dialog_ == nullptr && !StartOnPage({}, Tab::Color)) return nullptr;
        return Item(IDC_COLOUR_PICK);
    }
    return nullptr;
  }

  // Waits until the press shows, and leaves the dialog ready for the next key.
  bool Pressed(LoneButton button) {
    switch (button) {
      case LoneButton::AboutBoxOk:
        return WaitDialogClosed(Clock());
      case LoneButton::ComputerTime:
        return WaitUntil([&] { return ControlText(Item(IDC_START_TEXT)) != startText_; });
      case LoneButton::PickUpColor: {
        HWND pick = Item(IDC_COLOUR_PICK);
        if (!WaitUntil([&] { return !IsWindowEnabled(pick); })) return false;
        // Esc ends the pick that the press began.
        SendKey(VK_ESCAPE);
        return WaitUntil([&] { return IsWindowEnabled(pick) != FALSE; });
      }
    }
    return false;
  }

  std::wstring startText_;  // as the last press left it
};

TEST_P(LoneButtonTest, KeepsTheFocusUnderTheArrowKeys) {
  for (const WORD key : {WORD{VK_DOWN}, WORD{VK_UP}}) {
    HWND button = Open(GetParam());
    ASSERT_NE(button, nullptr) << "key " << key;
    PostMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);
    ASSERT_TRUE(WaitFocus(button)) << "key " << key;
    SendKey(key);
    SendKey(VK_SPACE);
    EXPECT_TRUE(Pressed(GetParam())) << "key " << key << " took the focus from the button";
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LoneButtonTest,
                         testing::Values(LoneButton::AboutBoxOk, LoneButton::ComputerTime,
                                         LoneButton::PickUpColor),
                         [](const testing::TestParamInfo<LoneButton>& tested) {
                           switch (tested.param) {
                             case LoneButton::AboutBoxOk:
                               return "AboutBoxOk";
                             case LoneButton::ComputerTime:
                               return "ComputerTime";
                             case LoneButton::PickUpColor:
                               return "PickUpColor";
                           }
                           return "";
                         });

// Shift+F10 and the menu key open the clock's menu at the window's top-left corner; the
// keyboard goes on to pick its first command, the About box.
struct MenuKeyCase {
  const char* name;
  WORD key;
  bool shift;
};

void PrintTo(const MenuKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class MenuKeyTest : public ZelvaneTest, public testing::WithParamInterface<MenuKeyCase> {};

TEST_P(MenuKeyTest, OpensTheMenuAtTheTopLeftCornerAndReachesTheAboutBox) {
  const MenuKeyCase& c = GetParam();
  HWND clock = StartWith(WithNumbers({{L"NonTitle", 0}, {L"XPosi", 200}, {L"YPosi", 150}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  // The pointer stays away: a menu that opens under it selects the item it rests on.
  ParkPointer();
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == clock; }));
  if (c.shift) {
    SendKey(c.key, {VK_SHIFT});
  } else {
    SendKey(c.key);
  }
  HWND menu = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (menu = ShownPopupMenu()) != nullptr; }));
  const POINT corner = ScreenPoint(clock, 0, 0);
  const RECT placed = WindowRect(menu);
  EXPECT_EQ(placed.left, corner.x);
  EXPECT_EQ(placed.top, corner.y);
  SendKey(VK_DOWN);
  SendKey(VK_RETURN);
  HWND about = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (about = OwnedDialog(clock)) != nullptr; }));
  EXPECT_EQ(WindowText(about), L"Zelvane - version");
  PostMessageW(about, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitDialogClosed(clock));
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeyTest,
                         testing::Values(MenuKeyCase{"ShiftF10", VK_F10, true},
                                         MenuKeyCase{"MenuKey", VK_APPS, false}),
                         [](const testing::TestParamInfo<MenuKeyCase>& tested) {
                           return tested.param.name;
                         });

// Esc while a colour pick waits ends the pick as the right button does: no colour changes and
// the dialog stays open, with the focus on a control of the page, so the next Esc cancels it.
TEST_F(KeyboardTest, EscEndsAWaitingPickAndTheNextEscCancelsTheDialog) {
  ASSERT_TRUE(StartOnPage(WithNumbers({{L"BackColor", 0x00102030}}), Tab::Color));
  const StoreContents before = store::ReadAll();
  const std::wstring red = ControlText(Item(IDC_COLOUR_RED_VALUE));
  Click(IDC_COLOUR_PICK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowEnabled(Item(IDC_COLOUR_PICK)); }));
  SendKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] {
    return IsWindowEnabled(Item(IDC_COLOUR_PICK)) &&
           ControlText(Item(IDC_COLOUR_PICK)) == L"&Pick up color" && CaptureOf(Clock()) == nullptr;
  })) << "the pick still waits";
  EXPECT_TRUE(IsWindowVisible(dialog_)) << "Esc ended the dialog instead of the pick";
  EXPECT_TRUE(WaitFocusInPage());
  EXPECT_EQ(ControlText(Item(IDC_COLOUR_RED_VALUE)), red);
  SendKey(VK_ESCAPE);
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_EQ(store::ReadAll(), before);
  ASSERT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"BackColor"), 0x00102030u);
}

// The coarse spinner steps by the Up and Down keys when it has the focus itself.
TEST_F(KeyboardTest, TheFocusedCoarseSpinnerStepsByTheArrowKeys) {
  ASSERT_TRUE(StartOnPage(WithNumbers({{L"Speed", 12'345'678}}), Tab::Speed));
  HWND coarse = Item(IDC_SPEED_COARSE);
  HWND percent = Item(IDC_SPEED_PERCENT);
  // The m/s field comes just before the coarse spinner in the Tab order.
  ClickControl(Item(IDC_SPEED_METRIC));
  ASSERT_TRUE(WaitFocus(Item(IDC_SPEED_METRIC)));
  SendKey(VK_TAB);
  ASSERT_TRUE(WaitFocus(coarse));
  SendKey(VK_UP);
  EXPECT_TRUE(WaitUntil([&] { return ControlText(percent) == L"12.355678%"; }))
      << testing::PrintToString(ControlText(percent));
  SendKey(VK_DOWN);
  SendKey(VK_DOWN);
  EXPECT_TRUE(WaitUntil([&] { return ControlText(percent) == L"12.335678%"; }))
      << testing::PrintToString(ControlText(percent));
  EXPECT_EQ(Focus(), coarse) << "the arrows stepped the spinner, not the focus";
  EXPECT_EQ(static_cast<short>(LOWORD(SendMessageW(coarse, UDM_GETPOS, 0, 0))), 1233);
}

}  // namespace
}  // namespace e2e
