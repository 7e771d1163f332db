// Makes the README's pictures: starts the real Zelvane.exe beside this program from a known
// store, waits until the window shows what the picture is of, reads the whole window from the
// screen and writes it as a 24-bit BMP file into the current folder.
// Usage: readme_pictures.exe   (tools/readme-pictures.sh turns the files into docs/pictures/*.png)
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "clock/clock_layout.h"
#include "core/date_text.h"
#include "settings/clock_settings.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/driver.h"
#include "tests/e2e/input.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

// The Language field: 0 English, any other value Japanese.
constexpr DWORD kJapanese = 1;

struct Picture {
  const char* file;
  std::map<std::wstring, DWORD> numbers;  // stored before the start; nothing else is
  std::optional<Tab> page;                // the settings dialog on this page, else the clock
  bool onBackdrop = false;                // the clock over a desktop of two bands, with a margin
};

// Every picture keeps the default colours, size and font, so the face is found where the
// program's own layout rule puts it.
const std::vector<Picture> kPictures = {
    {"clock.bmp", {}, std::nullopt},
    {"clock-japanese.bmp",
     {{L"Language", kJapanese}, {L"TimeFormat", kTwelveHourClock | kShowWeekday}},
     std::nullopt},
    {"settings-speed.bmp", {}, Tab::Speed},
    {"settings-colour.bmp", {}, Tab::Color},
    {"clock-see-through.bmp",
     {{L"SeeThrough", 1}, {L"Outline", 1}, {L"TopWindow", 1}, {L"XPosi", 200}, {L"YPosi", 150}},
     std::nullopt,
     true},
};

// The desktop under the see-through clock: a light band above a dark one, so the picture shows
// the text over both. The clock stands at (200, 150) with the default size.
constexpr RECT kBackdropArea = {150, 110, 600, 330};
constexpr int kBackdropMargin = 24;  // of the desktop round the clock window in the picture
constexpr COLORREF kLightBand = RGB(0xC8, 0xD4, 0xE0);
constexpr COLORREF kDarkBand = RGB(0x2B, 0x4A, 0x6F);

LRESULT CALLBACK BackdropProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window, &paint);
  RECT client{};
  GetClientRect(window, &client);
  RECT light = client;
  light.bottom = client.bottom / 2;
  RECT dark = client;
  dark.top = light.bottom;
  HBRUSH lightBrush = CreateSolidBrush(kLightBand);
  HBRUSH darkBrush = CreateSolidBrush(kDarkBand);
  FillRect(dc, &light, lightBrush);
  FillRect(dc, &dark, darkBrush);
  DeleteObject(lightBrush);
  DeleteObject(darkBrush);
  EndPaint(window, &paint);
  return 0;
}

// A window of this program under the clock; destroyed with its owner.
class Backdrop {
 public:
  Backdrop() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BackdropProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ZelvanePictureBackdrop";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(
        WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"backdrop", WS_POPUP | WS_VISIBLE,
        kBackdropArea.left, kBackdropArea.top, kBackdropArea.right - kBackdropArea.left,
        kBackdropArea.bottom - kBackdropArea.top, nullptr, nullptr, windowClass.hInstance, nullptr);
    UpdateWindow(window_);
  }
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;
  ~Backdrop() { DestroyWindow(window_); }

  // Its paints, as the waits below go on.
  static void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }

 private:
  HWND window_ = nullptr;
};

// Reads of a dialog that agree this many times in a row, a poll interval apart, show it drawn.
constexpr int kSettledReads = 8;

// Whether a read of the clock window shows the whole face: each label, and each line on both
// sides of the split (its date and its time). The labels are drawn only by a full repaint, after
// the background is erased, so a read between the two shows none of them.
bool FaceDrawn(HWND clock, const Capture& shot) {
  const ClockSettings defaults;
  RECT client{};
  GetClientRect(clock, &client);
  const ClockFaceLayout face =
      ClockLayout(client.right, client.bottom, defaults.FontSize, defaults.BASE);
  // The client area's place in the read of the whole window.
  const RECT window = WindowRect(clock);
  const POINT origin = ScreenPoint(clock, 0, 0);
  const LONG left = origin.x - window.left;
  const LONG right = left + client.right;
  const LONG split = left + face.SplitX;
  const LONG middle = origin.y - window.top + client.bottom / 2;
  const LONG f = face.TextHeight;
  // Whether `colour` shows in the band one text height tall that starts `band` heights below
  // the middle, between the columns `from` and `to`.
  const auto shows = [&](DWORD colour, LONG band, LONG from, LONG to) {
    return shot.Count(colour, {from, middle + band * f, to, middle + (band + 1) * f}) > 0;
  };
  const DWORD colour0 = defaults.FontColor0;
  const DWORD colour1 = defaults.FontColor1;
  return face.LabelsAllowed && shows(colour0, -2, left, right) && shows(colour0, -1, left, split) &&
         shows(colour0, -1, split, right) && shows(colour1, 0, left, right) &&
         shows(colour1, 1, left, split) && shows(colour1, 1, split, right);
}

std::optional<Capture> ShootClock(HWND clock, bool onBackdrop) {
  Capture shot;
  if (!WaitUntil([&] {
        Backdrop::Pump();
        return FaceDrawn(clock, shot = CaptureScreen(WindowRect(clock)));
      })) {
    return std::nullopt;
  }
  if (!onBackdrop) return shot;
  RECT around = WindowRect(clock);
  InflateRect(&around, kBackdropMargin, kBackdropMargin);
  return CaptureScreen(around);
}

// A dialog shows nothing that changes by itself: once its pending paints are through and reads
// of it stop changing, it is drawn.
std::optional<Capture> ShootDialog(HWND dialog) {
  RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  Capture last = CaptureScreen(WindowRect(dialog));
  int agreeing = 0;
  const bool settled = WaitUntil([&] {
    Capture now = CaptureScreen(WindowRect(dialog));
    agreeing = now == last ? agreeing + 1 : 0;
    last = std::move(now);
    return agreeing >= kSettledReads;
  });
  if (!settled) return std::nullopt;
  return last;
}

std::optional<Capture> ShootSettingsPage(HWND clock, Tab tab) {
  HWND dialog = OpenSettingsPage(clock, tab);
  if (!dialog) return std::nullopt;
  // The tab was clicked; the pointer must not rest on the dialog, whatever it would light up.
  ParkPointer();
  std::optional<Capture> shot = ShootDialog(dialog);
  ClickControl(GetDlgItem(dialog, IDCANCEL));
  if (!WaitDialogClosed(clock)) return std::nullopt;
  return shot;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A bottom-up 24-bit BMP file of the picture: no alpha channel and no colour table, which every
// image tool reads alike.
std::vector<std::uint8_t> BmpFile(const Capture& shot) {
  constexpr std::uint32_t kHeadersSize = 14 + 40;
  const auto width = static_cast<std::uint32_t>(shot.Width());
  const auto height = static_cast<std::uint32_t>(shot.Height());
  const std::uint32_t rowSize = (3 * width + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  out.reserve(kHeadersSize + rowSize * height);
  out.push_back('B');
  out.push_back('M');
  Put32(out, kHeadersSize + rowSize * height);
  Put32(out, 0);
  Put32(out, kHeadersSize);
  Put32(out, 40);  // BITMAPINFOHEADER
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);   // planes
  Put16(out, 24);  // bits per pixel
  Put32(out, 0);   // BI_RGB
  Put32(out, rowSize * height);
  Put32(out, 0);  // no resolution: nothing that differs between runs
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = shot.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < shot.Width(); ++x) {
      const COLORREF pixel = shot.At(x, y);
      out.push_back(GetBValue(pixel));
      out.push_back(GetGValue(pixel));
      out.push_back(GetRValue(pixel));
    }
    out.resize(out.size() + (rowSize - 3 * width), 0);
  }
  return out;
}

bool SaveFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file.flush());
}

// Makes one picture; a message saying what failed, or none.
std::optional<std::string> Make(const Picture& picture) {
  if (!CloseStrayWindows()) return "a clock window from before did not close";
  StoredSettings settings;
  settings.numbers = picture.numbers;
  settings.Apply();
  std::optional<Backdrop> backdrop;
  if (picture.onBackdrop) backdrop.emplace();
  ZelvaneProcess app;
  if (!app.Start()) return "Zelvane.exe did not start";
  HWND clock = app.WaitForWindow();
  if (!clock) return "the clock window did not show";
  ParkPointer();
  const std::optional<Capture> shot = picture.page ? ShootSettingsPage(clock, *picture.page)
                                                   : ShootClock(clock, picture.onBackdrop);
  if (!shot) {
    return picture.page ? "the settings page did not show, settle or close"
                        : "the clock face was not drawn";
  }
  if (!SaveFile(picture.file, BmpFile(*shot))) return "the file could not be written";
  std::printf("%s: %d x %d\n", picture.file, shot->Width(), shot->Height());
  return std::nullopt;
}

}  // namespace
}  // namespace e2e

int main() {
  int failures = 0;
  for (const e2e::Picture& picture : e2e::kPictures) {
    if (const auto failure = e2e::Make(picture)) {
      std::fprintf(stderr, "%s: %s\n", picture.file, failure->c_str());
      ++failures;
    }
  }
  std::fflush(stdout);
  return failures == 0 ? 0 : 1;
}
