// The program's resources, compiled into this test from the same script as into the program.
#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/expected_resources.h"
#include "tests/support/resource_pictures.h"
#include "win32/handle_owners.h"

namespace {
using namespace expected_resources;

TEST(Resources, TheScriptNamesExactlyTheExpectedResources) {
  EXPECT_EQ(NamedResourcesOf(GetModuleHandleA(nullptr)), Expected());
  EXPECT_NE(FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kVersionId),
                          MAKEINTRESOURCEA(kVersion)),
            nullptr);
}

TEST(Resources, ManifestDeclaresTheProgramAwareOfTheSystemDpiAndNothingElse) {
  const std::string manifest = ManifestText(GetModuleHandleA(nullptr));
  EXPECT_NE(manifest.find(kSystemDpiAware), std::string::npos) << manifest;
  EXPECT_EQ(manifest.find(kNoOtherAwareness), std::string::npos) << manifest;
  EXPECT_EQ(manifest.find(kNoDependency), std::string::npos) << manifest;
}

// The items of a menu against a list, position by position.
template <std::size_t Count>
void ExpectMenuItems(HMENU popup, const MenuItem (&items)[Count]) {
  ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(Count));
  for (UINT position = 0; position < Count; ++position) {
    const MenuItem& want = items[position];
    char text[64] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    ASSERT_TRUE(GetMenuItemInfoA(popup, position, TRUE, &info));
    EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, want.Text == nullptr) << position;
    if (want.Text != nullptr) {
      if (want.Id != kSubmenuId) {
        EXPECT_EQ(info.wID, want.Id) << position;
      }
      EXPECT_EQ(std::string(text), want.Text) << position;
    }
  }
}

TEST(Resources, PopupMenuHasTheCommandsInOrder) {
  HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), "PopMenu");
  ASSERT_NE(menu, nullptr);
  HMENU popup = GetSubMenu(menu, 0);
  ASSERT_NE(popup, nullptr);
  ExpectMenuItems(popup, kPopMenuItems);
  HMENU opacity = GetSubMenu(popup, kOpacityPosition);
  ASSERT_NE(opacity, nullptr);
  ExpectMenuItems(opacity, kOpacityMenuItems);
  DestroyMenu(menu);
}

// The icon "zelv" (names are not case-sensitive) holds a 16 x 16 and a 32 x 32 image with
// alpha and a 16 x 16 one in 16 colours for the settings dialog's tab strip, and it loads at
// both sizes.
TEST(Resources, IconHasSmallAndLargeImages) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC group = FindResourceA(module, "zelv", RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
  ASSERT_NE(directory, nullptr);
  // The group directory: reserved, type and count (16 bits each), then 14-byte entries of width,
  // height, colours, reserved, planes, bit count, size and id.
  const WORD count = *reinterpret_cast<const WORD*>(directory + 4);
  ASSERT_EQ(count, 3);
  std::vector<std::pair<int, int>> images;  // (width, bits per pixel)
  for (WORD i = 0; i < count; ++i) {
    const BYTE* entry = directory + 6 + 14 * i;
    EXPECT_EQ(entry[0], entry[1]);  // square
    images.emplace_back(entry[0], *reinterpret_cast<const WORD*>(entry + 6));
  }
  EXPECT_EQ(images, (std::vector<std::pair<int, int>>{{16, 32}, {32, 32}, {16, 4}}));

  for (int size : {16, 32}) {
    auto icon = static_cast<HICON>(LoadImageA(module, "zelv", IMAGE_ICON, size, size, 0));
    EXPECT_NE(icon, nullptr) << size;
    if (icon != nullptr) DestroyIcon(icon);
  }
}

// The bitmaps as the platform itself makes pictures of them: LoadBitmapA, as the dialogs load
// the skin tile, and LoadImageA without flags, as a static control of style SS_BITMAP loads its
// picture, each give a bitmap of the display's format (a DIB section could not take compressed
// rows). Read back, each shows what the tests' reader decodes from the same resource bytes:
// the plain rows of the tile and the run-length encoded ones of the dialogs' pictures.
TEST(Resources, BitmapsLoadAsThePicturesTheirBytesHold) {
  struct Loader {
    const char* how;
    HBITMAP (*load)(HMODULE, const char*);
  };
  const Loader loaders[] = {
      {"LoadBitmapA", [](HMODULE module, const char* name) { return LoadBitmapA(module, name); }},
      {"LoadImageA",
       [](HMODULE module, const char* name) {
         return static_cast<HBITMAP>(LoadImageA(module, name, IMAGE_BITMAP, 0, 0, 0));
       }},
  };
  struct Picture {
    const char* name;
    int width, height;
  };
  HMODULE module = GetModuleHandleA(nullptr);
  for (const Picture& picture :
       {Picture{"ZELV", 8, 8}, Picture{"ABOUT", 56, 146}, Picture{"OUTLINE5", 165, 85}}) {
    const resource_pictures::Picture expected = resource_pictures::Decoded(module, picture.name);
    ASSERT_EQ(expected.width, picture.width) << picture.name;
    ASSERT_EQ(expected.height, picture.height) << picture.name;
    for (const Loader& loader : loaders) {
      SCOPED_TRACE(std::string(picture.name) + " by " + loader.how);
      const BitmapObject bitmap(loader.load(module, picture.name));
      ASSERT_NE(bitmap.Get(), nullptr);
      BITMAP shape{};
      ASSERT_NE(GetObjectA(bitmap.Get(), sizeof shape, &shape), 0);
      EXPECT_EQ(shape.bmWidth, picture.width);
      EXPECT_EQ(shape.bmHeight, picture.height);
      EXPECT_EQ(shape.bmBits, nullptr) << "a bitmap of the display's format, not a DIB section";
      EXPECT_TRUE(resource_pictures::SamePixels(
          resource_pictures::BitmapPixels(bitmap.Get(), picture.width, picture.height), expected));
    }
  }
}

std::string VersionString(const std::vector<char>& block, const char* name) {
  char* value = nullptr;
  UINT length = 0;
  const std::string path = std::string("\\StringFileInfo\\040904b0\\") + name;
  if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) ||
      value == nullptr) {
    return "";
  }
  return value;
}

TEST(Resources, VersionBlockNamesTheProgram) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &handle);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, kVersionMS);
  EXPECT_EQ(fixed->dwFileVersionLS, kVersionLS);
  EXPECT_EQ(fixed->dwProductVersionMS, kVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, kVersionLS);
  for (const VersionText& text : kVersionTexts) {
    EXPECT_EQ(VersionString(block, text.Name), text.Value) << text.Name;
  }
}
}  // namespace
