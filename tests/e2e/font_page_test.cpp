// The font and format page as a user works it: the list of faces, the style check boxes, the
// size arrows and the formats, each change seen on the clock face and in the store.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/page_fixture.h"

namespace e2e {
namespace {

constexpr COLORREF kBack = 0x00402010;
constexpr COLORREF kText0 = 0x0030C0F0;
constexpr COLORREF kText1 = 0x00F060A0;
// Label 1 of a clock on the spaceship, in English; it does not change while the clock runs.
const std::wstring kLabel1 = L"Spaceship - (this computer)";

// The families as the platform reports them to this process, which shares the program's prefix.
struct Family {
  std::wstring name;
  DWORD type;
  BYTE charSet;
};

int CALLBACK CollectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM list) {
  reinterpret_cast<std::vector<Family>*>(list)->push_back(
      {font->lfFaceName, type, font->lfCharSet});
  return 1;
}

std::vector<Family> InstalledFamilies() {
  std::vector<Family> families;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesW(screen, nullptr, CollectFamily, reinterpret_cast<LPARAM>(&families));
  ReleaseDC(nullptr, screen);
  return families;
}

bool CaseLess(const std::wstring& a, const std::wstring& b) {
  return lstrcmpiW(a.c_str(), b.c_str()) < 0;
}

class FontPageTest : public SettingsPageTest {
 protected:
  // A large clock with a small font size, so that one size step moves the text by a pixel
  // and label 1 fits the window in every face.
  static StoredSettings LargeClock(std::map<std::wstring, DWORD> more = {},
                                   std::optional<std::wstring> face = L"Liberation Sans") {
    std::map<std::wstring, DWORD> numbers = {
        {L"XPosi", 10},        {L"YPosi", 10},          {L"XSize", 700},         {L"YSize", 300},
        {L"BackColor", kBack}, {L"FontColor0", kText0}, {L"FontColor1", kText1}, {L"Italic", 0},
        {L"Bold", 0},          {L"Underline", 0},       {L"FontSize", 4},        {L"BASE", 1},
        {L"Language", 0},      {L"TimeFormat", 3}};
    for (const auto& [name, value] : more) numbers[name] = value;
    StoredSettings settings = WithNumbers(numbers);
    settings.fontName = face;
    return settings;
  }

  HWND Combo() const { return Item(IDC_FONT_FACES); }

  std::wstring SelectedFace() const {
    return ComboEntryText(Combo(), static_cast<int>(SendMessageW(Combo(), CB_GETCURSEL, 0, 0)));
  }

  std::vector<std::wstring> ListedFaces() const {
    std::vector<std::wstring> faces;
    const auto count = static_cast<int>(SendMessageW(Combo(), CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) faces.push_back(ComboEntryText(Combo(), index));
    return faces;
  }

  // Opens the list, brings the face into view and clicks it.
  void ChooseFace(const std::wstring& face) {
    const std::vector<std::wstring> faces = ListedFaces();
    const auto found = std::find(faces.begin(), faces.end(), face);
    ASSERT_NE(found, faces.end()) << "no face " << testing::PrintToString(face);
    const int index = static_cast<int>(found - faces.begin());
    ClickAt(CentreOf(Combo()));
    HWND list = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (list = DroppedList()) != nullptr; }));
    RECT client{};
    GetClientRect(list, &client);
    const auto itemHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    if (index < top || index >= top + client.bottom / std::max(itemHeight, 1)) {
      SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);  // a turn of the wheel
    }
    ClickAt(ListEntryPoint(list, index));
    ASSERT_TRUE(WaitUntil([&] { return SelectedFace() == face && DroppedList() == nullptr; }));
  }

  void ClickSizeArrow(bool up) {
    const VerticalBarParts parts = BarParts(Item(IDC_FONT_SIZE), 0, 2);
    ClickAt(Middle(up ? parts.upArrow : parts.downArrow));
  }

  // Label 1 as the clock shows it: the pixels of its rows, and where its text ends.
  struct DrawnLabel {
    uint64_t hash = 0;
    int right = 0;
    bool underlined = false;
  };
  DrawnLabel Label1(int fontSize) const {
    const Capture shot = CaptureClient(Clock());
    const FaceLayout face = ExpectedFaceLayout(Clock(), fontSize, 1);
    const int top = face.height / 2 - 2 * face.textHeight;
    const int bottom = face.height / 2 - face.textHeight;
    DrawnLabel label;
    label.hash = shot.RowsHash(top, bottom);
    const RECT drawn = shot.Bounds(kText0, {0, top, shot.Width(), bottom});
    label.right = drawn.right;
    // An underline is one unbroken run of the text colour under most of the label.
    for (int y = top; y < bottom && !label.underlined; ++y) {
      int run = 0;
      for (int x = drawn.left; x < drawn.right; ++x) {
        run = shot.At(x, y) == kText0 ? run + 1 : 0;
        if (run * 10 > (drawn.right - drawn.left) * 8) label.underlined = true;
      }
    }
    return label;
  }

  // Label 1 once it is drawn and stays as it is: the page's opening repaints the clock with an
  // erase (the face list's focus counts as a change), so an early look may catch it blank.
  // nullopt when it does not settle before the deadline.
  std::optional<DrawnLabel> SettledLabel1(int fontSize) const {
    DrawnLabel last = Label1(fontSize);
    const bool settled = WaitUntil([&] {
      Sleep(100);
      const DrawnLabel now = Label1(fontSize);
      const bool same = now.right > 0 && now.hash == last.hash;
      last = now;
      return same;
    });
    if (!settled) return std::nullopt;
    return last;
  }
};

TEST_F(FontPageTest, TheListHoldsEachTrueTypeFaceOfTheThreeCharacterSetsOnce) {
  // What the program should list, from the families the prefix reports.
  std::vector<std::wstring> expected;
  bool reportsTwice = false, reportsVertical = false, reportsRaster = false,
       reportsOtherSet = false;
  std::set<std::wstring> seen;
  for (const Family& family : InstalledFamilies()) {
    const bool trueType = (family.type & TRUETYPE_FONTTYPE) != 0;
    const bool listedSet = family.charSet == ANSI_CHARSET || family.charSet == SHIFTJIS_CHARSET ||
                           family.charSet == OEM_CHARSET;
    reportsRaster |= !trueType;
    reportsOtherSet |= trueType && !listedSet;
    if (!trueType || !listedSet) continue;
    if (family.name.starts_with(L"@")) {
      reportsVertical = true;
      continue;
    }
    std::wstring folded = family.name;
    CharLowerW(folded.data());
    if (!seen.insert(folded).second) {
      reportsTwice = true;
      continue;
    }
    expected.push_back(family.name);
  }
  std::sort(expected.begin(), expected.end(), CaseLess);
  // The prefix has what the filter is for.
  EXPECT_TRUE(reportsTwice && reportsVertical && reportsRaster && reportsOtherSet);

  ASSERT_TRUE(StartOnPage(LargeClock(), Tab::Font));
  const std::vector<std::wstring> listed = ListedFaces();
  EXPECT_EQ(listed, expected);
  for (const std::wstring& face : listed) EXPECT_FALSE(face.starts_with(L"@")) << face;
  EXPECT_EQ(SelectedFace(), L"Liberation Sans");
}

// Each change redraws label 1 at once in the new font, whose drawn width this process can
// measure; undoing every change in the page brings back the very pixels of the start.
enum class Change { Face, Bold, Italic, Underline, SizeUp, SizeDown };
struct FontState {
  const wchar_t* face;
  bool bold, italic, underline;
  int size;
};
struct ChangeStep {
  Change change;
  FontState after;
};

const ChangeStep kChanges[] = {
    {Change::Face, {L"Liberation Mono", false, false, false, 4}},
    {Change::Bold, {L"Liberation Mono", true, false, false, 4}},
    {Change::Italic, {L"Liberation Mono", true, true, false, 4}},
    {Change::Underline, {L"Liberation Mono", true, true, true, 4}},
    {Change::SizeUp, {L"Liberation Mono", true, true, true, 5}},
    {Change::SizeUp, {L"Liberation Mono", true, true, true, 6}},
    {Change::Face, {L"Liberation Serif", true, true, true, 6}},
    // Back to the start, one control at a time.
    {Change::Bold, {L"Liberation Serif", false, true, true, 6}},
    {Change::Italic, {L"Liberation Serif", false, false, true, 6}},
    {Change::Underline, {L"Liberation Serif", false, false, false, 6}},
    {Change::SizeDown, {L"Liberation Serif", false, false, false, 5}},
    {Change::SizeDown, {L"Liberation Serif", false, false, false, 4}},
    {Change::Face, {L"Liberation Sans", false, false, false, 4}},
};

TEST_F(FontPageTest, FaceStylesAndSizeChangeTheClockFaceAtOnce) {
  ASSERT_TRUE(StartOnPage(LargeClock(), Tab::Font));
  ASSERT_TRUE(WaitPainted(Clock(), kText0, kText1));
  const std::optional<DrawnLabel> start = SettledLabel1(4);
  ASSERT_TRUE(start.has_value()) << "label 1 settles";
  for (const ChangeStep& step : kChanges) {
    const FontState& font = step.after;
    SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(font.face)) << " bold "
                                    << font.bold << " italic " << font.italic << " underline "
                                    << font.underline << " size " << font.size);
    const DrawnLabel before = Label1(font.size);
    switch (step.change) {
      case Change::Face:
        ChooseFace(font.face);
        break;
      case Change::Bold:
        Click(IDC_FONT_BOLD);
        break;
      case Change::Italic:
        Click(IDC_FONT_ITALIC);
        break;
      case Change::Underline:
        Click(IDC_FONT_UNDERLINE);
        break;
      case Change::SizeUp:
      case Change::SizeDown:
        ClickSizeArrow(step.change == Change::SizeUp);
        break;
    }
    const int f = ExpectedFaceLayout(Clock(), font.size, 1).textHeight;
    // The underline runs on under the two spaces that end the label.
    const int right = 5 + TextWidth(font.face, f, font.bold, font.italic,
                                    font.underline ? kLabel1 + L"  " : kLabel1);
    const auto matches = [&](const DrawnLabel& label) {
      return label.hash != before.hash && label.right >= right - f / 6 &&
             label.right <= right + f / 6 && label.underlined == font.underline;
    };
    DrawnLabel drawn;
    EXPECT_TRUE(WaitUntil([&] { return matches(drawn = Label1(font.size)); }))
        << "label ends at " << drawn.right << ", expected " << right << "; underlined "
        << drawn.underlined;
  }
  EXPECT_TRUE(WaitUntil([&] { return Label1(4).hash == start->hash; }));
  EXPECT_EQ(SendMessageW(Item(IDC_FONT_SIZE), SBM_GETPOS, 0, 0), 1) << "the thumb stays put";
}

TEST_F(FontPageTest, TheSettingsOfTheChangesReachTheStoreWithOk) {
  ASSERT_TRUE(StartOnPage(LargeClock(), Tab::Font));
  ChooseFace(L"Liberation Serif");
  Click(IDC_FONT_BOLD);
  Click(IDC_FONT_UNDERLINE);
  ClickSizeArrow(false);
  ASSERT_TRUE(WaitUntil([&] { return CheckState(Item(IDC_FONT_UNDERLINE)) == BST_CHECKED; }));
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Text(L"FontName"), L"Liberation Serif");
  EXPECT_EQ(store::Dword(L"Bold"), 1u);
  EXPECT_EQ(store::Dword(L"Underline"), 1u);
  EXPECT_EQ(store::Dword(L"Italic"), 0u);
  EXPECT_EQ(store::Dword(L"FontSize"), 3u);
}

TEST_F(FontPageTest, LeadingZerosThenTwelveHourTogglesOneBitEach) {
  ASSERT_TRUE(StartOnPage(LargeClock({{L"TimeFormat", 3}}), Tab::Font));
  EXPECT_EQ(CheckState(Item(IDC_FORMAT_12HOUR)), BST_CHECKED);
  EXPECT_EQ(CheckState(Item(IDC_FORMAT_WEEKDAY)), BST_CHECKED);
  EXPECT_EQ(CheckState(Item(IDC_FORMAT_ZEROS)), BST_UNCHECKED);
  Click(IDC_FORMAT_ZEROS);
  ASSERT_TRUE(WaitUntil([&] { return CheckState(Item(IDC_FORMAT_ZEROS)) == BST_CHECKED; }));
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Dword(L"TimeFormat"), 7u);

  ASSERT_TRUE(Reopen(Tab::Font));
  EXPECT_EQ(CheckState(Item(IDC_FORMAT_ZEROS)), BST_CHECKED);
  Click(IDC_FORMAT_12HOUR);
  ASSERT_TRUE(WaitUntil([&] { return CheckState(Item(IDC_FORMAT_12HOUR)) == BST_UNCHECKED; }));
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Dword(L"TimeFormat"), 6u);
}

TEST_F(FontPageTest, JapaneseTwiceBringsBackTheFace) {
  ASSERT_TRUE(StartOnPage(LargeClock(), Tab::Font));
  ASSERT_TRUE(WaitPainted(Clock(), kText0, kText1));
  const std::optional<DrawnLabel> settled = SettledLabel1(4);
  ASSERT_TRUE(settled.has_value()) << "label 1 settles";
  const uint64_t english = settled->hash;
  Click(IDC_FORMAT_JAPANESE);
  // The repaint erases first: a blank label is not yet the Japanese one.
  EXPECT_TRUE(WaitUntil([&] {
    const DrawnLabel label = Label1(4);
    return label.right > 0 && label.hash != english;
  })) << "the Japanese label";
  EXPECT_EQ(CheckState(Item(IDC_FORMAT_JAPANESE)), BST_CHECKED);
  Click(IDC_FORMAT_JAPANESE);
  EXPECT_TRUE(WaitUntil([&] { return Label1(4).hash == english; }));
  EXPECT_EQ(CheckState(Item(IDC_FORMAT_JAPANESE)), BST_UNCHECKED);
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Dword(L"Language"), 0u);
}

// The lookup ignores letter case, the name keeps its letters until the combo box notifies,
// and then it takes the list's. Here the combo box is notified as soon as the page shows: the
// page gives it the focus as its first tab stop.
TEST_F(FontPageTest, AStoredNameInOtherLettersSelectsItsFace) {
  ASSERT_TRUE(StartOnPage(LargeClock({}, L"liberation MONO"), Tab::This));
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Text(L"FontName"), L"liberation MONO") << "nothing else rewrites the name";
  const int f = ExpectedFaceLayout(Clock(), 4, 1).textHeight;
  const int monoRight = 5 + TextWidth(L"Liberation Mono", f, false, false, kLabel1);
  // OK repaints the clock with an erase; the label shows once that repaint is through.
  int drawnRight = 0;
  EXPECT_TRUE(WaitUntil([&] {
    drawnRight = Label1(4).right;
    return std::abs(drawnRight - monoRight) <= f / 6;
  })) << "the clock draws the face: label ends at "
      << drawnRight << ", not near " << monoRight;

  ASSERT_TRUE(Reopen(Tab::Font));
  EXPECT_EQ(SelectedFace(), L"Liberation Mono");
  ASSERT_TRUE(CloseWith(IDOK));
  EXPECT_EQ(store::Text(L"FontName"), L"Liberation Mono");
}

// Stored values that no page would write: the page opens with what the load rules and the
// clock make of them, and steps from there.
struct StoredCase {
  const char* name;
  std::map<std::wstring, DWORD> numbers;
  std::optional<std::wstring> face;
  std::map<int, LRESULT> checks;  // check box states at opening
  std::optional<int> click;       // a check box clicked, or the size bar's arrow
  bool sizeUp = true;
  std::map<std::wstring, DWORD> stored;               // after OK
  std::optional<int> storedFaceEntry = std::nullopt;  // FontName is this entry's name
};

void PrintTo(const StoredCase& c, std::ostream* os) {
  *os << c.name;
}

class FontStoredValuesTest : public FontPageTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(FontStoredValuesTest, ThePageOpensAndStepsFromWhatTheClockUses) {
  const StoredCase& c = GetParam();
  ASSERT_TRUE(StartOnPage(LargeClock(c.numbers, c.face), Tab::Font));
  for (const auto& [id, state] : c.checks) EXPECT_EQ(CheckState(Item(id)), state) << id;
  if (c.storedFaceEntry) {
    EXPECT_EQ(SendMessageW(Combo(), CB_GETCURSEL, 0, 0), *c.storedFaceEntry);
  }
  const std::wstring entry =
      c.storedFaceEntry ? ComboEntryText(Combo(), *c.storedFaceEntry) : std::wstring();
  if (c.click == IDC_FONT_SIZE) {
    ClickSizeArrow(c.sizeUp);
  } else if (c.click) {
    const LRESULT before = CheckState(Item(*c.click));
    Click(*c.click);
    ASSERT_TRUE(WaitUntil([&] { return CheckState(Item(*c.click)) != before; }));
  }
  ASSERT_TRUE(CloseWith(IDOK));
  for (const auto& [name, value] : c.stored) EXPECT_EQ(store::Dword(name.c_str()), value) << name;
  if (c.storedFaceEntry) {
    EXPECT_EQ(store::Text(L"FontName"), entry);
  }
}

constexpr DWORD kMinusFive = static_cast<DWORD>(-5);

INSTANTIATE_TEST_SUITE_P(
    OutsideInput, FontStoredValuesTest,
    testing::Values(
        // Stepped as the unsigned 16-bit number 65531: up is capped at 32, down gives 65530.
        StoredCase{"NegativeSizeUp",
                   {{L"FontSize", kMinusFive}},
                   L"Liberation Sans",
                   {},
                   IDC_FONT_SIZE,
                   true,
                   {{L"FontSize", 32}}},
        StoredCase{"NegativeSizeDown",
                   {{L"FontSize", kMinusFive}},
                   L"Liberation Sans",
                   {},
                   IDC_FONT_SIZE,
                   false,
                   {{L"FontSize", 65530}}},
        StoredCase{"LargestSizeUp",
                   {{L"FontSize", 32}},
                   L"Liberation Sans",
                   {},
                   IDC_FONT_SIZE,
                   true,
                   {{L"FontSize", 32}}},
        StoredCase{"SmallestSizeDown",
                   {{L"FontSize", 0}},
                   L"Liberation Sans",
                   {},
                   IDC_FONT_SIZE,
                   false,
                   {{L"FontSize", 0}}},
        // 40 loads as 7.
        StoredCase{"SizeAboveTheRange",
                   {{L"FontSize", 40}},
                   L"Liberation Sans",
                   {},
                   IDC_FONT_SIZE,
                   true,
                   {{L"FontSize", 8}}},
        StoredCase{"TimeFormatWithHighBits",
                   {{L"TimeFormat", 0xFFFFFFFB}},
                   L"Liberation Sans",
                   {{IDC_FORMAT_12HOUR, BST_CHECKED},
                    {IDC_FORMAT_WEEKDAY, BST_CHECKED},
                    {IDC_FORMAT_ZEROS, BST_UNCHECKED}},
                   IDC_FORMAT_ZEROS,
                   true,
                   {{L"TimeFormat", 7}}},
        StoredCase{"LanguageTwo",
                   {{L"Language", 2}},
                   L"Liberation Sans",
                   {{IDC_FORMAT_JAPANESE, BST_UNCHECKED}},
                   IDC_FORMAT_JAPANESE,
                   true,
                   {{L"Language", 1}}},
        StoredCase{"LanguageAllBits",
                   {{L"Language", 0xFFFFFFFF}},
                   L"Liberation Sans",
                   {{IDC_FORMAT_JAPANESE, BST_CHECKED}},
                   IDC_FORMAT_JAPANESE,
                   true,
                   {{L"Language", 0}}},
        StoredCase{"FlagsWithHighBits",
                   {{L"Italic", 2}, {L"Bold", 3}, {L"Underline", 0xFFFFFFFF}},
                   L"Liberation Sans",
                   {{IDC_FONT_ITALIC, BST_UNCHECKED},
                    {IDC_FONT_BOLD, BST_CHECKED},
                    {IDC_FONT_UNDERLINE, BST_CHECKED}},
                   IDC_FONT_BOLD,
                   true,
                   {{L"Bold", 0}, {L"Italic", 0}, {L"Underline", 1}}},
        // A face that is not installed shows entry 0, whose name the notification copies.
        StoredCase{"FaceNotInstalled", {}, L"No Such Face", {}, std::nullopt, true, {}, 0},
        StoredCase{"EmptyFaceName", {}, L"", {}, std::nullopt, true, {}, 0}),
    [](const testing::TestParamInfo<StoredCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace e2e
