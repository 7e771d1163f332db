// The dialog procedures in this process, on a real clock window, with the program's resources
// linked in: the fonts they derive, their colour answers, the About box's build stamp and the
// settings dialog's snapshot, tabs and pages. OK saves the settings, so each test starts from
// an empty settings key.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <shlobj.h>

#include <cstring>
#include <regex>
#include <string>

#include "app/main_window.h"
#include "clock/paint_clock.h"
#include "core/clock_ticks.h"
#include "dialogs/about_box.h"
#include "dialogs/dialog_look.h"
#include "dialogs/late_libraries.h"
#include "dialogs/setting_box.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"
#include "tests/support/clock_window_test.h"
#include "zelvane_version.h"

namespace {

std::string Text(HWND window) {
  char text[128] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

LOGFONTA FontOf(HWND control) {
  LOGFONTA font{};
  const auto handle = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  if (handle != nullptr) GetObjectA(handle, sizeof font, &font);
  return font;
}

COLORREF BrushColour(HBRUSH brush) {
  LOGBRUSH described{};
  GetObjectA(brush, sizeof described, &described);
  return described.lbColor;
}

HBRUSH ClockBackground() {
  return reinterpret_cast<HBRUSH>(GetClassLongPtrA(MainWindow, GCLP_HBRBACKGROUND));
}

// The Ctrl key as this thread's key state sees it, which is what GetKeyState reads.
void SetControlKey(bool down) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

class DialogsTest : public ClockWindowTest {
 protected:
  // The dialogs are made here without the menu command, which loads the common controls.
  static void SetUpTestSuite() { ASSERT_TRUE(LoadCommonControls()); }

  void TearDown() override {
    if (dialog_ != nullptr && IsWindow(dialog_)) DestroyWindow(dialog_);
    SetControlKey(false);
    ClockWindowTest::TearDown();
  }

  // The dialog made modeless, so the test can send it messages; EndDialog then only hides it.
  HWND Open(const char* name, DLGPROC procedure) {
    dialog_ = CreateDialogParamA(ModuleInstance, name, MainWindow, procedure, 0);
    return dialog_;
  }
  void Close() {
    DestroyWindow(dialog_);
    dialog_ = nullptr;
  }
  HWND Page() const { return FindWindowExA(dialog_, nullptr, "#32770", nullptr); }
  HWND Tabs() const { return GetDlgItem(dialog_, IDC_SETTING_TABS); }

  HWND dialog_ = nullptr;
};

// ---- The shared look.

struct DerivedFontCase {
  const char* name;
  LONG height, weight;
  bool italic, underline;
  LONG wantHeight, wantWeight;  // 0: the source font's
};

void PrintTo(const DerivedFontCase& c, std::ostream* os) {
  *os << c.name;
}

class MakeDialogFontTest : public DialogsTest,
                           public testing::WithParamInterface<DerivedFontCase> {};

TEST_P(MakeDialogFontTest, ChangesOnlyWhatItIsAskedToAndAlwaysTheStyleFlags) {
  const DerivedFontCase& c = GetParam();
  ASSERT_NE(Open(kAboutBoxTemplate, AboutBoxProc), nullptr);
  HWND source = GetDlgItem(dialog_, IDC_ABOUT_VERSION);
  SendMessageA(source, WM_SETFONT, SendMessageA(dialog_, WM_GETFONT, 0, 0), FALSE);
  const LOGFONTA from = FontOf(source);
  ASSERT_STREQ(from.lfFaceName, "Arial");

  const FontObject made = MakeDialogFont(
      source,
      {.Height = c.height, .Weight = c.weight, .Italic = c.italic, .Underline = c.underline});
  ASSERT_NE(made.Get(), nullptr);
  LOGFONTA got{};
  ASSERT_NE(GetObjectA(made.Get(), sizeof got, &got), 0);
  EXPECT_EQ(got.lfHeight, c.wantHeight != 0 ? c.wantHeight : from.lfHeight);
  EXPECT_EQ(got.lfWeight, c.wantWeight != 0 ? c.wantWeight : from.lfWeight);
  EXPECT_EQ(got.lfItalic, c.italic ? 1 : 0);
  EXPECT_EQ(got.lfUnderline, c.underline ? 1 : 0);
  EXPECT_EQ(got.lfCharSet, DEFAULT_CHARSET);
  EXPECT_STREQ(got.lfFaceName, from.lfFaceName);
}

// The heights and styles the dialogs ask for.
INSTANTIATE_TEST_SUITE_P(
    Calls, MakeDialogFontTest,
    testing::Values(DerivedFontCase{"AboutTitle", -23, 700, true, false, -23, 700},
                    DerivedFontCase{"SettingButtons", 0, 700, false, false, 0, 700},
                    DerivedFontCase{"PageHeadline", 18, 700, true, false, 18, 700},
                    DerivedFontCase{"PageBold", 18, 700, false, false, 18, 700},
                    DerivedFontCase{"StyleUnchanged", 0, 0, false, true, 0, 0},
                    DerivedFontCase{"ItalicOnly", 0, 400, true, false, 0, 400}),
    [](const testing::TestParamInfo<DerivedFontCase>& tested) { return tested.param.name; });

TEST_F(DialogsTest, AWindowWithoutAFontGivesNoFont) {
  HWND bare = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              ModuleInstance, nullptr);
  ASSERT_NE(bare, nullptr);
  ASSERT_EQ(SendMessageA(bare, WM_GETFONT, 0, 0), 0);
  EXPECT_EQ(MakeDialogFont(bare, kPageHeadline).Get(), nullptr);
  DestroyWindow(bare);
}

// The colour rule on a memory device context: which messages it answers, with which text
// colour, and that the answer is the skin brush.
TEST_F(DialogsTest, ColourRuleAnswersWithTheSkinAndTheTextColourAsTheRuleSays) {
  ASSERT_NE(Open(kAboutBoxTemplate, AboutBoxProc), nullptr);
  ASSERT_NE(SkinBrush(), nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HWND control = GetDlgItem(dialog_, IDC_ABOUT_VERSION);
  const auto answer = [&](const DialogColourRule& rule, UINT message) {
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, RGB(1, 2, 3));
    return AnswerControlColour(rule, message, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(control));
  };
  const auto skin = reinterpret_cast<INT_PTR>(SkinBrush());

  for (UINT message : {WM_CTLCOLOREDIT, WM_CTLCOLORBTN, WM_CTLCOLORDLG, WM_CTLCOLORSTATIC}) {
    SCOPED_TRACE(message);
    EXPECT_EQ(answer(kWhiteOnSkin, message), skin);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetTextColor(dc), RGB(255, 255, 255));
  }

  // Without edit fields and without a text colour, as the settings dialog answers.
  constexpr DialogColourRule kPlain{.SkinsEditFields = false, .WhiteText = false};
  EXPECT_EQ(answer(kPlain, WM_CTLCOLOREDIT), FALSE);
  EXPECT_EQ(GetBkMode(dc), OPAQUE) << "an unanswered message changes nothing";
  EXPECT_EQ(answer(kPlain, WM_CTLCOLORSTATIC), skin);
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));

  // A control with a colour of its own, picked by its id.
  static constexpr ControlTextColour kRedVersion[] = {{IDC_ABOUT_VERSION, 0x0000FF}};
  constexpr DialogColourRule kExceptions{.OwnTextColours = kRedVersion};
  EXPECT_EQ(answer(kExceptions, WM_CTLCOLORSTATIC), skin);
  EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
  DeleteDC(dc);
}

TEST_F(DialogsTest, TopLevelDialogsOwnTheSkinWhileOpenAndShowTheProgramIcon) {
  EXPECT_EQ(SkinBrush(), nullptr);
  for (auto [name, procedure] : {std::pair{kAboutBoxTemplate, &AboutBoxProc},
                                 std::pair{kSettingBoxTemplate, &SettingBoxProc}}) {
    SCOPED_TRACE(name);
    ASSERT_NE(Open(name, procedure), nullptr);
    HBRUSH skin = SkinBrush();
    ASSERT_NE(skin, nullptr);
    LOGBRUSH described{};
    ASSERT_NE(GetObjectA(skin, sizeof described, &described), 0);
    EXPECT_EQ(described.lbStyle, static_cast<UINT>(BS_PATTERN));
    EXPECT_EQ(GetClassLongPtrA(dialog_, GCLP_HICON),
              reinterpret_cast<LONG_PTR>(LoadIconA(ModuleInstance, "zelv")));
    Close();
    EXPECT_EQ(SkinBrush(), nullptr);
    EXPECT_EQ(GetObjectType(skin), 0u) << "the brush is deleted with the dialog";
  }
}

// ---- The About box.

TEST_F(DialogsTest, AboutBoxShowsItsVersionInBoldItalicType) {
  ASSERT_NE(Open(kAboutBoxTemplate, AboutBoxProc), nullptr);
  HWND version = GetDlgItem(dialog_, IDC_ABOUT_VERSION);
  EXPECT_EQ(Text(version), ZELVANE_ABOUT_VERSION_TEXT);
  EXPECT_EQ(Text(dialog_), "Zelvane - version");
  for (HWND control : {version, GetDlgItem(dialog_, IDOK)}) {
    const LOGFONTA font = FontOf(control);
    EXPECT_EQ(font.lfHeight, -23);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfUnderline, 0);
  }
}

TEST_F(DialogsTest, CtrlDoubleClickShowsTheBuildStampAndAClickTheVersionAgain) {
  StampShown = 0;
  ASSERT_NE(Open(kAboutBoxTemplate, AboutBoxProc), nullptr);
  HWND version = GetDlgItem(dialog_, IDC_ABOUT_VERSION);
  const auto notify = [&](WORD code) {
    SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(IDC_ABOUT_VERSION, code),
                 reinterpret_cast<LPARAM>(version));
  };
  const std::string versionText = ZELVANE_ABOUT_VERSION_TEXT;
  const std::regex stamp(
      "Date [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}\nTime [0-2][0-9]:[0-5][0-9]:[0-6][0-9]");

  notify(STN_DBLCLK);
  EXPECT_EQ(Text(version), versionText) << "a double-click without Ctrl";
  SetControlKey(true);
  notify(STN_CLICKED);
  EXPECT_EQ(Text(version), versionText) << "a single click with Ctrl";
  notify(STN_DBLCLK);
  EXPECT_TRUE(std::regex_match(Text(version), stamp)) << Text(version);
  EXPECT_EQ(StampShown, 1);
  SetControlKey(false);
  notify(STN_CLICKED);
  EXPECT_EQ(Text(version), versionText);
  EXPECT_EQ(StampShown, 0);

  // Closed with the stamp showing, the box opens with the version text and the flag kept.
  SetControlKey(true);
  notify(STN_DBLCLK);
  SetControlKey(false);
  Close();
  ASSERT_NE(Open(kAboutBoxTemplate, AboutBoxProc), nullptr);
  version = GetDlgItem(dialog_, IDC_ABOUT_VERSION);
  EXPECT_EQ(Text(version), versionText);
  EXPECT_EQ(StampShown, 1);
  notify(STN_CLICKED);
  EXPECT_EQ(Text(version), versionText);
  EXPECT_EQ(StampShown, 0);
}

// ---- The settings dialog.

TEST_F(DialogsTest, TabStripHoldsTheFiveLabelledTabsWithTheirImages) {
  SelectedTab = 0;
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  EXPECT_EQ(Text(dialog_), "Zelvane - settings");
  ASSERT_EQ(SendMessageA(Tabs(), TCM_GETITEMCOUNT, 0, 0), kPageCount);
  const char* const labels[kPageCount] = {"this", "speed", "start", "color", "font"};
  for (int index = 0; index < kPageCount; ++index) {
    char label[16] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    item.pszText = label;
    item.cchTextMax = sizeof label;
    ASSERT_TRUE(SendMessageA(Tabs(), TCM_GETITEMA, static_cast<WPARAM>(index),
                             reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(label, labels[index]);
    EXPECT_EQ(item.iImage, index);
    EXPECT_EQ(item.lParam, index);
  }
  const auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(Tabs(), TCM_GETIMAGELIST, 0, 0));
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(images), kPageCount);
  int width = 0, height = 0;
  ImageList_GetIconSize(images, &width, &height);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 16);
  // OK and Cancel in the bold variant of the dialog font.
  EXPECT_EQ(FontOf(GetDlgItem(dialog_, IDOK)).lfWeight, 700);
  EXPECT_EQ(FontOf(GetDlgItem(dialog_, IDCANCEL)).lfWeight, 700);
}

// The images never change: every opening shows the one list, which outlives the dialog.
TEST_F(DialogsTest, TheTabImagesAreMadeOnceForTheRun) {
  const auto shownImages = [&] {
    return reinterpret_cast<HIMAGELIST>(SendMessageA(Tabs(), TCM_GETIMAGELIST, 0, 0));
  };
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  const HIMAGELIST first = shownImages();
  ASSERT_NE(first, nullptr);
  Close();
  EXPECT_EQ(ImageList_GetImageCount(first), kPageCount) << "destroyed with the dialog";
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  EXPECT_EQ(shownImages(), first);
}

TEST_F(DialogsTest, CreatePageMakesThePageOfItsIndexAndNoneOutsideTheTable) {
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  const int markers[kPageCount] = {IDC_BASE_EARTH, IDC_SPEED_PERCENT, IDC_START_TEXT,
                                   IDC_COLOUR_TARGETS, IDC_FONT_FACES};
  for (int index = 0; index < kPageCount; ++index) {
    HWND page = CreatePage(index, dialog_);
    ASSERT_NE(page, nullptr) << index;
    EXPECT_EQ(GetParent(page), dialog_);
    EXPECT_NE(GetDlgItem(page, markers[index]), nullptr) << index;
    // Every page fills the room between the tab strip and the buttons.
    RECT units{0, 19, 203, 19 + 95};
    MapDialogRect(dialog_, &units);
    RECT placed{};
    GetWindowRect(page, &placed);
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_TRUE(EqualRect(&units, &placed)) << index;
    DestroyWindow(page);
  }
  EXPECT_EQ(CreatePage(-1, dialog_), nullptr);
  EXPECT_EQ(CreatePage(kPageCount, dialog_), nullptr);
}

TEST_F(DialogsTest, ATabSwitchReplacesThePageAndIsRemembered) {
  SelectedTab = 0;
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  HWND first = Page();
  ASSERT_NE(GetDlgItem(first, IDC_BASE_EARTH), nullptr);
  SendMessageA(Tabs(), TCM_SETCURSEL, 3, 0);
  NMHDR notice{Tabs(), IDC_SETTING_TABS, static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageA(dialog_, WM_NOTIFY, IDC_SETTING_TABS, reinterpret_cast<LPARAM>(&notice));
  EXPECT_FALSE(IsWindow(first));
  EXPECT_NE(GetDlgItem(Page(), IDC_COLOUR_TARGETS), nullptr);
  EXPECT_EQ(SelectedTab, 3);
  Close();
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  EXPECT_EQ(SendMessageA(Tabs(), TCM_GETCURSEL, 0, 0), 3);
  EXPECT_NE(GetDlgItem(Page(), IDC_COLOUR_TARGETS), nullptr);
  SelectedTab = 0;
}

// Cancel puts back every field a page can change, the whole face name included, and installs
// a brush of the restored background; it leaves the window's place and modes alone.
TEST_F(DialogsTest, CancelRestoresEveryPageFieldAndTheBackgroundBrush) {
  Settings.BackColor = 0x00123456;
  std::memcpy(Settings.FontName, "Abcdefghijklmnopqrstuvwxyz01234", 32);  // 31 and the zero
  ApplyBackColor(MainWindow);
  const ClockSettings opened = Settings;
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);

  Settings.Speed = 12'345'678;
  Toggle(Settings.BASE);
  Settings.StartTime -= 1;
  Settings.FontColor0 = 1;
  Settings.FontColor1 = 2;
  Settings.BackColor = 0x00ABCDEF;
  ApplyBackColor(MainWindow);
  HBRUSH live = ClockBackground();
  Toggle(Settings.Italic);
  Toggle(Settings.Underline);
  Toggle(Settings.Bold);
  std::memcpy(Settings.FontName, "X\0yz", 4);
  Settings.FontSize = 3;
  Settings.TimeFormat = 4;
  Settings.Language = 1;
  // Not page fields: kept as they are when Cancel comes.
  Settings.XPosi = 321;
  Settings.TopWindow = 1;

  SendMessageA(dialog_, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(Settings.Speed, opened.Speed);
  EXPECT_EQ(Settings.BASE, opened.BASE);
  EXPECT_EQ(Settings.StartTime, opened.StartTime);
  EXPECT_EQ(Settings.FontColor0, opened.FontColor0);
  EXPECT_EQ(Settings.FontColor1, opened.FontColor1);
  EXPECT_EQ(Settings.BackColor, opened.BackColor);
  EXPECT_EQ(Settings.Italic, opened.Italic);
  EXPECT_EQ(Settings.Underline, opened.Underline);
  EXPECT_EQ(Settings.Bold, opened.Bold);
  EXPECT_EQ(std::memcmp(Settings.FontName, opened.FontName, sizeof opened.FontName), 0);
  EXPECT_EQ(Settings.FontSize, opened.FontSize);
  EXPECT_EQ(Settings.TimeFormat, opened.TimeFormat);
  EXPECT_EQ(Settings.Language, opened.Language);
  EXPECT_EQ(Settings.XPosi, 321);
  EXPECT_EQ(Settings.TopWindow, 1);

  HBRUSH restored = ClockBackground();
  EXPECT_NE(restored, live);
  EXPECT_EQ(BrushColour(restored), 0x00123456u);
  EXPECT_EQ(GetObjectType(live), 0u) << "the replaced brush is deleted";
  EXPECT_FALSE(IsWindowVisible(dialog_)) << "the dialog ended";
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, kClockSettingsKey, 0, KEY_READ, &key), ERROR_SUCCESS)
      << "nothing saved";
}

TEST_F(DialogsTest, OkUpdatesTheCaptionAndSavesTheLiveSettings) {
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  Settings.Speed = 50'000'000;
  SendMessageA(dialog_, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(Text(MainWindow), "Zelvane - (Speed:50.000000%)");
  DWORD stored = 0;
  DWORD size = sizeof stored;
  EXPECT_EQ(RegGetValueA(HKEY_CURRENT_USER, kClockSettingsKey, "Speed", RRF_RT_REG_DWORD, nullptr,
                         &stored, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(stored, 50'000'000u);
}

// The close box keeps the live settings, so the caption shows them as after OK.
TEST_F(DialogsTest, TheCloseBoxKeepsTheLiveSettingsUnsavedAndShowsThemInTheCaption) {
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  Settings.Speed = 50'000'000;
  SendMessageA(dialog_, WM_CLOSE, 0, 0);
  PumpMessages();
  EXPECT_EQ(Settings.Speed, 50'000'000);
  EXPECT_EQ(Text(MainWindow), "Zelvane - (Speed:50.000000%)");
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, kClockSettingsKey, 0, KEY_READ, &key), ERROR_SUCCESS);
}

// Dropped files reach no page that uses them; their list is given back to the system.
TEST_F(DialogsTest, DroppedFilesAreReleased) {
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  const char name[] = "C:\\dropped.txt\0";
  HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + sizeof name);
  auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
  files->pFiles = sizeof(DROPFILES);
  std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), name, sizeof name);
  GlobalUnlock(drop);
  const ClockSettings before = Settings;
  EXPECT_EQ(SendMessageA(dialog_, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0), 0);
  EXPECT_EQ(GlobalFlags(drop), GMEM_INVALID_HANDLE);
  EXPECT_EQ(std::memcmp(&before, &Settings, sizeof before), 0);
}

// The tab strip's class shows the skin only while the dialog is open; afterwards the class
// holds its own brush again, never a deleted one.
TEST_F(DialogsTest, TheTabStripClassGetsItsBrushBack) {
  HWND probe = CreateWindowExA(0, WC_TABCONTROLA, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               ModuleInstance, nullptr);
  const LONG_PTR own = GetClassLongPtrA(probe, GCLP_HBRBACKGROUND);
  ASSERT_NE(Open(kSettingBoxTemplate, SettingBoxProc), nullptr);
  EXPECT_EQ(GetClassLongPtrA(probe, GCLP_HBRBACKGROUND), reinterpret_cast<LONG_PTR>(SkinBrush()));
  Close();
  EXPECT_EQ(GetClassLongPtrA(probe, GCLP_HBRBACKGROUND), own);
  DestroyWindow(probe);
}

}  // namespace
