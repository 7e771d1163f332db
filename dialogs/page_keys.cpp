/*
 * Turns a key stroke into a page step, and that step into a page index, without touching a window.
 */
#include "dialogs/page_keys.h"

#include <algorithm>

namespace {
constexpr bool Is(std::uint16_t key, PageKey pageKey) {
  return key == static_cast<std::uint16_t>(pageKey);
}
}  // namespace

PageMove PageMoveFor(const KeyStroke& stroke) {
  if (stroke.Alt) return {};
  if (stroke.Control) {
    // Tested before Shift is ruled out, because Shift reverses Ctrl+Tab but cancels the other Ctrl
    // strokes.
    if (Is(stroke.Key, PageKey::Tab)) return {stroke.Shift ? -1 : 1, true};
    if (stroke.Shift) return {};
    if (Is(stroke.Key, PageKey::PageDown)) return {1, true};
    if (Is(stroke.Key, PageKey::PageUp)) return {-1, true};
    return {};
  }
  if (!stroke.OnTabStrip || stroke.Shift) return {};
  if (Is(stroke.Key, PageKey::Right)) return {1, false};
  if (Is(stroke.Key, PageKey::Left)) return {-1, false};
  return {};
}

int MovedPage(int page, PageMove move, int count) {
  if (count <= 0) return page;
  // Without a page on show, the next one is the first and the previous one the last.
  if (page < 0 || page >= count) page = move.Step > 0 ? -1 : count;
  const int moved = page + move.Step;
  if (!move.WrapsRound) return std::clamp(moved, 0, count - 1);
  // C++ keeps the sign in a remainder: back from page 0 of 5, -1 % 5 is -1, and adding 5 gives
  // page 4.
  return (moved % count + count) % count;
}
