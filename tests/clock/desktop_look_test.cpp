/*
 * Checks with tables of inputs and expected results how clock settings become a layered window's
 * look, when the frame is drawn, and how wheel turns and opacity steps are counted. Each case
 * passes its settings or numbers as arguments, so no window or shared state is set up and the
 * tests can run in any order. The parts meet at two points: the colour key in DesktopLook must
 * equal FaceBackground, and StepOpacity is tried with 273 notches, the most that TurnWheel gets
 * from one 16-bit delta.
 */
#include "clock/desktop_look.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// Fields not named here keep their ClockSettings defaults, so a case differs from the default
// clock only in these three. Opacity is in percent.
ClockSettings Desktop(std::uint16_t seeThrough, std::uint16_t clickThrough, std::uint32_t opacity) {
  ClockSettings settings;
  settings.SeeThrough = seeThrough;
  settings.ClickThrough = clickThrough;
  settings.Opacity = opacity;
  return settings;
}

TEST(DesktopLook, OnlyWhatIsAskedForMakesTheWindowLayered) {
  struct Case {
    const char* what;
    ClockSettings settings;
    bool layered, passClicks, keyOut;
    // The percentage scaled to 0..255 with a half rounded up: 70 % is 178.5 and gives 179.
    // See-through alone leaves it at 255, because the key and the alpha work independently.
    std::uint8_t alpha;
  };
  const Case cases[] = {
      {"the default clock", Desktop(0, 0, 100), false, false, false, 255},
      {"see-through", Desktop(1, 0, 100), true, false, true, 255},
      {"click-through alone", Desktop(0, 1, 100), true, true, false, 255},
      {"opacity alone", Desktop(0, 0, 70), true, false, false, 179},
      {"all three", Desktop(1, 1, 40), true, true, true, 102},
  };
  for (const Case& c : cases) {
    const LayeredLook look = DesktopLook(c.settings);
    EXPECT_EQ(look.Layered, c.layered) << c.what;
    EXPECT_EQ(look.PassClicks, c.passClicks) << c.what;
    EXPECT_EQ(look.KeyOut, c.keyOut) << c.what;
    EXPECT_EQ(look.Alpha, c.alpha) << c.what;
  }
}

// See-through without a caption keeps its frame for the pointer alone; with click-through, for
// Ctrl's taking back of the clicks alone, wherever the pointer is thought to be.
TEST(FrameDrawn, SeeThroughWithoutACaptionOnlyForThePointer) {
  struct Case {
    const char* what;
    std::uint16_t seeThrough, nonTitle, clickThrough;
    bool pointerOver, clicksTaken;
    bool drawn;
  };
  const Case cases[] = {
      {"opaque, pointer away", 0, 1, 0, false, false, true},
      {"see-through with a caption", 1, 0, 0, false, false, true},
      {"click-through alone", 0, 1, 1, false, false, true},
      {"see-through, pointer away", 1, 1, 0, false, false, false},
      {"see-through, pointer over", 1, 1, 0, true, false, true},
      {"click-through: the pointer over is not enough", 1, 1, 1, true, false, false},
      {"click-through: Ctrl takes the clicks", 1, 1, 1, true, true, true},
      {"click-through with a caption", 1, 0, 1, false, false, true},
  };
  for (const Case& c : cases) {
    ClockSettings settings;
    settings.SeeThrough = c.seeThrough;
    settings.NonTitle = c.nonTitle;
    settings.ClickThrough = c.clickThrough;
    EXPECT_EQ(FrameDrawn(settings, c.pointerOver, c.clicksTaken), c.drawn) << c.what;
  }
}

// The key is what the layer leaves out: it must never be a text colour, or that text vanishes.
TEST(FaceBackground, IsBackColorUnlessATextHasIt) {
  struct Case {
    const char* what;
    std::uint32_t back, text0, text1;
    std::uint16_t seeThrough;
    // The results match trying the background, then the background with bit 0 flipped, then with
    // bit 1 flipped: 0x00FFFFFF gives way to 0x00FFFFFE and then 0x00FFFFFD. Two text colours can
    // rule out at most two of three candidates, so one is always left.
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"opaque: the background as stored", 0x00123456, 0x00123456, 0x00FFFFFF, 0, 0x00123456},
      {"opaque: high bits dropped", 0xFF000000, 0x00FFFFFF, 0x0000FFFF, 0, 0},
      {"see-through: the background", 0x00000000, 0x00FFFFFF, 0x0000FFFF, 1, 0},
      {"text 0 has it", 0x00000000, 0x00000000, 0x0000FFFF, 1, 0x00000001},
      {"text 1 has it", 0x00000000, 0x00FFFFFF, 0x00000000, 1, 0x00000001},
      {"both texts rule out two", 0x00000000, 0x00000000, 0x00000001, 1, 0x00000002},
      {"both texts rule out two, odd", 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFE, 1, 0x00FFFFFD},
      {"high bits of a text", 0x00000010, 0xFF000010, 0x00FFFFFF, 1, 0x00000011},
  };
  for (const Case& c : cases) {
    ClockSettings settings;
    settings.BackColor = c.back;
    settings.FontColor0 = c.text0;
    settings.FontColor1 = c.text1;
    settings.SeeThrough = c.seeThrough;
    EXPECT_EQ(FaceBackground(settings), c.expected) << c.what;
    // Holds for the opaque cases too. If the painted background and the key differed, a
    // see-through window would show its background instead of leaving it out.
    EXPECT_EQ(DesktopLook(settings).ColourKey, c.expected) << c.what;
  }
}

TEST(Opacity, AlphaAndSteps) {
  // Percentages outside 40..100 are held to that range before scaling, so 0 gives the 102 of 40 %.
  const std::pair<std::uint32_t, std::uint8_t> alphas[] = {
      {100, 255}, {90, 230}, {50, 128}, {40, 102}, {0, 102}, {1000, 255}, {0xFFFFFFFF, 255}};
  for (const auto& [percent, alpha] : alphas) EXPECT_EQ(OpacityAlpha(percent), alpha) << percent;

  struct Step {
    std::uint32_t from;
    int notches;
    std::uint32_t to;
  };
  // A notch is ten points added to the current value, not a move to the next multiple of ten: 55
  // becomes 65, while 95 stops at 100. A stored value out of range is brought back even by zero
  // notches.
  const Step steps[] = {
      {70, 1, 80},   {70, -1, 60}, {100, 1, 100},  {40, -1, 40},
      {55, 1, 65},   {95, 1, 100}, {70, 273, 100}, {70, -273, 40},
      {100, -6, 40}, {40, 6, 100}, {70, 0, 70},    {0xFFFFFFFF, 0, 100},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(StepOpacity(s.from, s.notches), s.to) << s.from << " by " << s.notches;
  }
}

TEST(Opacity, MenuItemsRunFromFullToTheLeast) {
  for (unsigned place = 0; place < kOpacityItemCount; ++place) {
    const std::optional<std::uint32_t> opacity = OpacityOfItem(place);
    // Ends the test here if the item has no value, since the next lines dereference it.
    ASSERT_TRUE(opacity);
    EXPECT_EQ(*opacity, 100 - 10 * place);
    EXPECT_EQ(ItemOfOpacity(*opacity), place);
  }
  EXPECT_EQ(OpacityOfItem(kOpacityItemCount), std::nullopt);
  // 55 lies in the range but between two items, and 30 lies below the least, so neither has a
  // place in the menu.
  EXPECT_EQ(ItemOfOpacity(55), std::nullopt);
  EXPECT_EQ(ItemOfOpacity(30), std::nullopt);
}

TEST(TurnWheel, CountsWholeNotchesAndKeepsTheRest) {
  struct Case {
    // The remainder of the turn before and the new movement, where 120 units make a notch. 80 left
    // plus 100 is 180: one notch, 60 kept.
    int left, delta;
    WheelTurn expected;
  };
  const Case cases[] = {
      {0, 120, {1, 0}},     {0, -120, {-1, 0}},      {0, 360, {3, 0}},
      {0, 40, {0, 40}},     {80, 40, {1, 0}},        {80, 100, {1, 60}},
      {-80, -40, {-1, 0}},  {80, -40, {0, -40}},      // the other way drops what was left
      {0, 32767, {273, 7}}, {0, -32768, {-273, -7}},  // a short's range, held
      {-119, -1, {-1, 0}},
  };
  for (const Case& c : cases) {
    const WheelTurn turn = TurnWheel(c.left, c.delta);
    EXPECT_EQ(turn.Notches, c.expected.Notches) << c.left << " + " << c.delta;
    EXPECT_EQ(turn.Left, c.expected.Left) << c.left << " + " << c.delta;
  }
}

}  // namespace
