/*
 * Checks how a key stroke turns into a move between pages and where that move ends. PageMoveFor
 * gives a step and whether it wraps, and MovedPage applies such a move to a page index and a page
 * count. The two are tested apart, each from a table walked in one loop, so the moves in the
 * second table are written by hand.
 */
#include "dialogs/page_keys.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::uint16_t Key(PageKey key) {
  return static_cast<std::uint16_t>(key);
}
// Raw key numbers, for strokes that must move nothing.
constexpr std::uint16_t kUp = 0x26;
constexpr std::uint16_t kDown = 0x28;
constexpr std::uint16_t kLetterA = 'A';

TEST(PageMoveFor, TheChordsMoveFromAnyControlAndTheArrowsOnlyOnTheStrip) {
  const struct {
    const char* name;
    // Rows name only what is held or true; fields left out take the defaults of KeyStroke.
    KeyStroke stroke;
    // 1 is the next page, -1 the previous one, 0 no move.
    int step;
    bool wraps;
  } cases[] = {
      {"Ctrl+Tab", {.Key = Key(PageKey::Tab), .Control = true}, 1, true},
      {"Ctrl+Shift+Tab", {.Key = Key(PageKey::Tab), .Control = true, .Shift = true}, -1, true},
      {"Ctrl+PgDn", {.Key = Key(PageKey::PageDown), .Control = true}, 1, true},
      {"Ctrl+PgUp", {.Key = Key(PageKey::PageUp), .Control = true}, -1, true},
      {"Ctrl+Tab on the strip",
       {.Key = Key(PageKey::Tab), .Control = true, .OnTabStrip = true},
       1,
       true},
      {"Right on the strip", {.Key = Key(PageKey::Right), .OnTabStrip = true}, 1, false},
      {"Left on the strip", {.Key = Key(PageKey::Left), .OnTabStrip = true}, -1, false},
      // What the dialog and its controls keep for themselves.
      {"Tab", {.Key = Key(PageKey::Tab)}, 0, false},
      {"Shift+Tab", {.Key = Key(PageKey::Tab), .Shift = true}, 0, false},
      {"PgDn", {.Key = Key(PageKey::PageDown)}, 0, false},
      {"Right in a page", {.Key = Key(PageKey::Right)}, 0, false},
      {"Shift+Right on the strip",
       {.Key = Key(PageKey::Right), .Shift = true, .OnTabStrip = true},
       0,
       false},
      {"Up on the strip", {.Key = kUp, .OnTabStrip = true}, 0, false},
      {"Down on the strip", {.Key = kDown, .OnTabStrip = true}, 0, false},
      {"Ctrl+Shift+PgDn",
       {.Key = Key(PageKey::PageDown), .Control = true, .Shift = true},
       0,
       false},
      {"Ctrl+A", {.Key = kLetterA, .Control = true}, 0, false},
      // Ctrl+Alt is AltGr on many keyboards, and Alt+key belongs to the mnemonics.
      {"Ctrl+Alt+Tab", {.Key = Key(PageKey::Tab), .Control = true, .Alt = true}, 0, false},
      {"Alt+Right on the strip",
       {.Key = Key(PageKey::Right), .Alt = true, .OnTabStrip = true},
       0,
       false},
  };
  for (const auto& c : cases) {
    const PageMove move = PageMoveFor(c.stroke);
    // An expectation lets the loop go on, so one run reports every failing row; the name tells
    // which.
    EXPECT_EQ(move.Step, c.step) << c.name;
    // Without a step the wrap flag has no meaning, so the false in those rows is only a filler and
    // is not compared.
    if (move.Step != 0) {
      EXPECT_EQ(move.WrapsRound, c.wraps) << c.name;
    }
  }
}

TEST(MovedPage, ChordsGoRoundTheEndsAndArrowsStopThere) {
  // The values are positional: first the step, then the wrap flag.
  constexpr PageMove kNextRound{1, true}, kPreviousRound{-1, true};
  constexpr PageMove kNext{1, false}, kPrevious{-1, false};
  const struct {
    int page;
    PageMove move;
    int expected;
  } cases[] = {
      {0, kNextRound, 1},
      {3, kNextRound, 4},
      {4, kNextRound, 0},
      {0, kPreviousRound, 4},
      {1, kPreviousRound, 0},
      {4, kPreviousRound, 3},
      {0, kNext, 1},
      {4, kNext, 4},
      {0, kPrevious, 0},
      {4, kPrevious, 3},
      // No page selected: the next one is the first, the previous one the last.
      {-1, kNextRound, 0},
      {-1, kPreviousRound, 4},
      {-1, kNext, 0},
      {-1, kPrevious, 4},
      {5, kNextRound, 0},
      {9, kPrevious, 4},
  };
  for (const auto& c : cases) {
    // With five pages the valid indexes are 0 to 4. From 4, a step of 1 gives 0 when it wraps and
    // stays at 4 when it does not. An index outside, such as -1, 5 or 9, counts as no page, and
    // then even an arrow enters at the near end: next gives 0, previous gives 4.
    EXPECT_EQ(MovedPage(c.page, c.move, 5), c.expected)
        << c.page << " " << c.move.Step << (c.move.WrapsRound ? " round" : "");
  }
  // With a count of zero the index comes back unchanged, although the move wraps; taking a
  // remainder by the count would divide by zero.
  EXPECT_EQ(MovedPage(2, kNextRound, 0), 2) << "no pages to move among";
}

}  // namespace
