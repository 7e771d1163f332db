// The reference of the start-up and dialog benchmark: a bare clock window that draws the same
// two lines on the same timers as Zelvane, from a program that imports only KERNEL32, USER32,
// GDI32 and msvcrt, and bare dialogs of Zelvane's own templates that make once what never
// changes between openings (the skin, the fonts, the tab images) and load the common controls
// when the settings dialog first opens. It answers the popup menu's About and Settings
// commands, so the benchmark drives both programs alike.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <initializer_list>

#include "resources/resource_ids.h"

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr int kIconSize = 16;

// WinMain sets Module and Clock. The other handles start null and are made on first use, then kept
// until the process ends, so a second opening of a dialog finds them ready.
HINSTANCE Module;
HWND Clock;
HBITMAP SkinTile;
HBRUSH Skin;
HIMAGELIST TabImages;
HFONT TitleFont, ButtonFont, HeadlineFont, LegendFont;
// SettingProc sets this after it has changed the tab control's class. Until then PlaceBesideClock
// sets the dialog class's icon again at each opening.
bool ClassesSet = false;

using CreateList = HIMAGELIST(WINAPI*)(int, int, UINT, int, int);
using ReplaceIcon = int(WINAPI*)(HIMAGELIST, int, HICON);
using InitControls = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

// Function must be the export's real signature with its calling convention, because the casts
// check neither.
template <class Function>
Function Find(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Everything is measured from the client area. With a height of 125 the font is 25 high, the first
// line's bottom edge lies at 62 and the second line's top at 87, which leaves a gap of one line
// between them.
void DrawLines(HDC dc, const RECT& client, bool first, bool second) {
  const int height = client.bottom / 5;
  HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                           0, "Arial");
  HGDIOBJ old = SelectObject(dc, font);
  SetBkColor(dc, RGB(0, 0, 0));
  SYSTEMTIME now{};
  GetLocalTime(&now);
  char text[64];
  // The date ends at this x and the time starts there, so the two texts join whatever their widths
  // are. A width of 340 and a font height of 25 give 170 + 12 = 182.
  const int middle = client.right / 2 + height / 2;
  const auto line = [&](int y, UINT edge, COLORREF colour, int year) {
    SetTextColor(dc, colour);
    SetTextAlign(dc, TA_RIGHT | edge);
    int length = wsprintfA(text, "%d/%02d/%02d", year, now.wMonth, now.wDay);
    TextOutA(dc, middle, y, text, length);
    SetTextAlign(dc, TA_LEFT | edge);
    // The last field counts ten-thousandths of a second, so 123 ms is shown as 1230. The default
    // opaque background mode paints black behind the characters, which covers the old digits
    // without an erase.
    length = wsprintfA(text, " %02d:%02d:%02d.%04d", now.wHour, now.wMinute, now.wSecond,
                       now.wMilliseconds * 10);
    TextOutA(dc, middle, y, text, length);
  };
  if (first) line(client.bottom / 2, TA_BOTTOM, kWhite, now.wYear);
  if (second) line(client.bottom / 2 + height, TA_TOP, kYellow, now.wYear + 7);
  // A font can't be deleted while it is selected into a device context, so the old one goes back
  // first.
  SelectObject(dc, old);
  DeleteObject(font);
}

// Makes a variant of the window's own font. A height of 0 keeps the present one, a negative height
// sets the character height and a positive one the cell height. The caller owns the result.
HFONT Derived(HWND window, LONG height, LONG weight, BOOL italic) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  if (height != 0) font.lfHeight = height;
  font.lfWeight = weight;
  font.lfItalic = static_cast<BYTE>(italic);
  return CreateFontIndirectA(&font);
}

// The control only borrows the font, which must therefore outlive it. FALSE asks for no redraw, as
// the callers run during WM_INITDIALOG.
void SetFont(HWND dialog, int control, HFONT font) {
  SendDlgItemMessageA(dialog, control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void LoadSkin() {
  if (Skin) return;
  SkinTile = LoadBitmapA(Module, "ZELV");
  Skin = CreatePatternBrush(SkinTile);
}

// Beside the clock, as Zelvane places its dialogs, on the skin.
void PlaceBesideClock(HWND dialog) {
  // The brush must exist before the controls first ask for their colours, because Common hands out
  // Skin as it is.
  LoadSkin();
  RECT clock{}, own{};
  GetWindowRect(Clock, &clock);
  GetWindowRect(dialog, &own);
  MoveWindow(dialog, clock.right + 8, clock.top, own.right - own.left, own.bottom - own.top, FALSE);
  if (!ClassesSet) {
    // This changes the window class, so later dialogs of the same class get the icon too.
    SetClassLongPtrA(dialog, GCLP_HICON, reinterpret_cast<LONG_PTR>(LoadIconA(Module, "zelv")));
  }
}

// The template's bitmaps are the dialog's to delete, as in Zelvane.
void ReleasePictures(HWND dialog) {
  // Runs from WM_DESTROY, when the child windows still exist and can be asked for their pictures.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP) continue;
    // The style bits mean something else in other control classes, so the class name decides.
    // Eight bytes hold "Static" with its terminator, and a longer name cut to seven characters
    // still can't match.
    char name[8] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Static") != 0) continue;
    // Setting a null image detaches the bitmap and returns it, so the control no longer refers to
    // it when it is deleted.
    HGDIOBJ bitmap = reinterpret_cast<HGDIOBJ>(SendMessageA(child, STM_SETIMAGE, IMAGE_BITMAP, 0));
    if (bitmap) DeleteObject(bitmap);
  }
}

// What every bare dialog answers alike; true when message was one of those.
bool Common(HWND dialog, UINT message, WPARAM wParam, INT_PTR& result) {
  switch (message) {
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      SetTextColor(reinterpret_cast<HDC>(wParam), kWhite);
      // For the colour messages a dialog procedure returns the brush itself as its result. The
      // transparent mode lets the skin show behind the text.
      result = reinterpret_cast<INT_PTR>(Skin);
      return true;
    case WM_CLOSE:
      EndDialog(dialog, IDOK);
      result = TRUE;
      return true;
    case WM_COMMAND:
      if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return false;
      EndDialog(dialog, IDOK);
      result = TRUE;
      return true;
    case WM_DESTROY:
      ReleasePictures(dialog);
      // False lets the caller carry on, so the dialog's default handling of the message still
      // takes place.
      return false;
    default:
      return false;
  }
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  INT_PTR result = FALSE;
  if (Common(dialog, message, wParam, result)) return result;
  if (message != WM_INITDIALOG) return FALSE;
  PlaceBesideClock(dialog);
  if (!TitleFont) TitleFont = Derived(dialog, -23, FW_BOLD, TRUE);
  SetFont(dialog, IDC_ABOUT_VERSION, TitleFont);
  SetFont(dialog, IDOK, TitleFont);
  return TRUE;
}

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM) {
  INT_PTR result = FALSE;
  // WM_COMMAND is held back from Common, which would answer OK or Cancel with EndDialog. That call
  // is meant for modal dialogs, and this page is made by CreateDialogParamA.
  if (message != WM_COMMAND && Common(page, message, wParam, result)) return result;
  if (message != WM_INITDIALOG) return FALSE;
  CheckRadioButton(page, IDC_BASE_EARTH, IDC_BASE_SPACESHIP, IDC_BASE_SPACESHIP);
  if (!HeadlineFont) HeadlineFont = Derived(page, 18, FW_BOLD, TRUE);
  if (!LegendFont) LegendFont = Derived(page, 0, FW_BOLD, FALSE);
  for (int control : {IDC_BASE_EARTH, IDC_BASE_SPACESHIP, IDC_BASE_GROUP}) {
    SetFont(page, control, HeadlineFont);
  }
  SetFont(page, IDC_BASE_LEGEND, LegendFont);
  return TRUE;
}

// Must run before the settings dialog is created, because its template needs the tab class
// registered. Loading the library by name keeps it out of the program's imports and delays its
// cost to the first opening.
void MakeTabImages() {
  HMODULE controls = LoadLibraryA("comctl32.dll");
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
  Find<InitControls>(controls, "InitCommonControlsEx")(&classes);
  TabImages = Find<CreateList>(controls, "ImageList_Create")(kIconSize, kIconSize,
                                                             ILC_MASK | ILC_COLOR4, 2, 1);
  const auto replace = Find<ReplaceIcon>(controls, "ImageList_ReplaceIcon");
  // The order gives each icon its image index, which SettingProc uses as the tab index: "zelv" is
  // image 2 and belongs to the tab "start". ImageList_ReplaceIcon with -1 appends a copy, so the
  // icon can be destroyed at once.
  for (const char* name : {"xthis", "xspeed", "zelv", "xcolor", "xfont"}) {
    HICON icon = static_cast<HICON>(
        LoadImageA(Module, name, IMAGE_ICON, kIconSize, kIconSize, LR_DEFAULTCOLOR));
    replace(TabImages, -1, icon);
    DestroyIcon(icon);
  }
}

INT_PTR CALLBACK SettingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  INT_PTR result = FALSE;
  if (Common(dialog, message, wParam, result)) return result;
  if (message != WM_INITDIALOG) return FALSE;
  PlaceBesideClock(dialog);
  HWND tabs = GetDlgItem(dialog, IDC_SETTING_TABS);
  if (!ClassesSet) {
    SetClassLongPtrA(tabs, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(Skin));
    ClassesSet = true;
  }
  // A tab control doesn't destroy its image list, so TabImages survives the dialog and serves the
  // next opening.
  SendMessageA(tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(TabImages));
  const char* const labels[] = {"this", "speed", "start", "color", "font"};
  for (int index = 0; index < 5; ++index) {
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    item.pszText = const_cast<char*>(labels[index]);
    item.iImage = index;
    item.lParam = index;
    SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
  }
  SendMessageA(tabs, TCM_SETCURSEL, 0, 0);
  CreateDialogParamA(Module, "ComDlg", dialog, PageProc, 0);
  if (!ButtonFont) ButtonFont = Derived(dialog, 0, FW_BOLD, FALSE);
  SetFont(dialog, IDOK, ButtonFont);
  SetFont(dialog, IDCANCEL, ButtonFont);
  return TRUE;
}

LRESULT CALLBACK ClockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client;
      GetClientRect(window, &client);
      DrawLines(dc, client, true, true);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_TIMER: {
      // A timer draws its one line straight onto the window. Nothing is invalidated, so the
      // background isn't erased and the other line stays untouched.
      HDC dc = GetDC(window);
      RECT client;
      GetClientRect(window, &client);
      DrawLines(dc, client, wParam == 1, wParam == 2);
      ReleaseDC(window, dc);
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDM_ABOUT) DialogBoxParamA(Module, "AboutBox", window, AboutProc, 0);
      if (LOWORD(wParam) == IDM_SETTINGS) {
        if (!TabImages) MakeTabImages();
        DialogBoxParamA(Module, "SettingBox", window, SettingProc, 0);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  Module = instance;
  WNDCLASSA type{};
  // The text positions depend on the client size, so a change of width or height must repaint the
  // whole window.
  type.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  type.lpfnWndProc = ClockProc;
  type.hInstance = instance;
  type.hIcon = LoadIconA(instance, "zelv");
  type.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  type.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  type.lpszClassName = "BareClock";
  RegisterClassA(&type);
  Clock = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE, "BareClock", "Bare clock",
                          WS_POPUP | WS_BORDER | WS_THICKFRAME, 50, 70, 350, 135, nullptr, nullptr,
                          instance, nullptr);
  // The timer ids are the values ClockProc compares: 1 redraws the first line every 900 ms, 2 the
  // second every 200 ms.
  SetTimer(Clock, 1, 900, nullptr);
  SetTimer(Clock, 2, 200, nullptr);
  ShowWindow(Clock, show);
  UpdateWindow(Clock);
  MSG message;
  // GetMessageA returns 0 for WM_QUIT and -1 on an error, and both end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
