// The program's resources as a user's system finds them in Zelvane.exe: which there are, the
// popup menu, the version block and the icon, against the table that the test of the script
// shares (tests/support/expected_resources.h). Loaded as data, since another process's menu
// cannot be read. And the dialogs' pictures as the running program shows them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/driver.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/screen.h"
#include "tests/support/expected_resources.h"
#include "tests/support/resource_pictures.h"
#include "win32/handle_owners.h"

namespace e2e {
namespace {

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW(ZelvaneProcess::ExePath().c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << "error " << GetLastError();
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }
  HMODULE module_ = nullptr;
};

TEST_F(ResourcesTest, ZelvaneExeNamesExactlyTheExpectedResources) {
  EXPECT_EQ(expected_resources::NamedResourcesOf(module_), expected_resources::Expected());
  EXPECT_NE(FindResourceW(module_, MAKEINTRESOURCEW(expected_resources::kVersionId),
                          MAKEINTRESOURCEW(expected_resources::kVersion)),
            nullptr);
}

TEST_F(ResourcesTest, ManifestDeclaresTheProgramAwareOfTheSystemDpiAndNothingElse) {
  const std::string manifest = expected_resources::ManifestText(module_);
  EXPECT_NE(manifest.find(expected_resources::kSystemDpiAware), std::string::npos) << manifest;
  EXPECT_EQ(manifest.find(expected_resources::kNoOtherAwareness), std::string::npos) << manifest;
  EXPECT_EQ(manifest.find(expected_resources::kNoDependency), std::string::npos) << manifest;
}

std::wstring Wide(const char* text) {
  return std::wstring(text, text + std::strlen(text));
}

// The items of a menu against a list, position by position.
template <std::size_t Count>
void ExpectMenuItems(HMENU popup, const expected_resources::MenuItem (&expected)[Count]) {
  ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(std::size(expected)));
  for (int position = 0; position < GetMenuItemCount(popup); ++position) {
    const expected_resources::MenuItem& item = expected[position];
    SCOPED_TRACE(position);
    EXPECT_EQ(GetMenuItemID(popup, position), item.Id);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ASSERT_TRUE(GetMenuItemInfoW(popup, static_cast<UINT>(position), TRUE, &info));
    EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, item.Text == nullptr);
    if (item.Text) {
      EXPECT_EQ(info.fState & (MFS_CHECKED | MFS_DISABLED), 0u) << "enabled and unchecked";
      std::array<wchar_t, 64> text{};
      const int length = GetMenuStringW(popup, static_cast<UINT>(position), text.data(),
                                        static_cast<int>(text.size()), MF_BYPOSITION);
      EXPECT_EQ(std::wstring(text.data(), static_cast<size_t>(length)), Wide(item.Text));
    }
  }
}

TEST_F(ResourcesTest, PopMenuHoldsItsItemsInOrder) {
  HMENU menu = LoadMenuW(module_, L"PopMenu");
  ASSERT_NE(menu, nullptr);
  HMENU popup = GetSubMenu(menu, 0);
  ASSERT_NE(popup, nullptr);
  ExpectMenuItems(popup, expected_resources::kPopMenuItems);
  HMENU opacity = GetSubMenu(popup, expected_resources::kOpacityPosition);
  ASSERT_NE(opacity, nullptr);
  ExpectMenuItems(opacity, expected_resources::kOpacityMenuItems);
  DestroyMenu(menu);
}

std::wstring VersionString(const std::vector<BYTE>& block, const wchar_t* name) {
  struct Translation {
    WORD language, codePage;
  };
  Translation* translations = nullptr;
  UINT size = 0;
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translations), &size) ||
      size < sizeof(Translation)) {
    return L"<no translation>";
  }
  std::array<wchar_t, 128> path{};
  swprintf(path.data(), path.size(), L"\\StringFileInfo\\%04x%04x\\%ls", translations->language,
           translations->codePage, name);
  wchar_t* value = nullptr;
  if (!VerQueryValueW(block.data(), path.data(), reinterpret_cast<void**>(&value), &size) ||
      !value) {
    return L"<missing>";
  }
  return std::wstring(value);
}

TEST(VersionTest, VersionBlockNamesZelvane0011) {
  const std::wstring exe = ZelvaneProcess::ExePath();
  const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedSize = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize));
  ASSERT_GE(fixedSize, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, expected_resources::kVersionMS);
  EXPECT_EQ(fixed->dwFileVersionLS, expected_resources::kVersionLS);
  EXPECT_EQ(fixed->dwProductVersionMS, expected_resources::kVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, expected_resources::kVersionLS);
  for (const expected_resources::VersionText& text : expected_resources::kVersionTexts) {
    EXPECT_EQ(VersionString(block, Wide(text.Name).c_str()), Wide(text.Value)) << text.Name;
  }
}

#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
struct IconGroupHeader {
  WORD reserved, type, count;
};
#pragma pack(pop)

TEST_F(ResourcesTest, IconZelvHasSmallAndLargeImages) {
  HRSRC found = FindResourceW(module_, L"ZELV", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module_, found)));
  ASSERT_NE(bytes, nullptr);
  ASSERT_GE(SizeofResource(module_, found), sizeof(IconGroupHeader));
  const auto* header = reinterpret_cast<const IconGroupHeader*>(bytes);
  EXPECT_EQ(header->type, 1) << "an icon, not a cursor";
  ASSERT_GE(SizeofResource(module_, found),
            sizeof(IconGroupHeader) + header->count * sizeof(IconGroupEntry));
  const auto* entries = reinterpret_cast<const IconGroupEntry*>(bytes + sizeof(IconGroupHeader));
  bool small = false;
  bool large = false;
  for (WORD i = 0; i < header->count; ++i) {
    small = small || (entries[i].width == 16 && entries[i].height == 16);
    large = large || (entries[i].width == 32 && entries[i].height == 32);
    // Every image the group names is there.
    EXPECT_NE(FindResourceW(module_, MAKEINTRESOURCEW(entries[i].id), MAKEINTRESOURCEW(3)), nullptr)
        << "image " << entries[i].id;
  }
  EXPECT_TRUE(small) << "16 x 16";
  EXPECT_TRUE(large) << "32 x 32";
}

// The dialogs' pictures as the user sees them: the About box's "ABOUT" and the base page's
// "OUTLINE5", each in a static control of style SS_BITMAP that the platform fills from the
// program's resources itself, show on screen the pixels that the tests' reader decodes from the
// bytes of that resource in Zelvane.exe.
struct PictureCase {
  const char* name;  // of the bitmap resource
  HWND (*open)(HWND clock);
};

void PrintTo(const PictureCase& c, std::ostream* os) {
  *os << c.name;
}

// The one static control of style SS_BITMAP among the children of `holder`, or null.
HWND PictureControl(HWND holder) {
  for (HWND child = GetWindow(holder, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    std::array<wchar_t, 16> name{};
    GetClassNameW(child, name.data(), static_cast<int>(name.size()));
    if (_wcsicmp(name.data(), L"Static") == 0 && (Style(child) & SS_TYPEMASK) == SS_BITMAP) {
      return child;
    }
  }
  return nullptr;
}

class MemoryContext {
 public:
  MemoryContext() : dc_(CreateCompatibleDC(nullptr)) {}
  MemoryContext(const MemoryContext&) = delete;
  MemoryContext& operator=(const MemoryContext&) = delete;
  ~MemoryContext() {
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// The picture as the control paints it over a client area of width x height: its bitmap
// stretched with StretchBlt in a device context's default mode. Where the client area has the
// picture's size, that is the picture itself; Wine sizes the control's window, not its client
// area, to the bitmap, so that a static edge takes a pixel off each side.
resource_pictures::Picture AsPainted(const resource_pictures::Picture& picture, int width,
                                     int height) {
  const WindowContext screen(nullptr);
  // The picture's own bitmap, from plain rows: the platform decodes nothing here.
  const BitmapObject source(CreateCompatibleBitmap(screen.Get(), picture.width, picture.height));
  std::vector<uint32_t> rows;
  for (COLORREF p : picture.pixels) {
    rows.push_back(uint32_t{GetRValue(p)} << 16 | uint32_t{GetGValue(p)} << 8 | GetBValue(p));
  }
  const BITMAPINFO sourceRows = resource_pictures::TopDownRows(picture.width, picture.height);
  SetDIBits(screen.Get(), source.Get(), 0, static_cast<UINT>(picture.height), rows.data(),
            &sourceRows, DIB_RGB_COLORS);
  const BitmapObject target(CreateCompatibleBitmap(screen.Get(), width, height));
  {
    const MemoryContext from, to;
    const SelectedObject fromBitmap(from.Get(), source.Get()), toBitmap(to.Get(), target.Get());
    StretchBlt(to.Get(), 0, 0, width, height, from.Get(), 0, 0, picture.width, picture.height,
               SRCCOPY);
  }
  return {width, height, resource_pictures::BitmapPixels(target.Get(), width, height)};
}

std::vector<COLORREF> Pixels(const Capture& shot) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) pixels.push_back(shot.At(x, y));
  }
  return pixels;
}

// The bitmap resource `name` of Zelvane.exe, as the tests' reader decodes it.
resource_pictures::Picture DecodedFromProgram(const char* name) {
  HMODULE module = LoadLibraryExW(ZelvaneProcess::ExePath().c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) {
    ADD_FAILURE() << "Zelvane.exe cannot be read, error " << GetLastError();
    return {};
  }
  resource_pictures::Picture picture = resource_pictures::Decoded(module, name);
  FreeLibrary(module);
  return picture;
}

// Waits until the control shows exactly the expected pixels over its client area, as it does
// once its dialog shows, maybe after the dialog is found.
testing::AssertionResult ShowsPixels(HWND control, const resource_pictures::Picture& expected) {
  WaitUntil([&] {
    return static_cast<bool>(
        resource_pictures::SamePixels(Pixels(CaptureClient(control)), expected));
  });
  return resource_pictures::SamePixels(Pixels(CaptureClient(control)), expected);
}

const PictureCase kPictureCases[] = {
    {"ABOUT", [](HWND clock) { return OpenDialog(clock, IDM_ABOUT); }},
    {"OUTLINE5",
     [](HWND clock) {
       HWND settings = OpenSettingsPage(clock, Tab::This);
       return settings != nullptr ? CurrentPage(settings) : nullptr;
     }},
};

class DialogPictureTest : public ZelvaneTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(DialogPictureTest, ShowsThePixelsOfTheResource) {
  const resource_pictures::Picture picture = DecodedFromProgram(GetParam().name);
  ASSERT_FALSE(picture.pixels.empty());

  ASSERT_NE(StartWith({}), nullptr);
  HWND holder = GetParam().open(Clock());
  ASSERT_NE(holder, nullptr);
  HWND control = PictureControl(holder);
  ASSERT_NE(control, nullptr);
  RECT client{};
  GetClientRect(control, &client);
  // At least all of the picture but its edge's pixels, and never larger than the picture.
  EXPECT_GE(client.right, picture.width - 2);
  EXPECT_LE(client.right, picture.width);
  EXPECT_GE(client.bottom, picture.height - 2);
  EXPECT_LE(client.bottom, picture.height);
  EXPECT_TRUE(ShowsPixels(control, AsPainted(picture, client.right, client.bottom)));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogPictureTest, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& tested) {
                           return tested.param.name;
                         });

// At a system DPI above 96 the program shows each picture enlarged to its size scaled to the
// DPI, pixel by pixel: what StretchBlt's default mode makes of it over the control's client
// area. Run in the session of
// tools/wine-session.sh --dpi 144; at 96 DPI the test above holds instead.
class HighDpiPictureTest : public ZelvaneTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(HighDpiPictureTest, ShowsThePictureEnlargedToTheDpi) {
  const WindowContext screen(nullptr);
  const int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSX);
  if (dpi == 96) GTEST_SKIP() << "needs wine-session.sh --dpi N, N other than 96";
  const resource_pictures::Picture picture = DecodedFromProgram(GetParam().name);
  ASSERT_FALSE(picture.pixels.empty());
  const int fullWidth = MulDiv(picture.width, dpi, 96);
  const int fullHeight = MulDiv(picture.height, dpi, 96);

  ASSERT_NE(StartWith({}), nullptr);
  HWND holder = GetParam().open(Clock());
  ASSERT_NE(holder, nullptr);
  HWND control = PictureControl(holder);
  ASSERT_NE(control, nullptr);
  // Its size at the DPI, or a little smaller in the same shape where its dialog's units, which
  // grow a little less than the DPI, leave less room.
  const RECT window = WindowRect(control);
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  EXPECT_LE(width, fullWidth);
  EXPECT_LE(height, fullHeight);
  EXPECT_GE(width * 100, fullWidth * 95);
  EXPECT_GE(height * 100, fullHeight * 95);
  EXPECT_NEAR(width * fullHeight, height * fullWidth, fullWidth + fullHeight) << "its shape";
  RECT client{};
  GetClientRect(control, &client);
  EXPECT_TRUE(ShowsPixels(control, AsPainted(picture, client.right, client.bottom)));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HighDpiPictureTest, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& tested) {
                           return tested.param.name;
                         });

// Wine has no Arial, the clock's default face; the prefix puts Liberation Sans, which has its
// metrics, in its place, at the exact cell height the clock asks for.
TEST(PrefixTest, ArialIsDrawnAsLiberationSans) {
  const std::wstring sample = L"Sun PM 12:34:56";
  EXPECT_TRUE(RenderText(L"Arial", 25, sample) == RenderText(L"Liberation Sans", 25, sample));

  LOGFONTW description{};
  description.lfHeight = 25;
  description.lfCharSet = DEFAULT_CHARSET;
  wcscpy(description.lfFaceName, L"Arial");
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontIndirectW(&description);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  EXPECT_EQ(metrics.tmHeight, 25);
  EXPECT_NE(metrics.tmPitchAndFamily & TMPF_TRUETYPE, 0) << "a scalable face";
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
}

// The test prefix must show the Japanese clock face: its Latin face has no such glyphs, so they
// come from the linked Japanese font, each different, not the one box of a missing glyph.
TEST(PrefixTest, JapaneseGlyphsOfTheClockFaceAreDrawn) {
  const auto missing = RenderText(L"Arial", 32, L"\uE000");  // a private-use code point
  ASSERT_FALSE(missing.empty());
  const auto earth = RenderText(L"Arial", 32, L"\u5730");
  const auto ship = RenderText(L"Arial", 32, L"\u8239");
  EXPECT_TRUE(earth != missing) << "U+5730 is drawn as a missing glyph";
  EXPECT_TRUE(ship != missing) << "U+8239 is drawn as a missing glyph";
  EXPECT_TRUE(earth != ship);
}

}  // namespace
}  // namespace e2e
