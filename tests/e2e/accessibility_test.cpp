// What a screen reader learns of the clock and its dialogs: the face as two clocks with their
// labels and times, and a name for every control that takes the focus, read through the
// platform's accessibility interface from this process, as a reader reads it.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "clock/clock_layout.h"
#include "tests/e2e/accessible.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/page_fixture.h"

namespace e2e {
namespace {

// Child ids in the accessible object start at 1, because 0 stands for the object itself. The
// navigation test compares returned ids with these two, so they must stay in the order of the
// lines.
constexpr LONG kLine1 = 1;
constexpr LONG kLine2 = 2;

// The date text of TimeFormat 3 (weekday, no leading zeros) for a local day, as the face shows
// it once its padding is left off.
std::wstring DateText(const SYSTEMTIME& day, int language) {
  // The first index is the stored Language number, 0 or 1, and the second is wDayOfWeek, which
  // Windows counts from Sunday as 0, so each row has to begin with Sunday.
  static const wchar_t* const kWeekdays[2][7] = {
      {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"},
      {L"日", L"月", L"火", L"水", L"木", L"金", L"土"}};
  // Month and day are joined without leading zeros: Thursday 29 February 2024 in language 0 gives
  // "2024 2/29 Thu".
  return std::to_wstring(day.wYear) + L" " + std::to_wstring(day.wMonth) + L"/" +
         std::to_wstring(day.wDay) + L" " + kWeekdays[language][day.wDayOfWeek];
}

// Fills in the numbers alone; the other members of the settings keep their defaults. The map is
// taken by value so that callers can pass a braced list, which is then moved into place.
StoredSettings Numbers(std::map<std::wstring, DWORD> numbers) {
  StoredSettings settings;
  settings.numbers = std::move(numbers);
  return settings;
}

RECT ClientOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // A RECT is laid out as two POINTs, hence the cast and the count of 2. The null target window
  // means screen coordinates, the ones in which accessible locations are given.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

// Whether a time text ends in whole seconds, «…:45:30», as this computer's line always does:
// neither hours and minutes alone nor decimals of the second.
bool EndsInWholeSeconds(const std::wstring& value) {
  const std::size_t n = value.size();
  if (n < 6) return false;
  const auto digit = [&](std::size_t i) { return value[i] >= L'0' && value[i] <= L'9'; };
  return value[n - 6] == L':' && digit(n - 5) && digit(n - 4) && value[n - 3] == L':' &&
         digit(n - 2) && digit(n - 1);
}

class AccessibleClockTest : public ZelvaneTest {
 protected:
  // The face's layout for the clock window's client area as it is now, with the stored font
  // size the test gave.
  static ClockFaceLayout LayoutOf(HWND clock, std::int16_t fontSize) {
    RECT client{};
    GetClientRect(clock, &client);
    return ClockLayout(client.right, client.bottom, fontSize, 1);
  }

  ComApartment apartment_;
};

// Whether a process has loaded a module of that file name (any case).
bool HasLoaded(HANDLE process, const wchar_t* fileName) {
  HMODULE modules[512];
  DWORD needed = 0;
  if (!EnumProcessModules(process, modules, sizeof modules, &needed)) return false;
  // EnumProcessModules reports the bytes the whole list would need, which can exceed the array, so
  // the count is capped at what was really written. With 8-byte handles, 800 bytes needed means
  // 100 modules; more than 4096 bytes still means 512.
  const DWORD count = std::min<DWORD>(needed, sizeof modules) / sizeof(HMODULE);
  for (DWORD i = 0; i < count; ++i) {
    wchar_t name[MAX_PATH] = {};
    // A return of 0 means the name could not be read; such a module is passed over and the search
    // goes on.
    if (GetModuleBaseNameW(process, modules[i], name, MAX_PATH) != 0 &&
        lstrcmpiW(name, fileName) == 0) {
      return true;
    }
  }
  return false;
}

// The order matters: the DLLs must be looked for after the first paint but before a ClientObject
// exists, since creating one is already a question to the clock.
TEST_F(AccessibleClockTest, TheAccessibilityDllsComeWithTheFirstQuestion) {
  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  // HasLoaded also returns false when the list can't be read, which would let the "not loaded"
  // checks below pass for nothing. Finding user32.dll, which a window program must have, rules
  // that out.
  ASSERT_TRUE(HasLoaded(app_.Handle(), L"user32.dll")) << "no module list";
  for (const wchar_t* dll : {L"oleacc.dll", L"oleaut32.dll"}) {
    EXPECT_FALSE(HasLoaded(app_.Handle(), dll)) << "before any question";
  }
  const ClientObject face(clock);
  ASSERT_TRUE(face.Valid());
  EXPECT_EQ(face.ChildCount(), 2);
  for (const wchar_t* dll : {L"oleacc.dll", L"oleaut32.dll"}) {
    EXPECT_TRUE(HasLoaded(app_.Handle(), dll)) << "once asked";
  }
}

// One stored setup and the names expected from it. The language is also used as the row of the
// weekday table, so it must be 0 or 1.
struct FaceCase {
  const char* name;
  DWORD base;
  DWORD language;
  DWORD width, height;  // 700 x 60 is too low for the face to draw its labels
  const wchar_t* line1Name;
  const wchar_t* line2Name;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
  *os << c.name;
}

class AccessibleFaceTest : public AccessibleClockTest,
                           public testing::WithParamInterface<FaceCase> {};

TEST_P(AccessibleFaceTest, TwoClocksNamedByTheirLabelsShowTheirTimes) {
  const FaceCase& c = GetParam();
  HWND clock = StartWith(Numbers({{L"XPosi", 20},
                                  {L"YPosi", 20},
                                  {L"XSize", c.width},
                                  {L"YSize", c.height},
                                  {L"TimeFormat", 3},
                                  {L"BASE", c.base},
                                  {L"Language", c.language}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));

  SYSTEMTIME before{};
  GetLocalTime(&before);
  const ClientObject face(clock);
  ASSERT_TRUE(face.Valid());
  EXPECT_EQ(face.ChildCount(), 2);
  EXPECT_EQ(face.Role(), ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(face.Role(kLine1), ROLE_SYSTEM_CLOCK);
  EXPECT_EQ(face.Role(kLine2), ROLE_SYSTEM_CLOCK);
  EXPECT_EQ(face.Name(kLine1), c.line1Name);
  EXPECT_EQ(face.Name(kLine2), c.line2Name);
  EXPECT_FALSE(face.Name(3).has_value());

  const std::wstring value1 = face.Value(kLine1).value_or(L"");
  SYSTEMTIME after{};
  GetLocalTime(&after);
  // The day may turn between the two readings.
  const std::wstring day1 = DateText(before, static_cast<int>(c.language)) + L" ";
  const std::wstring day2 = DateText(after, static_cast<int>(c.language)) + L" ";
  EXPECT_TRUE(value1.rfind(day1, 0) == 0 || value1.rfind(day2, 0) == 0)
      << "line 1 reads \"" << std::string(value1.begin(), value1.end()) << "\"";
  // This computer's clock is the reference, shown to the second whatever the other one's rate
  // makes of that line (minutes alone on Earth, decimals on the spaceship).
  EXPECT_TRUE(EndsInWholeSeconds(value1))
      << "line 1 reads \"" << std::string(value1.begin(), value1.end()) << "\"";
  const std::wstring value2 = face.Value(kLine2).value_or(L"");
  EXPECT_NE(value2.find(L':'), std::wstring::npos);
  EXPECT_NE(value2.front(), L' ');
  EXPECT_NE(value2.back(), L' ');
}

INSTANTIATE_TEST_SUITE_P(
    Faces, AccessibleFaceTest,
    testing::Values(FaceCase{"OnTheSpaceship", 1, 0, 344, 140, L"Spaceship - (this computer)",
                             L"Earth - (time:70710.70%)"},
                    FaceCase{"OnEarth", 0, 0, 344, 140, L"Earth - (this computer)",
                             L"Spaceship - (time:0.14142132%)"},
                    FaceCase{"Japanese", 1, 1, 344, 140, L"宇宙船 - (このコンピュータ)",
                             L"地球 - (時間:70710.70%)"},
                    FaceCase{"TooLowForLabels", 1, 0, 700, 60, L"Spaceship - (this computer)",
                             L"Earth - (time:70710.70%)"}),
    [](const testing::TestParamInfo<FaceCase>& param) { return param.param.name; });

TEST_F(AccessibleClockTest, EachLineLiesInTheClientAreaAndTheLinesFollowEachOther) {
  HWND clock = StartWith(Numbers(
      {{L"XPosi", 30}, {L"YPosi", 40}, {L"XSize", 344}, {L"YSize", 140}, {L"FontSize", 18}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  const ClientObject face(clock);
  ASSERT_TRUE(face.Valid());
  const RECT client = ClientOnScreen(clock);
  const ClockFaceLayout layout = LayoutOf(clock, 18);
  ASSERT_TRUE(layout.LabelsAllowed) << "the case needs a face with labels";
  const std::optional<RECT> line1 = face.Location(kLine1);
  const std::optional<RECT> line2 = face.Location(kLine2);
  ASSERT_TRUE(line1 && line2);
  for (const RECT& line : {*line1, *line2}) {
    EXPECT_EQ(line.left, client.left);
    EXPECT_EQ(line.right, client.right);
    EXPECT_EQ(line.bottom - line.top, layout.TextHeight) << "one text height";
    EXPECT_GE(line.top, client.top);
    EXPECT_LE(line.bottom, client.bottom);
  }
  // Line 1 ends at the middle, line 2 begins below the second label, one text height lower.
  EXPECT_EQ(line1->bottom, client.top + layout.Line1Bottom);
  EXPECT_EQ(line2->top, line1->bottom + layout.TextHeight);

  EXPECT_EQ(face.Navigate(NAVDIR_FIRSTCHILD), kLine1);
  EXPECT_EQ(face.Navigate(NAVDIR_NEXT, kLine1), kLine2);
  EXPECT_EQ(face.Navigate(NAVDIR_PREVIOUS, kLine2), kLine1);
  EXPECT_EQ(face.Navigate(NAVDIR_LASTCHILD), kLine2);
  EXPECT_FALSE(face.Navigate(NAVDIR_NEXT, kLine2).has_value());
}

// A low, wide face with the largest font: each line's text is taller than half the client area
// and is cut by the window's edge; so is its place, which never reaches past the client area.
TEST_F(AccessibleClockTest, ALowFaceWithTheLargestFontKeepsItsLinesInTheClientArea) {
  HWND clock = StartWith(Numbers(
      {{L"XPosi", 20}, {L"YPosi", 20}, {L"XSize", 700}, {L"YSize", 60}, {L"FontSize", 32}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  const ClientObject face(clock);
  ASSERT_TRUE(face.Valid());
  const RECT client = ClientOnScreen(clock);
  const ClockFaceLayout layout = LayoutOf(clock, 32);
  ASSERT_GT(layout.TextHeight, layout.Line1Bottom) << "the case needs text that overruns";
  const std::optional<RECT> line1 = face.Location(kLine1);
  const std::optional<RECT> line2 = face.Location(kLine2);
  ASSERT_TRUE(line1 && line2);
  EXPECT_EQ(line1->top, client.top);
  EXPECT_EQ(line1->bottom, client.top + layout.Line1Bottom);
  EXPECT_EQ(line2->top, line1->bottom) << "no labels between the lines";
  EXPECT_EQ(line2->bottom, client.bottom);
}

// What a pointer finds: the line whose text or label it is on, the face between and around
// them, and nothing at all outside the client area (the caption, the frame, another window).
TEST_F(AccessibleClockTest, APointIsTheLineOfItsTextOrLabelAndOutsideTheClientAreaNothing) {
  HWND clock = StartWith(Numbers({{L"XPosi", 30},
                                  {L"YPosi", 40},
                                  {L"XSize", 344},
                                  {L"YSize", 140},
                                  {L"FontSize", 18},
                                  {L"NonTitle", 0}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  const ClientObject face(clock);
  ASSERT_TRUE(face.Valid());
  const RECT client = ClientOnScreen(clock);
  const RECT window = WindowRect(clock);
  const ClockFaceLayout layout = LayoutOf(clock, 18);
  ASSERT_TRUE(layout.LabelsAllowed) << "the case needs a face with labels";
  const LONG text = layout.TextHeight;
  const LONG x = (client.left + client.right) / 2;
  // Rows of the client area, from its top.
  const LONG label1 = layout.Label1Bottom - text / 2;
  const LONG line1 = layout.Line1Bottom - text / 2;
  const LONG label2 = layout.Label2Top + text / 2;
  const LONG line2 = layout.Line2Top + text / 2;
  ASSERT_GT(layout.Label1Bottom - text, 0) << "the case needs rows above the first label";
  ASSERT_LT(layout.Line2Top + text, client.bottom - client.top) << "and below the second line";
  struct Point {
    const char* where;
    POINT at;
    LONG child;
  };
  const Point inside[] = {
      {"label 1", {client.left + layout.LabelX + 2, client.top + label1}, kLine1},
      {"line 1", {x, client.top + line1}, kLine1},
      {"label 2", {client.left + layout.LabelX + 2, client.top + label2}, kLine2},
      {"line 2", {x, client.top + line2}, kLine2},
      {"above label 1", {x, client.top}, CHILDID_SELF},
      {"below line 2", {x, client.bottom - 1}, CHILDID_SELF},
  };
  for (const Point& point : inside) {
    const ClientObject::Hit hit = face.HitTest(point.at);
    EXPECT_EQ(hit.result, S_OK) << point.where;
    EXPECT_EQ(hit.type, VT_I4) << point.where;
    EXPECT_EQ(hit.child, point.child) << point.where;
  }
  const Point outside[] = {
      {"caption", {x, (window.top + client.top) / 2}, 0},
      {"left frame", {client.left - 1, client.top + line1}, 0},
      {"just below", {x, client.bottom}, 0},
      {"beside the window", {window.right + 40, client.top + line1}, 0},
  };
  for (const Point& point : outside) {
    const ClientObject::Hit hit = face.HitTest(point.at);
    EXPECT_EQ(hit.result, S_FALSE) << point.where;
    EXPECT_EQ(hit.type, VT_EMPTY) << point.where;
  }
}

// What a reader speaks for a control: its name, and the text it shows when that is the name.
struct NamedControl {
  int id;
  const wchar_t* name;  // null: the control's own text, without its padding
};

// A page's list is used in both directions: each entry must be found with its name, and each
// focusable child of the page must be in the list. A control added to a page therefore needs an
// entry here.
struct PageNames {
  const char* name;
  Tab tab;
  std::vector<NamedControl> controls;
};

// Windows of these classes can take the focus; statics and group boxes cannot.
bool TakesFocus(HWND control) {
  wchar_t className[64] = {};
  GetClassNameW(control, className, 64);
  const std::wstring kind = className;
  // The button type is a number in the low style bits, not a set of flags, so it is masked out and
  // compared whole. Testing the group box bits with a plain AND would also hit push buttons and
  // check boxes.
  if (kind == L"Button") return (Style(control) & BS_TYPEMASK) != BS_GROUPBOX;
  return kind == L"Edit" || kind == L"ScrollBar" || kind == L"msctls_updown32" ||
         kind == L"ListBox" || kind == L"ComboBox" || kind == L"SysTabControl32";
}

// A field's text as a reader hears it: each run of blanks one blank, none at either end.
std::wstring WithoutPadding(const std::wstring& text) {
  std::wstring spoken;
  for (const wchar_t c : text) {
    if (c != L' ') {
      spoken += c;
    } else if (!spoken.empty() && spoken.back() != L' ') {
      spoken += c;
    }
  }
  if (!spoken.empty() && spoken.back() == L' ') spoken.pop_back();
  return spoken;
}

// Cuts each character down to a char, so text beyond that range is garbled. It serves failure
// messages only, never a comparison.
std::string Narrow(const std::wstring& text) {
  return std::string(text.begin(), text.end());
}

const PageNames kPageNames[] = {
    {"Base", Tab::This, {{IDC_BASE_EARTH, L"<Earth>"}, {IDC_BASE_SPACESHIP, L"<Spaceship>"}}},
    {"Speed",
     Tab::Speed,
     {{IDC_SPEED_METRIC, nullptr},
      {IDC_SPEED_COARSE, L"Spaceship Speed, coarse steps of 0.01%"},
      {IDC_SPEED_PERCENT, nullptr},
      {IDC_SPEED_FINE, L"Spaceship Speed, fine steps of 0.000001%"},
      {IDC_SPEED_RATE, nullptr}}},
    {"StartTime",
     Tab::Start,
     {{IDC_START_YEAR, L"year"},
      {IDC_START_MONTH, L"morth"},
      {IDC_START_DAY, L"day"},
      {IDC_START_HOUR, L"hour"},
      {IDC_START_MINUTE, L"min"},
      {IDC_START_SECOND, L"sec"},
      {IDC_START_TICK, L"100 micron sec"},
      {IDC_START_NOW, L"Computer time"},
      {IDC_START_TEXT, nullptr}}},
    {"Colour",
     Tab::Color,
     {{IDC_COLOUR_TARGETS, L"Select:"},
      {IDC_COLOUR_RED, L"Red"},
      {IDC_COLOUR_GREEN, L"Green"},
      {IDC_COLOUR_BLUE, L"Blue"},
      {IDC_COLOUR_PICK, L"Pick up color"}}},
    {"Font",
     Tab::Font,
     {{IDC_FONT_FACES, L"Font:"},
      {IDC_FONT_UNDERLINE, L"Underline"},
      {IDC_FONT_ITALIC, L"Itaric"},
      {IDC_FONT_BOLD, L"Bold"},
      {IDC_FONT_SIZE, L"Size"},
      {IDC_FORMAT_12HOUR, L"12hour (AM/PM)"},
      {IDC_FORMAT_WEEKDAY, L"week"},
      {IDC_FORMAT_JAPANESE, L"Japanese"},
      {IDC_FORMAT_ZEROS, L"ADD 0"}}},
};

class ControlNamesTest : public SettingsPageTest {
 protected:
  ComApartment apartment_;
};

TEST_F(ControlNamesTest, EveryControlThatTakesTheFocusHasItsName) {
  ASSERT_TRUE(StartWith({}));
  HWND about = OpenDialog(Clock(), IDM_ABOUT);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(ClientObject(GetDlgItem(about, IDOK)).Name(), L"OK");
  PostMessageW(about, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitDialogClosed(Clock()));

  ASSERT_TRUE(Reopen(Tab::This));
  EXPECT_EQ(ClientObject(GetDlgItem(dialog_, IDOK)).Name(), L"OK");
  EXPECT_EQ(ClientObject(GetDlgItem(dialog_, IDCANCEL)).Name(), L"Cancel");
  // The strip is named by the page it shows, from the opening and after each click on a tab.
  EXPECT_EQ(StripName(), L"this");
  for (const PageNames& page : kPageNames) {
    ASSERT_TRUE(SelectTab(dialog_, page.tab)) << page.name;
    EXPECT_EQ(StripName(), kTabLabels[static_cast<std::size_t>(page.tab)]) << page.name;
    for (const NamedControl& named : page.controls) {
      HWND control = Item(named.id);
      ASSERT_NE(control, nullptr) << page.name << " control " << named.id;
      const std::wstring expected =
          named.name != nullptr ? named.name : WithoutPadding(ControlText(control));
      EXPECT_FALSE(expected.empty()) << page.name << " control " << named.id;
      EXPECT_EQ(ClientObject(control).Name(), expected) << page.name << " control " << named.id;
    }
    // And none is left out.
    for (HWND control = GetWindow(CurrentPage(dialog_), GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
      if (!TakesFocus(control)) continue;
      const int id = GetDlgCtrlID(control);
      const bool listed = std::any_of(page.controls.begin(), page.controls.end(),
                                      [&](const NamedControl& named) { return named.id == id; });
      EXPECT_TRUE(listed) << page.name << " control " << id << " named \""
                          << Narrow(ClientObject(control).Name().value_or(L"")) << "\"";
    }
  }
  ASSERT_TRUE(CloseWith(IDCANCEL));
}

// The name changes of client objects that the program tells, as a reader hooked to them hears
// them: the windows they came from, in order.
std::vector<HWND> NameChanges;

void CALLBACK HearNameChange(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                             DWORD, DWORD) {
  if (event == EVENT_OBJECT_NAMECHANGE && object == OBJID_CLIENT && child == CHILDID_SELF) {
    NameChanges.push_back(window);
  }
}

// A reader that follows the focused strip hears that its name changed with each switch.
TEST_F(ControlNamesTest, TheStripTellsAReaderOfEachSwitch) {
  ASSERT_TRUE(StartOnPage({}, Tab::This));
  HWND strip = GetDlgItem(dialog_, IDC_SETTING_TABS);
  NameChanges.clear();
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, HearNameChange,
                      GetProcessId(app_.Handle()), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  // The hook's calls arrive through this thread's messages.
  const auto heardFromStrip = [&] {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    return std::count(NameChanges.begin(), NameChanges.end(), strip);
  };
  ASSERT_TRUE(SelectTab(dialog_, Tab::Speed));
  EXPECT_TRUE(WaitUntil([&] { return heardFromStrip() == 1; }));
  SendKey(VK_TAB, {VK_CONTROL});
  EXPECT_TRUE(WaitUntil([&] { return heardFromStrip() == 2; }));
  EXPECT_EQ(StripName(), L"start");
  UnhookWinEvent(hook);
  ASSERT_TRUE(CloseWith(IDCANCEL));
}

}  // namespace
}  // namespace e2e
