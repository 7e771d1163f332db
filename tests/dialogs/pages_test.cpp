// The colour and font pages in this process, from the program's own templates: what the list
// of faces lets in, which fonts the pages make and that they release every one of them, and
// messages that no user can send.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "clock/clock_window.h"
#include "dialogs/font_page.h"
#include "dialogs/setting_pages.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"

namespace {

std::string ComboEntry(HWND combo, int index) {
  char text[64] = {};
  SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return text;
}

std::vector<std::string> ComboEntries(HWND combo) {
  std::vector<std::string> entries;
  const auto count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) entries.push_back(ComboEntry(combo, index));
  return entries;
}

LOGFONTA FaceOf(HWND control) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

// A parent for the pages, and a window of a class of its own that stands in for the clock
// window, whose class background the colour page replaces.
class PageTest : public testing::Test {
 protected:
  void SetUp() override {
    ModuleInstance = GetModuleHandleA(nullptr);
    Settings = ClockSettings{};
    WNDCLASSA clockClass{};
    clockClass.lpfnWndProc = DefWindowProcA;
    clockClass.hInstance = ModuleInstance;
    clockClass.lpszClassName = "ZelvanePageTestClock";
    RegisterClassA(&clockClass);
    MainWindow = CreateWindowExA(0, clockClass.lpszClassName, "", WS_POPUP, 0, 0, 100, 50, nullptr,
                                 nullptr, ModuleInstance, nullptr);
    parent_ = CreateWindowExA(0, "#32770", "", WS_POPUP, 0, 0, 420, 200, nullptr, nullptr,
                              ModuleInstance, nullptr);
    ASSERT_NE(MainWindow, nullptr);
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override {
    if (page_ != nullptr && IsWindow(page_)) DestroyWindow(page_);
    DestroyWindow(parent_);
    DestroyWindow(MainWindow);
    MainWindow = nullptr;
  }

  HWND Open(const char* name, DLGPROC procedure) {
    page_ = CreateDialogParamA(ModuleInstance, name, parent_, procedure, 0);
    return page_;
  }

  HWND parent_ = nullptr;
  HWND page_ = nullptr;
};

class FaceListTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    combo_ = CreateWindowExA(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, 0, 0, 100,
                             100, parent_, nullptr, ModuleInstance, nullptr);
  }
  void Report(const char* face, DWORD type, BYTE charSet) {
    LOGFONTA font{};
    std::memcpy(font.lfFaceName, face, std::min(std::strlen(face), sizeof font.lfFaceName));
    font.lfCharSet = charSet;
    TEXTMETRICA metrics{};
    EXPECT_EQ(EnumFontProc(&font, &metrics, type, reinterpret_cast<LPARAM>(combo_)), 1)
        << "the enumeration always runs to its end";
  }
  HWND combo_ = nullptr;
};

TEST_F(FaceListTest, EachScalableFaceOfTheThreeCharacterSetsIsListedOnceInAnyLetterCase) {
  Report("Liberation Sans", TRUETYPE_FONTTYPE, ANSI_CHARSET);
  Report("Liberation Sans", TRUETYPE_FONTTYPE, EASTEUROPE_CHARSET);
  Report("LIBERATION SANS", TRUETYPE_FONTTYPE, ANSI_CHARSET);
  Report("IPAGothic", TRUETYPE_FONTTYPE, SHIFTJIS_CHARSET);
  Report("@IPAGothic", TRUETYPE_FONTTYPE, SHIFTJIS_CHARSET);
  Report("Terminal TT", TRUETYPE_FONTTYPE, OEM_CHARSET);
  Report("Fixedsys", RASTER_FONTTYPE, ANSI_CHARSET);
  Report("Wingdings", TRUETYPE_FONTTYPE, SYMBOL_CHARSET);
  Report("Arial Cyr", TRUETYPE_FONTTYPE, RUSSIAN_CHARSET);
  Report("arial", TRUETYPE_FONTTYPE, ANSI_CHARSET);
  Report("Arial", TRUETYPE_FONTTYPE, ANSI_CHARSET);
  // A face field filled to its end without a terminating zero is no name the list can hold.
  Report("ThirtyTwoCharactersFillTheField!", TRUETYPE_FONTTYPE, ANSI_CHARSET);
  EXPECT_EQ(ComboEntries(combo_),
            (std::vector<std::string>{"arial", "IPAGothic", "Liberation Sans", "Terminal TT"}));
}

TEST_F(PageTest, FontPageFontsShowEachStyleAndAreAllReleased) {
  ASSERT_NE(Open("FontDlg", FontDlgProc), nullptr);
  const HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
  LOGFONTA stockFace{};
  GetObjectA(stock, sizeof stockFace, &stockFace);
  struct Made {
    int control;
    LONG height;  // 0: the template's
    LONG weight;
    BYTE italic, underline;
  };
  const Made made[] = {{IDC_FONT_LABEL, 18, FW_BOLD, 0, 0},
                       {IDC_FONT_BOLD, 0, FW_BOLD, 0, 0},
                       {IDC_FONT_ITALIC, 0, FW_NORMAL, 1, 0},
                       {IDC_FONT_UNDERLINE, 0, FW_NORMAL, 0, 1},
                       {IDC_FONT_FACES, 14, FW_NORMAL, 0, 0}};
  const LOGFONTA pageFont = FaceOf(page_);
  std::vector<HGDIOBJ> fonts;
  for (const Made& m : made) {
    SCOPED_TRACE(m.control);
    HWND control = GetDlgItem(page_, m.control);
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font, stock);
    fonts.push_back(font);
    const LOGFONTA described = FaceOf(control);
    EXPECT_EQ(described.lfHeight, m.height != 0 ? m.height : pageFont.lfHeight);
    EXPECT_EQ(described.lfWeight, m.weight);
    EXPECT_EQ(described.lfItalic, m.italic);
    EXPECT_EQ(described.lfUnderline, m.underline);
    EXPECT_EQ(described.lfCharSet, DEFAULT_CHARSET);
    // The face list takes the platform's GUI face, the rest the template's.
    EXPECT_STREQ(described.lfFaceName,
                 m.control == IDC_FONT_FACES ? stockFace.lfFaceName : pageFont.lfFaceName);
  }
  DestroyWindow(page_);
  for (HGDIOBJ font : fonts) EXPECT_EQ(GetObjectType(font), 0u) << "released";
  EXPECT_EQ(GetObjectType(stock), static_cast<DWORD>(OBJ_FONT));
}

TEST_F(PageTest, ColourPageFontIsReleased) {
  ASSERT_NE(Open("ColorDlg", ColorDlgProc), nullptr);
  const auto font =
      reinterpret_cast<HGDIOBJ>(SendDlgItemMessageA(page_, IDC_COLOUR_PICK, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  for (int id :
       {IDC_COLOUR_SELECT, IDC_COLOUR_RED_CAPTION, IDC_COLOUR_RED_VALUE, IDC_COLOUR_GREEN_CAPTION,
        IDC_COLOUR_GREEN_VALUE, IDC_COLOUR_BLUE_CAPTION, IDC_COLOUR_BLUE_VALUE}) {
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendDlgItemMessageA(page_, id, WM_GETFONT, 0, 0)), font)
        << id;
  }
  EXPECT_EQ(FaceOf(GetDlgItem(page_, IDC_COLOUR_PICK)).lfHeight, 18);
  DestroyWindow(page_);
  EXPECT_EQ(GetObjectType(font), 0u);
}

// Each bar's caption and value are drawn in the bar's own pure colour, the page's other texts
// in white, on the skin's transparent background: the page's own answer to WM_CTLCOLORSTATIC
// for each of them.
TEST_F(PageTest, ColourPageTextsShowTheirChannelsColours) {
  ASSERT_NE(Open("ColorDlg", ColorDlgProc), nullptr);
  constexpr COLORREF kRed = RGB(255, 0, 0);
  constexpr COLORREF kGreen = RGB(0, 255, 0);
  constexpr COLORREF kBlue = RGB(0, 0, 255);
  const struct {
    int control;
    COLORREF text;
  } cases[] = {{IDC_COLOUR_RED_CAPTION, kRed},         {IDC_COLOUR_RED_VALUE, kRed},
               {IDC_COLOUR_GREEN_CAPTION, kGreen},     {IDC_COLOUR_GREEN_VALUE, kGreen},
               {IDC_COLOUR_BLUE_CAPTION, kBlue},       {IDC_COLOUR_BLUE_VALUE, kBlue},
               {IDC_COLOUR_SELECT, RGB(255, 255, 255)}};
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    HWND control = GetDlgItem(page_, c.control);
    ASSERT_NE(control, nullptr);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkMode(dc, OPAQUE);
    ColorDlgProc(page_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(control));
    EXPECT_EQ(GetTextColor(dc), c.text);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  }
  DeleteDC(dc);
}

// Messages from elsewhere: a thumb position past the bar's range stays within its channel, and
// the end of a scroll changes nothing.
TEST_F(PageTest, ColourBarsKeepEveryPositionWithinTheirChannel) {
  Settings.FontColor0 = 0xFF123456;
  ASSERT_NE(Open("ColorDlg", ColorDlgProc), nullptr);
  HWND list = GetDlgItem(page_, IDC_COLOUR_TARGETS);
  SendMessageA(list, LB_SETCURSEL, 1, 0);
  SendMessageA(page_, WM_COMMAND, MAKEWPARAM(IDC_COLOUR_TARGETS, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  HWND green = GetDlgItem(page_, IDC_COLOUR_GREEN);
  // The procedure's own answer: a message sent to a dialog returns its message result.
  const auto scroll = [&](WORD code, WORD position) {
    return ColorDlgProc(page_, WM_VSCROLL, MAKEWPARAM(code, position),
                        reinterpret_cast<LPARAM>(green));
  };
  EXPECT_EQ(scroll(SB_ENDSCROLL, 0), FALSE);
  EXPECT_EQ(Settings.FontColor0, 0xFF123456u) << "nothing edited yet";
  EXPECT_EQ(scroll(SB_THUMBTRACK, 0x1234), TRUE);
  EXPECT_EQ(Settings.FontColor0, 0x0012FF56u);
  EXPECT_EQ(GetScrollPos(green, SB_CTL), 255);
  EXPECT_EQ(scroll(SB_THUMBPOSITION, 0x40), TRUE);
  EXPECT_EQ(Settings.FontColor0, 0x00124056u);
  // A WM_VSCROLL of no bar of the page.
  EXPECT_EQ(ColorDlgProc(page_, WM_VSCROLL, SB_LINEDOWN, 0), FALSE);
  EXPECT_EQ(Settings.FontColor0, 0x00124056u);
}

// A second start while a pick waits (only a message from elsewhere can send one: the button is
// disabled) keeps the caption to give back.
TEST_F(PageTest, APickStartedTwiceGivesBackTheButtonsOwnCaption) {
  ASSERT_NE(Open("ColorDlg", ColorDlgProc), nullptr);
  HWND button = GetDlgItem(page_, IDC_COLOUR_PICK);
  const auto start = [&] {
    SendMessageA(page_, WM_COMMAND, MAKEWPARAM(IDC_COLOUR_PICK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  };
  start();
  EXPECT_EQ(GetCapture(), page_);
  start();
  SendMessageA(page_, WM_RBUTTONUP, 0, 0);
  char caption[32] = {};
  GetWindowTextA(button, caption, sizeof caption);
  EXPECT_STREQ(caption, "&Pick up color");
  EXPECT_TRUE(IsWindowEnabled(button));
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
