/*
 * Checks how a scroll bar message changes one byte of a colour and which setting that colour
 * belongs to. ChannelStep turns a scroll code, the present value and a thumb position into a new
 * channel value or nothing; ChannelValue and WithChannel read and replace that channel within the
 * colour. TargetFromSelection and TargetColour lead from a list selection to the ClockSettings
 * field. The tests take these steps separately and need no window.
 */
#include "dialogs/colour_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/scroll_code.h"

namespace {

// An empty expected value means that the message changes nothing. The thumb comes last and
// defaults to 0, so only the rows for the thumb codes have to give it.
struct StepCase {
  const char* name;
  ScrollCode code;
  int value;
  std::optional<int> expected;
  int thumb = 0;
};

// Google Test finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class ChannelStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(ChannelStepTest, GivesTheNewChannelValue) {
  const StepCase& c = GetParam();
  const auto next =
      ChannelStep(c.code, static_cast<std::uint8_t>(c.value), static_cast<std::uint16_t>(c.thumb));
  // ASSERT ends the test on a mismatch, so neither optional is dereferenced while empty.
  ASSERT_EQ(next.has_value(), c.expected.has_value());
  if (next) {
    EXPECT_EQ(*next, *c.expected);
  }
}

// Paging up from 255 goes to 240 as if from 256, while 254 goes down by a plain 16 to 238. A thumb
// position above 255 is held there: 0x1234 gives 255, not its low byte 0x34. Google Test builds
// the test names from the first field, so those must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, ChannelStepTest,
    testing::Values(StepCase{"LineUp", ScrollCode::LineUp, 100, 99},
                    StepCase{"LineUpAtTheTop", ScrollCode::LineUp, 0, 0},
                    StepCase{"LineDown", ScrollCode::LineDown, 100, 101},
                    StepCase{"LineDownAtTheBottom", ScrollCode::LineDown, 255, 255},
                    StepCase{"PageUpFromTheBottomStopsAt240", ScrollCode::PageUp, 255, 240},
                    StepCase{"PageUpFrom254", ScrollCode::PageUp, 254, 238},
                    StepCase{"PageUp", ScrollCode::PageUp, 240, 224},
                    StepCase{"PageUpNearTheTop", ScrollCode::PageUp, 10, 0},
                    StepCase{"PageUpAtTheTop", ScrollCode::PageUp, 0, 0},
                    StepCase{"PageDown", ScrollCode::PageDown, 16, 32},
                    StepCase{"PageDownFrom240", ScrollCode::PageDown, 240, 255},
                    StepCase{"PageDownNearTheBottom", ScrollCode::PageDown, 250, 255},
                    StepCase{"PageDownAtTheBottom", ScrollCode::PageDown, 255, 255},
                    StepCase{"ThumbPosition", ScrollCode::ThumbPosition, 3, 200, 200},
                    StepCase{"ThumbTrack", ScrollCode::ThumbTrack, 200, 0, 0},
                    // Only a message from elsewhere carries a position past the bar's range.
                    StepCase{"ThumbPastTheRange", ScrollCode::ThumbTrack, 7, 255, 0x1234},
                    StepCase{"Top", ScrollCode::Top, 77, 0},
                    StepCase{"Bottom", ScrollCode::Bottom, 77, 255},
                    StepCase{"EndScroll", ScrollCode::EndScroll, 77, std::nullopt},
                    StepCase{"PastEndScroll", static_cast<ScrollCode>(9), 77, std::nullopt}),
    [](const testing::TestParamInfo<StepCase>& tested) { return tested.param.name; });

// Page steps from either end visit the same stops.
TEST(ChannelStep, PageStepsVisitEverySixteenthValueAndTheTop) {
  std::vector<int> expected;
  for (int stop = 0; stop <= 240; stop += 16) expected.push_back(stop);
  expected.push_back(255);

  std::vector<int> down{0};
  // The loop ends only when a step lands on 255 exactly, so the step from 240 must stop there
  // instead of wrapping in eight bits to 0.
  for (std::uint8_t value = 0; value != 255;) {
    value = *ChannelStep(ScrollCode::PageDown, value, 0);
    down.push_back(value);
  }
  EXPECT_EQ(down, expected);

  std::vector<int> up{255};
  for (std::uint8_t value = 255; value != 0;) {
    value = *ChannelStep(ScrollCode::PageUp, value, 0);
    // Inserting at the front turns the descending stops into the ascending order of the expected
    // list.
    up.insert(up.begin(), value);
  }
  EXPECT_EQ(up, expected);
}

TEST(ChannelStep, PageUpThreeTimesFromTheBottom) {
  std::uint8_t value = 255;
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    value = *ChannelStep(ScrollCode::PageUp, value, 0);
    seen.push_back(value);
  }
  EXPECT_EQ(seen, (std::vector<int>{240, 224, 208}));
}

struct ChannelCase {
  ColourChannel channel;
  std::uint32_t colour;
  int value;  // of the colour's channel
  int newValue;
  std::uint32_t replaced;  // the colour with newValue in the channel
};

// Red is the lowest byte, so 0x00123456 holds red 0x56, green 0x34 and blue 0x12.
TEST(Channels, EachBarReadsAndReplacesItsOwnByteAndClearsTheTopByte) {
  const ChannelCase cases[] = {
      {ColourChannel::Red, 0x00123456, 0x56, 0xAB, 0x001234AB},
      {ColourChannel::Green, 0x00123456, 0x34, 0xAB, 0x0012AB56},
      {ColourChannel::Blue, 0x00123456, 0x12, 0xAB, 0x00AB3456},
      // A stored colour with its top byte set (a hand-edited store, or a failed pick).
      {ColourChannel::Red, 0xFF123456, 0x56, 0x56, 0x00123456},
      {ColourChannel::Blue, 0x7FFFFFFF, 0xFF, 0x00, 0x0000FFFF},
      {ColourChannel::Green, 0xFFFFFFFF, 0xFF, 0x00, 0x00FF00FF},
  };
  for (const ChannelCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << std::hex << c.colour << " channel " << static_cast<int>(c.channel));
    EXPECT_EQ(ChannelValue(c.colour, c.channel), c.value);
    EXPECT_EQ(WithChannel(c.colour, c.channel, static_cast<std::uint8_t>(c.newValue)), c.replaced);
  }
}

TEST(Targets, ListEntriesEditBackgroundAndTheTwoTextColours) {
  ClockSettings settings;
  // Comparing addresses proves that TargetColour refers to the setting itself; a copy with the
  // same value would fail.
  EXPECT_EQ(&TargetColour(settings, kBackgroundTarget), &settings.BackColor);
  EXPECT_EQ(&TargetColour(settings, kComputerTimeTarget), &settings.FontColor0);
  EXPECT_EQ(&TargetColour(settings, kOtherTimeTarget), &settings.FontColor1);
  EXPECT_STREQ(kColourTargetNames[kBackgroundTarget], "Background");
  EXPECT_STREQ(kColourTargetNames[kComputerTimeTarget], "Computer time");
  EXPECT_STREQ(kColourTargetNames[kOtherTimeTarget], "other time");
}

TEST(Targets, ASelectionOutsideTheThreeEntriesKeepsTheTarget) {
  // The second argument is the present target, returned when the first is not an entry from 0 to
  // 2. A selection of 0x10000 would pass for entry 0 if it were cut to 16 bits.
  EXPECT_EQ(TargetFromSelection(0, 2), 0);
  EXPECT_EQ(TargetFromSelection(2, 0), 2);
  EXPECT_EQ(TargetFromSelection(-1, 1), 1) << "LB_ERR: nothing selected";
  EXPECT_EQ(TargetFromSelection(3, 1), 1);
  EXPECT_EQ(TargetFromSelection(0x10000, 2), 2);
}

}  // namespace
