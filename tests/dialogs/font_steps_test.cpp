/*
 * Checks two rules of a font page: which size a scroll code gives, and which faces its list lets
 * in. Both run as parameterised tests, where each table row becomes a test of its own and the
 * row's name ends the test's name. A third test feeds each result of FontSizeStep back in as the
 * next size, so it covers a run of steps where the table covers single ones.
 */
#include "dialogs/font_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/scroll_code.h"

namespace {

struct SizeCase {
  const char* name;
  ScrollCode code;
  int size;
  // Empty means that the code gives no new size. That differs from an unchanged size: up at 32
  // still expects the value 32.
  std::optional<int> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizeCase. Without it a failure would print the row's raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class FontSizeStepTest : public testing::TestWithParam<SizeCase> {};

TEST_P(FontSizeStepTest, GivesTheNewSize) {
  const SizeCase& c = GetParam();
  // The size wraps nowhere here, since the rows stay within -32768..32767.
  const auto next = FontSizeStep(c.code, static_cast<std::int16_t>(c.size));
  // An assertion, not an expectation: it ends the test on a mismatch, so below a filled result
  // implies a filled expected value and neither dereference can meet an empty optional.
  ASSERT_EQ(next.has_value(), c.expected.has_value());
  if (next) {
    EXPECT_EQ(*next, *c.expected);
  }
}

// The names become parts of test names, so a new row needs a unique one made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, FontSizeStepTest,
    testing::Values(SizeCase{"UpArrow", ScrollCode::LineUp, 18, 19},
                    SizeCase{"AboveTheThumb", ScrollCode::PageUp, 18, 19},
                    SizeCase{"DownArrow", ScrollCode::LineDown, 18, 17},
                    SizeCase{"BelowTheThumb", ScrollCode::PageDown, 18, 17},
                    SizeCase{"UpAtTheLargest", ScrollCode::LineUp, 32, 32},
                    SizeCase{"PageUpTo32", ScrollCode::PageUp, 31, 32},
                    SizeCase{"DownAtTheSmallest", ScrollCode::LineDown, 0, 0},
                    SizeCase{"PageDownAtTheSmallest", ScrollCode::PageDown, 0, 0},
                    SizeCase{"DownFromOne", ScrollCode::LineDown, 1, 0},
                    SizeCase{"ThumbPosition", ScrollCode::ThumbPosition, 18, std::nullopt},
                    SizeCase{"ThumbTrack", ScrollCode::ThumbTrack, 18, std::nullopt},
                    SizeCase{"Top", ScrollCode::Top, 18, std::nullopt},
                    SizeCase{"Bottom", ScrollCode::Bottom, 18, std::nullopt},
                    SizeCase{"EndScroll", ScrollCode::EndScroll, 18, std::nullopt},
                    // The size as an unsigned 16-bit number: a stored negative size is one of
                    // 32768..65535, so up stops at 32 and down takes one away.
                    SizeCase{"UpFromANegativeSize", ScrollCode::LineUp, -5, 32},
                    SizeCase{"DownFromANegativeSize", ScrollCode::LineDown, -5, -6},
                    SizeCase{"UpFromTheSmallestStored", ScrollCode::PageUp, -32, 32},
                    SizeCase{"DownFromTheSmallestStored", ScrollCode::PageDown, -32, -33},
                    // Both ends of the 16-bit range: 65535 up is capped, not wrapped to 0;
                    // 32768 down is 32767.
                    SizeCase{"UpFrom65535", ScrollCode::LineUp, -1, 32},
                    SizeCase{"DownFrom65535", ScrollCode::PageDown, -1, -2},
                    SizeCase{"UpFrom32768", ScrollCode::PageUp, -32768, 32},
                    SizeCase{"DownFrom32768", ScrollCode::LineDown, -32768, 32767},
                    SizeCase{"UpFrom32767", ScrollCode::LineUp, 32767, 32},
                    SizeCase{"UpFromALargerSize", ScrollCode::LineUp, 40, 32},
                    SizeCase{"DownFromALargerSize", ScrollCode::LineDown, 40, 39}),
    [](const testing::TestParamInfo<SizeCase>& tested) { return tested.param.name; });

TEST(FontSizeStep, TheArrowsWalkTheWholeRangeAndStopAtItsEnds) {
  std::int16_t size = 0;
  // Forty steps are eight more than the range needs: step 32 reaches 32, and steps 33 to 40 must
  // stay there.
  for (int step = 1; step <= 40; ++step) {
    size = *FontSizeStep(ScrollCode::LineUp, size);
    ASSERT_EQ(size, std::min(step, 32));
  }
  // Starts from the 32 that the first loop left: step 1 gives 31, step 32 gives 0, and the last
  // eight stay at 0.
  for (int step = 1; step <= 40; ++step) {
    size = *FontSizeStep(ScrollCode::LineDown, size);
    ASSERT_EQ(size, std::max(32 - step, 0));
  }
}

struct FaceCase {
  const char* name;
  // A set of bits: a face that is both TrueType and device is listed, so the rule cannot compare
  // for equality.
  std::uint32_t fontType;
  std::uint8_t charSet;
  // A string rather than a pointer, so that rows can build names of an exact length.
  std::string face;
  bool listed;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
  *os << c.name;
}

class ListsFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(ListsFaceTest, KeepsScalableFacesOfTheThreeCharacterSets) {
  const FaceCase& c = GetParam();
  EXPECT_EQ(ListsFace(c.fontType, c.charSet, c.face), c.listed);
}

constexpr std::uint32_t kRaster = 1;  // RASTER_FONTTYPE
constexpr std::uint32_t kDevice = 2;  // DEVICE_FONTTYPE
constexpr std::uint32_t kTrueType = kTrueTypeFontType;

// Each row that expects false breaks a single rule, so it fails if that rule alone is lost. An at
// sign counts only as the first character, and 31 characters is the longest name let in.
INSTANTIATE_TEST_SUITE_P(
    Families, ListsFaceTest,
    testing::Values(FaceCase{"TrueTypeAnsi", kTrueType, 0, "Arial", true},
                    FaceCase{"TrueTypeShiftJis", kTrueType, 128, "IPAGothic", true},
                    FaceCase{"TrueTypeOem", kTrueType, 255, "Terminal TT", true},
                    FaceCase{"TrueTypeOnADevice", kTrueType | kDevice, 0, "Printer TT", true},
                    FaceCase{"Raster", kRaster, 0, "System", false},
                    FaceCase{"Device", kDevice, 0, "Courier Device", false},
                    FaceCase{"NoTypeAtAll", 0, 0, "Mystery", false},
                    FaceCase{"DefaultCharSet", kTrueType, 1, "Arial", false},
                    FaceCase{"Symbol", kTrueType, 2, "Wingdings", false},
                    FaceCase{"Greek", kTrueType, 161, "Arial Greek", false},
                    FaceCase{"Cyrillic", kTrueType, 204, "Arial Cyr", false},
                    FaceCase{"GB2312", kTrueType, 134, "SimSun", false},
                    FaceCase{"VerticalVariant", kTrueType, 128, "@IPAGothic", false},
                    FaceCase{"AtSignInside", kTrueType, 0, "Face@Work", true},
                    FaceCase{"ThirtyOneCharacters", kTrueType, 0, std::string(31, 'F'), true},
                    FaceCase{"ThirtyTwoCharacters", kTrueType, 0, std::string(32, 'F'), false}),
    [](const testing::TestParamInfo<FaceCase>& tested) { return tested.param.name; });

}  // namespace
