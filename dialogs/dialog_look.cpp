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

int SystemDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  // A platform that cannot say is taken to be at the DPI the sizes are given for.
  return dpi > 0 ? dpi : kDesignDpi;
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
  for (control = control == nullptr ? GetWindow(dialog, GW_CHILD)
                                    : GetWindow(control, GW_HWNDNEXT);
       control != nullptr; control = GetWindow(control, GW_HWNDNEXT)) {
    char className[8] = {};
    GetClassNameA(control, className, sizeof className);
    const auto style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_BITMAP) return control;
  }
  return nullptr;
}

// Gives the picture control another bitmap and deletes the one it showed.
void ReplacePicture(HWND control, HANDLE bitmap) {
  const auto shown = reinterpret_cast<HGDIOBJ>(
      SendMessageA(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  if (shown != nullptr) DeleteObject(shown);
}
}  // namespace

void ScaleTemplatePictures(HWND dialog) {
  if (SystemDpi() == kDesignDpi) return;
  for (HWND control = NextTemplatePicture(dialog, nullptr); control != nullptr;
       control = NextTemplatePicture(dialog, control)) {
    const auto shown =
        reinterpret_cast<HBITMAP>(SendMessageA(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP size{};
    if (shown == nullptr || GetObjectA(shown, sizeof size, &size) == 0) continue;
    // Enlarging copies each pixel into a block, so the pictures' pixel art stays sharp.
    const HANDLE scaled = CopyImage(shown, IMAGE_BITMAP, ScaleToSystemDpi(size.bmWidth),
                                    ScaleToSystemDpi(size.bmHeight), 0);
    if (scaled != nullptr) ReplacePicture(control, scaled);
  }
}

void ReleaseTemplatePictures(HWND dialog) {
  for (HWND control = NextTemplatePicture(dialog, nullptr); control != nullptr;
       control = NextTemplatePicture(dialog, control)) {
    ReplacePicture(control, nullptr);
  }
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
