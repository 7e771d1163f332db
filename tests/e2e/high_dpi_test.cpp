// At a system DPI above 96 the dialogs keep their look: each opens inside the screen, its
// controls inside it and apart from each other, its headlines at their sizes scaled to the
// DPI, their texts whole. Run in a session of its own (tools/wine-session.sh --dpi 144); at
// 96 DPI its cases skip themselves, and in that session a skip fails the run.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

#define SKIP_AT_96_DPI() \
  if (SystemDpi() == 96) GTEST_SKIP() << "needs wine-session.sh --dpi N, N other than 96"

// A headline in one of the program's fonts: the dialog's face, bold, and a height in pixels at
// 96 DPI (positive a cell height, negative a character height).
struct Headline {
  int control;
  int height96;
  bool italic;
};

std::wstring WithoutPrefix(std::wstring text) {
  text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
  return text;
}

class ScreenFont {
 public:
  ScreenFont(int height, bool italic)
      : font_(CreateFontW(height, 0, 0, 0, FW_BOLD, italic, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                          L"Arial")) {}
  ScreenFont(const ScreenFont&) = delete;
  ScreenFont& operator=(const ScreenFont&) = delete;
  ~ScreenFont() { DeleteObject(font_); }
  HFONT Get() const { return font_; }

 private:
  HFONT font_;
};

// The size of the ink of `text` drawn by DrawText with `format` into a box of the given size,
// in the headline's font at the system DPI.
SIZE InkOfText(const Headline& headline, const std::wstring& text, SIZE box, UINT format) {
  const ScreenFont font(MulDiv(headline.height96, SystemDpi(), 96), headline.italic);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, box.cx, box.cy);
  HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  HGDIOBJ previousFont = SelectObject(dc, font.Get());
  RECT all{0, 0, box.cx, box.cy};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextW(dc, text.c_str(), -1, &all, format);
  RECT ink{box.cx, box.cy, 0, 0};
  for (int y = 0; y < box.cy; ++y) {
    for (int x = 0; x < box.cx; ++x) {
      if (GetPixel(dc, x, y) == RGB(255, 255, 255)) continue;
      ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
             std::max<LONG>(ink.right, x + 1), std::max<LONG>(ink.bottom, y + 1)};
    }
  }
  SelectObject(dc, previousFont);
  SelectObject(dc, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return {std::max<LONG>(ink.right - ink.left, 0), std::max<LONG>(ink.bottom - ink.top, 0)};
}

// The screen's ink of `colour` in a control differs from what its font draws by no more than
// the edges that smoothing may take off.
constexpr int kInkTolerance = 2;

bool CloseTo(SIZE shown, SIZE expected) {
  return std::abs(shown.cx - expected.cx) <= kInkTolerance &&
         std::abs(shown.cy - expected.cy) <= kInkTolerance;
}

// A text control that draws its headline straight on the skin, in `colour`: the ink on screen
// has the size that the scaled font gives, so the text is neither drawn in the 96-DPI size nor
// cut off.
void ExpectHeadlineInk(HWND control, const Headline& headline, COLORREF colour, UINT format) {
  ASSERT_NE(control, nullptr) << headline.control;
  RECT client{};
  GetClientRect(control, &client);
  const SIZE expected =
      InkOfText(headline, ControlText(control), {client.right, client.bottom}, format);
  ASSERT_GT(expected.cy, 0) << headline.control;
  SIZE shown{};
  const bool drawn = WaitUntil([&] {
    const RECT ink = CaptureClient(control).Bounds(colour);
    shown = {ink.right - ink.left, ink.bottom - ink.top};
    return CloseTo(shown, expected);
  });
  EXPECT_TRUE(drawn) << "control " << headline.control << ": ink " << shown.cx << " x " << shown.cy
                     << ", its font draws " << expected.cx << " x " << expected.cy;
}

// A button or group box: its caption in the scaled font fits its width.
void ExpectCaptionFits(HWND control, const Headline& headline) {
  ASSERT_NE(control, nullptr) << headline.control;
  RECT client{};
  GetClientRect(control, &client);
  const std::wstring caption = WithoutPrefix(ControlText(control));
  const SIZE ink = InkOfText(headline, caption, {2 * client.right, 2 * client.bottom},
                             DT_SINGLELINE | DT_NOPREFIX);
  // A button's face and a group box's frame take a few pixels of each side.
  constexpr int kFrame = 4;
  EXPECT_LE(ink.cx, client.right - 2 * kFrame)
      << "control " << headline.control << " \"" << testing::PrintToString(caption) << "\"";
}

bool Holds(HWND control) {
  std::wstring kind(16, L'\0');
  kind.resize(static_cast<size_t>(GetClassNameW(control, kind.data(), 16)));
  const DWORD style = Style(control);
  return (_wcsicmp(kind.c_str(), L"Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX) ||
         (_wcsicmp(kind.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ETCHEDFRAME);
}

// Dialog units are rounded to whole pixels, each edge of a control on its own: a control that
// ends where its dialog ends, or where the next one starts, may reach a pixel beyond.
constexpr int kRounding = 1;

// Every visible child of `parent` lies within its client area, and none of them overlaps
// another, apart from the group boxes and frames drawn around some of them.
void ExpectLaidOut(HWND parent) {
  RECT client{};
  GetClientRect(parent, &client);
  MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
  InflateRect(&client, kRounding, kRounding);
  std::vector<std::pair<int, RECT>> apart;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    const RECT rect = WindowRect(child);
    const int id = GetDlgCtrlID(child);
    EXPECT_TRUE(rect.left >= client.left && rect.top >= client.top && rect.right <= client.right &&
                rect.bottom <= client.bottom)
        << "control " << id << " at " << rect.left << ", " << rect.top << " - " << rect.right
        << ", " << rect.bottom << " leaves its dialog's client area " << client.left << ", "
        << client.top << " - " << client.right << ", " << client.bottom;
    RECT inner = rect;
    InflateRect(&inner, -kRounding, -kRounding);
    if (!Holds(child)) apart.emplace_back(id, inner);
  }
  for (size_t a = 0; a < apart.size(); ++a) {
    for (size_t b = a + 1; b < apart.size(); ++b) {
      RECT both{};
      EXPECT_FALSE(IntersectRect(&both, &apart[a].second, &apart[b].second))
          << "controls " << apart[a].first << " and " << apart[b].first << " overlap";
    }
  }
}

void ExpectInsideTheScreen(HWND dialog) {
  const RECT rect = WindowRect(dialog);
  EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= GetSystemMetrics(SM_CXSCREEN) &&
              rect.bottom <= GetSystemMetrics(SM_CYSCREEN))
      << rect.left << ", " << rect.top << " - " << rect.right << ", " << rect.bottom;
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr UINT kLeftText = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
constexpr UINT kCentredText = DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS;
constexpr UINT kFieldText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

using HighDpiTest = ZelvaneTest;

TEST_F(HighDpiTest, AboutBoxDrawsItsTitleAndIconAtTheDpi) {
  SKIP_AT_96_DPI();
  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  HWND about = OpenDialog(clock, IDM_ABOUT);
  ASSERT_NE(about, nullptr);
  ExpectInsideTheScreen(about);
  ExpectLaidOut(about);
  // Bold italic, characters 23 pixels high at 96 DPI.
  ExpectHeadlineInk(GetDlgItem(about, IDC_ABOUT_VERSION), {IDC_ABOUT_VERSION, -23, true}, kWhite,
                    kLeftText);
  ExpectCaptionFits(GetDlgItem(about, IDOK), {IDOK, -23, true});
  // The program icon at the system's icon size.
  for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((Style(child) & SS_TYPEMASK) != SS_ICON) continue;
    RECT client{};
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(client.bottom, GetSystemMetrics(SM_CYICON));
  }
}

// The ink of one colour in the program's icon `name` drawn at `size` pixels on white.
RECT IconInk(const wchar_t* name, int size, COLORREF colour) {
  HMODULE module = LoadLibraryExW(ZelvaneProcess::ExePath().c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {};
  auto icon = static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, size, size, 0));
  FreeLibrary(module);
  if (icon == nullptr) return {};
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  const RECT all{0, 0, size, size};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  RECT ink{size, size, 0, 0};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (GetPixel(dc, x, y) != colour) continue;
      ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
             std::max<LONG>(ink.right, x + 1), std::max<LONG>(ink.bottom, y + 1)};
    }
  }
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  DestroyIcon(icon);
  return ink;
}

// The tab icons at the system's small-icon size: the magenta letter of the font tab's icon is
// as large on screen as in that icon drawn at that size.
TEST_F(HighDpiTest, TabIconsShowAtTheSystemsSmallIconSize) {
  SKIP_AT_96_DPI();
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  const RECT letter = IconInk(L"xfont", GetSystemMetrics(SM_CXSMICON), kMagenta);
  ASSERT_GT(letter.bottom - letter.top, 0) << "the icon draws no magenta";
  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  HWND settings = OpenDialog(clock, IDM_SETTINGS);
  ASSERT_NE(settings, nullptr);
  ParkPointer();
  RECT shown{};
  EXPECT_TRUE(WaitUntil([&] {
    shown = CaptureScreen(TabRect(settings, Tab::Font)).Bounds(kMagenta);
    return shown.right - shown.left == letter.right - letter.left &&
           shown.bottom - shown.top == letter.bottom - letter.top;
  })) << "shown "
      << shown.right - shown.left << " x " << shown.bottom - shown.top << ", drawn "
      << letter.right - letter.left << " x " << letter.bottom - letter.top;
}

struct PageCase {
  const char* name;
  Tab tab;
  // Drawn on the skin, measured on screen: control, its colour and DrawText's format.
  std::vector<std::pair<Headline, std::pair<COLORREF, UINT>>> inked;
  // Buttons and group boxes: their captions fit.
  std::vector<Headline> captions;
};

void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.name;
}

class HighDpiPageTest : public ZelvaneTest, public testing::WithParamInterface<PageCase> {};

// The page headlines are bold, 18 pixels high at 96 DPI, some of them italic.
TEST_P(HighDpiPageTest, PageShowsItsHeadlinesWholeAtTheDpi) {
  SKIP_AT_96_DPI();
  const PageCase& c = GetParam();
  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  HWND settings = OpenSettingsPage(clock, c.tab);
  ASSERT_NE(settings, nullptr);
  ParkPointer();
  ExpectInsideTheScreen(settings);
  ExpectLaidOut(settings);
  HWND page = CurrentPage(settings);
  ASSERT_NE(page, nullptr);
  ExpectLaidOut(page);
  for (const auto& [headline, look] : c.inked) {
    ExpectHeadlineInk(GetDlgItem(page, headline.control), headline, look.first, look.second);
  }
  for (const Headline& headline : c.captions) {
    ExpectCaptionFits(GetDlgItem(page, headline.control), headline);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HighDpiPageTest,
    testing::Values(
        PageCase{"Base",
                 Tab::This,
                 {},
                 {{IDC_BASE_EARTH, 18, true},
                  {IDC_BASE_SPACESHIP, 18, true},
                  {IDC_BASE_GROUP, 18, true}}},
        PageCase{"Speed",
                 Tab::Speed,
                 {{{IDC_SPEED_RATE, 18, true}, {kWhite, kFieldText}}},
                 {{IDC_SPEED_GROUP, 18, true}}},
        PageCase{"StartTime",
                 Tab::Start,
                 {{{IDC_START_TEXT, 18, false}, {kWhite, kFieldText}}},
                 {{IDC_START_DATE_GROUP, 18, false},
                  {IDC_START_TIME_GROUP, 18, false},
                  {IDC_START_NOW, 18, false}}},
        PageCase{"Colour",
                 Tab::Color,
                 {{{IDC_COLOUR_SELECT, 18, false}, {kWhite, kLeftText}},
                  {{IDC_COLOUR_RED_CAPTION, 18, false}, {RGB(255, 0, 0), kCentredText}},
                  {{IDC_COLOUR_GREEN_CAPTION, 18, false}, {RGB(0, 255, 0), kCentredText}},
                  {{IDC_COLOUR_BLUE_CAPTION, 18, false}, {RGB(0, 0, 255), kCentredText}}},
                 {{IDC_COLOUR_PICK, 18, false}}},
        PageCase{"Font", Tab::Font, {{{IDC_FONT_LABEL, 18, false}, {kWhite, kLeftText}}}, {}}),
    [](const testing::TestParamInfo<PageCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace e2e
