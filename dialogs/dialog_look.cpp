#include "dialogs/dialog_look.h"

#include "clock/clock_window.h"
#include "dialogs/dialog_placement.h"
#include "settings/clock_settings.h"

namespace {
constexpr const char* kSkinBitmapName = "ZELV";
constexpr COLORREF kDialogTextColour = 0x00FFFFFF;

// The skin that the open top-level dialog holds, if any.
const BrushObject* ShownSkinBrush = nullptr;

// Lives for the run and advances by two numbers per placement.
GapSequence PlacementGaps;
}  // namespace

DialogSkin::~DialogSkin() {
  if (ShownSkinBrush == &brush_) ShownSkinBrush = nullptr;
}

void DialogSkin::Load(HINSTANCE module) {
  brush_.Reset();
  bitmap_.Reset(LoadBitmapA(module, kSkinBitmapName));
  if (bitmap_.Get() != nullptr) brush_.Reset(CreatePatternBrush(bitmap_.Get()));
  ShownSkinBrush = &brush_;
}

HBRUSH SkinBrush() {
  return ShownSkinBrush != nullptr ? ShownSkinBrush->Get() : nullptr;
}

// The system DPI stays what it was at the start for a program that is aware of it (a change
// takes a new logon), so it is asked for once.
int SystemDpi() {
  static int dpi = 0;
  if (dpi == 0) {
    const WindowContext screen(nullptr);
    const int reported = screen.Get() != nullptr ? GetDeviceCaps(screen.Get(), LOGPIXELSX) : 0;
    // A platform that cannot say is taken to be at the DPI the sizes are given for.
    dpi = reported > 0 ? reported : kDesignDpi;
  }
  return dpi;
}

int ScaleToSystemDpi(int pixels) {
  return MulDiv(pixels, SystemDpi(), kDesignDpi);
}

FontObject MakeDialogFont(HWND window, const DialogFontStyle& style) {
  const auto source = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  if (source == nullptr) return FontObject();
  LOGFONTA description{};
  if (GetObjectA(source, sizeof description, &description) == 0) {
    return FontObject();
  }
  if (style.Height != 0) description.lfHeight = ScaleToSystemDpi(style.Height);
  if (style.Weight != 0) description.lfWeight = style.Weight;
  description.lfItalic = style.Italic ? TRUE : FALSE;
  description.lfUnderline = style.Underline ? TRUE : FALSE;
  description.lfCharSet = DEFAULT_CHARSET;
  return FontObject(CreateFontIndirectA(&description));
}

void SetControlsFont(HWND dialog, const FontObject& font, std::initializer_list<int> controls) {
  if (font.Get() == nullptr) return;
  for (const int control : controls) {
    SendDlgItemMessageA(dialog, control, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
  }
}

INT_PTR AnswerControlColour(const DialogColourRule& rule, UINT message, WPARAM wParam,
                            LPARAM lParam) {
  if (message == WM_CTLCOLOREDIT && !rule.SkinsEditFields) return FALSE;
  const auto dc = reinterpret_cast<HDC>(wParam);
  SetBkMode(dc, TRANSPARENT);
  if (rule.WhiteText) {
    COLORREF text = kDialogTextColour;
    const auto id = static_cast<int>(GetWindowLongA(reinterpret_cast<HWND>(lParam), GWL_ID));
    for (const ControlTextColour& own : rule.OwnTextColours) {
      if (own.ControlId == id) text = own.Colour;
    }
    SetTextColor(dc, text);
  }
  return reinterpret_cast<INT_PTR>(SkinBrush());
}

namespace {
// The next static picture of the dialog after `control` (its first for null), or null.
HWND NextTemplatePicture(HWND dialog, HWND control) {
  for (control = control == nullptr ? GetWindow(dialog, GW_CHILD) : GetWindow(control, GW_HWNDNEXT);
       control != nullptr; control = GetWindow(control, GW_HWNDNEXT)) {
    char className[8] = {};
    GetClassNameA(control, className, sizeof className);
    const auto style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_BITMAP) return control;
  }
  return nullptr;
}

// Empties the picture control and deletes the bitmap it showed.
void ReleasePicture(HWND control) {
  const auto shown = reinterpret_cast<HGDIOBJ>(
      SendMessageA(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(nullptr)));
  if (shown != nullptr) DeleteObject(shown);
}
}  // namespace

void ScaleTemplatePictures(HWND dialog) {
  if (SystemDpi() == kDesignDpi) return;
  RECT room{};
  GetClientRect(dialog, &room);
  for (HWND control = NextTemplatePicture(dialog, nullptr); control != nullptr;
       control = NextTemplatePicture(dialog, control)) {
    const auto shown =
        reinterpret_cast<HBITMAP>(SendMessageA(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP picture{};
    if (shown == nullptr || GetObjectA(shown, sizeof picture, &picture) == 0) continue;
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    int width = ScaleToSystemDpi(picture.bmWidth);
    int height = ScaleToSystemDpi(picture.bmHeight);
    // Dialog units grow a little less than the DPI, since the font's metrics are rounded: a
    // picture that would then reach past its dialog's edge is made that much smaller, in shape.
    const int roomWidth = room.right - place.left;
    const int roomHeight = room.bottom - place.top;
    if (width > roomWidth) {
      height = MulDiv(height, roomWidth, width);
      width = roomWidth;
    }
    if (height > roomHeight) {
      width = MulDiv(width, roomHeight, height);
      height = roomHeight;
    }
    // The control stretches its bitmap over itself, in the device context's default mode: each
    // pixel becomes a block, so the pictures' pixel art stays sharp.
    SetWindowLongA(control, GWL_STYLE, GetWindowLongA(control, GWL_STYLE) | SS_REALSIZECONTROL);
    SetWindowPos(control, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void ReleaseTemplatePictures(HWND dialog) {
  for (HWND control = NextTemplatePicture(dialog, nullptr); control != nullptr;
       control = NextTemplatePicture(dialog, control)) {
    ReleasePicture(control);
  }
}

void MoveFocusTo(HWND control) {
  if (control == nullptr) return;
  SendMessageA(GetAncestor(control, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control),
               TRUE);
}

void SetProgramIcon(HWND dialog) {
  SetClassLongPtrA(dialog, GCLP_HICON,
                   reinterpret_cast<LONG_PTR>(LoadIconA(ModuleInstance, kClockIconName)));
}

void PlaceNearClock(HWND dialog) {
  const DialogGaps gaps = PlacementGaps.NextGaps();
  RECT outer{};
  GetWindowRect(dialog, &outer);
  const std::int32_t width = outer.right - outer.left;
  const std::int32_t height = outer.bottom - outer.top;
  const DialogRect clock{Settings.XPosi, Settings.YPosi, Settings.XSize, Settings.YSize};
  const DialogOrigin origin = NearClockOrigin(clock, width, height, MonitorOfClock(), gaps);
  MoveWindow(dialog, origin.X, origin.Y, width, height, FALSE);
}
