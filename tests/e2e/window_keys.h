// The clock placed by keyboard: real key strokes while it is the active window, each waited for
// until the window stands where the stroke puts it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/fixture.h"

namespace e2e {

// The outer rectangle as a place and a size.
struct Box {
  LONG left, top, width, height;
};

std::string Describe(const Box& b);
std::string Placed(HWND window);

struct Stroke {
  WORD key;
  std::vector<WORD> modifiers;
  Box after;
};

// Holds the modifiers, strokes the key and lets them go again.
void Press(const Stroke& stroke);

// A stroke that an edge holds leaves the window where it was; the stroke after it, which moves
// the window again, shows that it was handled and how.
struct EdgeCase {
  const char* name;
  Box start;
  std::vector<Stroke> strokes;
};
void PrintTo(const EdgeCase& c, std::ostream* os);

class KeyEdgeFixture : public ZelvaneTest {
 protected:
  // Starts the clock at the case's place, presses its strokes, and checks that the place the
  // keys left is saved and that the next start opens there: the start-up rule has nothing to
  // pull back.
  void StrokeToTheEdge(const EdgeCase& c);
};

}  // namespace e2e
