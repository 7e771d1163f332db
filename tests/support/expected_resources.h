#pragma once
// What the resources of Zelvane.exe must be, in one place for both tests of them: the one that
// links the resource script into itself (tests/app/resources_test.cpp) and the one that reads
// the built program (tests/e2e/resources_test.cpp). Numbers stand as the program's interfaces
// fix them, not taken from the program's own id header, so a changed id shows.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "zelvane_version.h"

namespace expected_resources {

// Resource types, as the numbers that the RT_ names stand for.
inline constexpr WORD kBitmap = 2;
inline constexpr WORD kMenu = 4;
inline constexpr WORD kDialog = 5;
inline constexpr WORD kGroupIcon = 14;
inline constexpr WORD kVersion = 16;
inline constexpr WORD kManifest = 24;

struct Resource {
  const char* Name;  // as the script names it; resource names are not case-sensitive
  WORD Type;
};

// Every named resource, and nothing else named: the icons, the bitmaps, the popup menu and the
// dialog templates. (The icons' images are numbered resources of their groups, and the version
// block is number 1.)
inline constexpr Resource kNamedResources[] = {
    {"ZELV", kGroupIcon},  {"xthis", kGroupIcon}, {"xspeed", kGroupIcon},  {"xcolor", kGroupIcon},
    {"xfont", kGroupIcon}, {"ZELV", kBitmap},     {"ABOUT", kBitmap},      {"OUTLINE5", kBitmap},
    {"PopMenu", kMenu},    {"AboutBox", kDialog}, {"SettingBox", kDialog}, {"ComDlg", kDialog},
    {"SpeedDlg", kDialog}, {"TimeAdj", kDialog},  {"ColorDlg", kDialog},   {"FontDlg", kDialog},
};
inline constexpr WORD kVersionId = 1;
// The manifest that Windows reads when it starts the program.
inline constexpr WORD kManifestId = 1;

// What the manifest says: the program is aware of the system DPI (so Windows does not stretch
// it as a bitmap), and it depends on no other assembly, such as version 6 of the common
// controls, whose themes draw group-box captions in their own colour on the skin.
inline constexpr const char* kSystemDpiAware =
    "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>";
inline constexpr const char* kNoDependency = "<dependency";
// A per-monitor awareness would take the place of the system's.
inline constexpr const char* kNoOtherAwareness = "dpiAwareness";

struct MenuItem {
  UINT Id;           // 0 for a separator
  const char* Text;  // null for a separator
};

// What GetMenuItemID gives for an item that opens a submenu; the submenu's items are listed
// on their own.
inline constexpr UINT kSubmenuId = 0xFFFFFFFF;

// The items of the popup menu PopMenu's one submenu, in order.
inline constexpr MenuItem kPopMenuItems[] = {
    {101, "Zelvane"},         {0, nullptr},
    {131, "&Settings.."},     {151, "Top &Window"},
    {152, "Non &Title"},      {153, "S&ee Through"},
    {157, "O&utline"},        {154, "&Click Through"},
    {155, "Tray &Icon"},      {156, "St&art with Windows"},
    {kSubmenuId, "&Opacity"}, {0, nullptr},
    {102, "E&xit"},
};
// Where the submenu "&Opacity" stands, as the list above puts it.
inline constexpr int kOpacityPosition = [] {
  int position = 0;
  while (kPopMenuItems[position].Id != kSubmenuId) ++position;
  return position;
}();
inline constexpr MenuItem kOpacityMenuItems[] = {
    {160, "&100%"}, {161, "&90%"}, {162, "&80%"}, {163, "&70%"},
    {164, "&60%"},  {165, "&50%"}, {166, "&40%"},
};

// The version block: file and product version, the project's version.
inline constexpr DWORD kVersionMS = (ZELVANE_VERSION_MAJOR << 16) | ZELVANE_VERSION_MINOR;
inline constexpr DWORD kVersionLS = (ZELVANE_VERSION_PATCH << 16) | ZELVANE_VERSION_TWEAK;
struct VersionText {
  const char* Name;
  const char* Value;
};
inline constexpr VersionText kVersionTexts[] = {
    {"FileVersion", ZELVANE_VERSION_TEXT},
    {"ProductVersion", ZELVANE_VERSION_TEXT},
    {"FileDescription", "Zelvane"},
    {"InternalName", "Zelvane"},
};

// A named resource as the module holds it: its name in capitals, as the resource compiler
// stores it, and its type.
using Found = std::pair<std::string, WORD>;

inline std::string Capitals(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// kNamedResources as the module must hold them, sorted.
inline std::vector<Found> Expected() {
  std::vector<Found> expected;
  for (const Resource& resource : kNamedResources) {
    expected.emplace_back(Capitals(resource.Name), resource.Type);
  }
  std::sort(expected.begin(), expected.end());
  return expected;
}

inline BOOL CALLBACK CollectName(HMODULE, LPCSTR type, LPSTR name, LPARAM found) {
  if (!IS_INTRESOURCE(name)) {
    reinterpret_cast<std::vector<Found>*>(found)->emplace_back(
        Capitals(name), static_cast<WORD>(reinterpret_cast<ULONG_PTR>(type)));
  }
  return TRUE;
}

inline BOOL CALLBACK CollectType(HMODULE module, LPSTR type, LPARAM found) {
  if (IS_INTRESOURCE(type)) EnumResourceNamesA(module, type, CollectName, found);
  return TRUE;
}

// The text of the module's manifest; empty when it has none.
inline std::string ManifestText(HMODULE module) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(kManifestId), MAKEINTRESOURCEA(kManifest));
  const void* data = found != nullptr ? LockResource(LoadResource(module, found)) : nullptr;
  if (data == nullptr) return {};
  return std::string(static_cast<const char*>(data), SizeofResource(module, found));
}

// Every named resource of the module, of the numbered types, sorted.
inline std::vector<Found> NamedResourcesOf(HMODULE module) {
  std::vector<Found> found;
  EnumResourceTypesA(module, CollectType, reinterpret_cast<LPARAM>(&found));
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace expected_resources
