#pragma once
// The settings dialog's keyboard rule for its pages, as every tabbed dialog has it: Ctrl+Tab and
// Ctrl+PgDn show the next page and Ctrl+Shift+Tab and Ctrl+PgUp the previous one from any
// control, round from the last page to the first and back; on the focused tab strip the Right
// and Left arrow keys go to the neighbouring page and stop at the ends.
#include <cstdint>

// The keys of the rule, numbered as the platform's virtual-key codes (the settings dialog checks
// each against its VK_ name).
enum class PageKey : std::uint16_t {
  Tab = 0x09,
  PageUp = 0x21,
  PageDown = 0x22,
  Left = 0x25,
  Right = 0x27,
};

// One key pressed, with the modifiers held and where the focus is.
struct KeyStroke {
  std::uint16_t Key = 0;
  bool Control = false;
  bool Shift = false;
  bool Alt = false;
  bool OnTabStrip = false;
};

// How a key stroke moves through the pages: Step is 1 for the next page, -1 for the previous one,
// 0 for a stroke that is no page switch.
struct PageMove {
  int Step = 0;
  bool WrapsRound = false;
};

PageMove PageMoveFor(const KeyStroke& stroke);

// The page that a move from `page` shows among `count` pages. A page outside 0..count-1 (none
// selected) moves as if from before the first page, or past the last one backwards.
int MovedPage(int page, PageMove move, int count);
