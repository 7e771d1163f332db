#pragma once
// Counts of the GDI and USER objects that a test can still make, for tests that show that
// repeating something leaves no object behind. Neither platform counts them for the test:
// Wine's GetGuiResources is a stub that answers 0. So each count fills the table that holds
// such objects until the platform refuses one more, and frees them all again. Under Wine that
// table is shared by every process of the session (65,536 GDI objects) and refuses after the
// last free entry; Windows refuses a process at its quota (10,000 of each by default). Either
// way the count falls by one for every object that the test's process keeps alive.
#include <windows.h>

#include <vector>

namespace objects {

// More than either table can hold; a count that reaches it has found no limit.
inline constexpr int kCountCeiling = 70'000;

// How many more GDI objects this process can make now (the smallest kind: a region).
inline int GdiHeadroom() {
  std::vector<HRGN> made;
  made.reserve(kCountCeiling);
  while (static_cast<int>(made.size()) < kCountCeiling) {
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    if (region == nullptr) break;
    made.push_back(region);
  }
  for (HRGN region : made) DeleteObject(region);
  return static_cast<int>(made.size());
}

// How many more USER objects (windows, menus, icons, cursors share one table) this process
// can make now (the smallest kind: an empty menu).
inline int UserHeadroom() {
  std::vector<HMENU> made;
  made.reserve(kCountCeiling);
  while (static_cast<int>(made.size()) < kCountCeiling) {
    HMENU menu = CreateMenu();
    if (menu == nullptr) break;
    made.push_back(menu);
  }
  for (HMENU menu : made) DestroyMenu(menu);
  return static_cast<int>(made.size());
}

// Both counts at one moment. The objects that something left alive since an earlier moment
// are that moment's headroom less this one's.
struct Headroom {
  int Gdi = 0;
  int User = 0;
};

inline Headroom MeasureHeadroom() {
  return {GdiHeadroom(), UserHeadroom()};
}

}  // namespace objects
