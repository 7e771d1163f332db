// The program's resources as a user's system finds them in Zelvane.exe: which there are, the
// popup menu, the version block and the icon, against the table that the test of the script
// shares (tests/support/expected_resources.h). Loaded as data, since another process's menu
// cannot be read.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "tests/e2e/driver.h"
#include "tests/e2e/screen.h"
#include "tests/support/expected_resources.h"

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

std::wstring Wide(const char* text) {
  return std::wstring(text, text + std::strlen(text));
}

TEST_F(ResourcesTest, PopMenuHoldsTheSevenItemsInOrder) {
  HMENU menu = LoadMenuW(module_, L"PopMenu");
  ASSERT_NE(menu, nullptr);
  HMENU popup = GetSubMenu(menu, 0);
  ASSERT_NE(popup, nullptr);

  const auto& expected = expected_resources::kPopMenuItems;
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
