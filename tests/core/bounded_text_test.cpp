#include "core/bounded_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kMaxUnsigned = std::numeric_limits<std::uint64_t>::max();

// A buffer with guard bytes on both sides, so that a write outside it shows.
constexpr char kGuard = '\x5A';
constexpr std::size_t kRoom = 48;

struct Guarded {
  std::array<char, kRoom + 16> bytes;
  Guarded() { bytes.fill(kGuard); }
  char* Buffer() { return bytes.data() + 8; }
  bool GuardsIntact(std::size_t size) const {
    for (std::size_t i = 0; i < 8; ++i) {
      if (bytes[i] != kGuard) return false;
    }
    for (std::size_t i = 8 + size; i < bytes.size(); ++i) {
      if (bytes[i] != kGuard) return false;
    }
    return true;
  }
};

// What the runtime's snprintf makes of the same pieces, with the length it leaves in the buffer.
struct Expected {
  std::string text;
  std::size_t length;
};
Expected ByPrintf(std::size_t size, const char* format, auto... values) {
  char text[kRoom + 1] = {};
  const int wanted = std::snprintf(text, size, format, values...);
  const std::size_t length = size == 0 ? 0 : std::min(static_cast<std::size_t>(wanted), size - 1);
  return {size == 0 ? std::string() : std::string(text), length};
}

void ExpectSame(const Expected& expected, Guarded& guarded, const BoundedText& built,
                std::size_t size, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(built.Length(), expected.length);
  if (size > 0) {
    EXPECT_EQ(std::string(guarded.Buffer()), expected.text);
  }
  EXPECT_TRUE(guarded.GuardsIntact(size)) << "written outside the buffer";
}

TEST(BoundedText, NumbersAreWhatPrintfMakesOfThemAtEveryWidth) {
  const std::int64_t signedValues[] = {0,    1,         -1,           9,      10,   -10,
                                       99,   -99,       12'345,       -1'234, kMin, kMin + 1,
                                       kMax, 1'000'000, -100'000'000, 7};
  const std::uint64_t unsignedValues[] = {0, 1, 9, 10, 4'294'967'295u, kMaxUnsigned, 1'000'000};
  for (int width : {0, 1, 2, 3, 4, 5, 6, 8, 19, 20, 21, 24, FieldWidth::kMost}) {
    for (std::int64_t value : signedValues) {
      Guarded guarded;
      BoundedText built(guarded.Buffer(), kRoom);
      built.AppendNumber(value, FieldWidth::Clamped(width));
      ExpectSame(ByPrintf(kRoom, "%0*" PRId64, width, value), guarded, built, kRoom,
                 std::to_string(value) + " width " + std::to_string(width));
    }
    for (std::uint64_t value : unsignedValues) {
      Guarded guarded;
      BoundedText built(guarded.Buffer(), kRoom);
      built.AppendUnsigned(value, FieldWidth::Clamped(width));
      ExpectSame(ByPrintf(kRoom, "%0*" PRIu64, width, value), guarded, built, kRoom,
                 std::to_string(value) + " width " + std::to_string(width));
    }
  }
}

// Every size from none to more than enough: the text is cut where the buffer ends, always with
// its terminating zero inside, and nothing is written past it.
TEST(BoundedText, ATextIsCutToItsBufferAsPrintfCutsIt) {
  for (std::size_t size = 0; size <= 30; ++size) {
    Guarded guarded;
    BoundedText built(guarded.Buffer(), size);
    built.Append("Speed:").AppendNumber(-12, 4).Append(".").AppendUnsigned(5, 6).Append("%)");
    ExpectSame(ByPrintf(size, "%s%04d.%06u%s", "Speed:", -12, 5u, "%)"), guarded, built, size,
               "size " + std::to_string(size));
  }
}

// The widest field, in a buffer that holds it whole: 255 characters, zeros after the sign.
TEST(BoundedText, TheWidestFieldIsFilledAsPrintfFillsIt) {
  static_assert(FieldWidth(FieldWidth::kMost).Count() == 255);
  for (std::int64_t value : {std::int64_t{0}, std::int64_t{-1}, kMin, kMax}) {
    char built[300];
    BoundedText(built, sizeof built).AppendNumber(value, FieldWidth(FieldWidth::kMost));
    char printed[300];
    std::snprintf(printed, sizeof printed, "%0*" PRId64, FieldWidth::kMost, value);
    EXPECT_EQ(std::string(built), std::string(printed)) << value;
    EXPECT_EQ(std::strlen(built), 255u) << value;
  }
  char built[300];
  BoundedText(built, sizeof built).AppendUnsigned(kMaxUnsigned, FieldWidth(FieldWidth::kMost));
  EXPECT_EQ(std::string(built), std::string(235, '0') + "18446744073709551615");
}

// A width counted at run time is held to 0..255. A negative one leaves the number as it is,
// where printf would pad it with spaces on the right; the most negative int is no exception.
TEST(FieldWidth, ClampedHoldsAnyWidthToZeroTo255) {
  constexpr int kIntMin = std::numeric_limits<int>::min();
  constexpr int kIntMax = std::numeric_limits<int>::max();
  const struct {
    int width;
    int count;
    const char* minusTwelve;
  } cases[] = {
      {kIntMin, 0, "-12"}, {-5, 0, "-12"}, {-1, 0, "-12"},  {0, 0, "-12"},
      {1, 1, "-12"},       {3, 3, "-12"},  {5, 5, "-0012"},
  };
  for (const auto& c : cases) {
    const FieldWidth width = FieldWidth::Clamped(c.width);
    EXPECT_EQ(width.Count(), c.count) << c.width;
    char text[16];
    BoundedText(text, sizeof text).AppendNumber(-12, width);
    EXPECT_STREQ(text, c.minusTwelve) << c.width;
  }
  for (int width : {254, 255, 256, 1000, kIntMax}) {
    EXPECT_EQ(FieldWidth::Clamped(width).Count(), std::min(width, 255)) << width;
  }
}

TEST(BoundedText, EmptyPiecesAddNothing) {
  char text[8];
  BoundedText built(text, sizeof text);
  built.Append("").Append("ab").Append("");
  EXPECT_EQ(built.Length(), 2u);
  EXPECT_STREQ(text, "ab");
}

// Many random pieces in random buffers, held against snprintf on this platform.
TEST(BoundedText, RandomPiecesMatchPrintf) {
  std::mt19937_64 random(20261220);
  const char* const words[] = {"", " ", "PM ", "    ", "\x8C\xDF\x8C\xE3", "Time:", "%"};
  for (int round = 0; round < 20'000; ++round) {
    const auto size = static_cast<std::size_t>(random() % (kRoom + 1));
    const auto value = static_cast<std::int64_t>(random());
    const auto small = static_cast<std::int64_t>(random() % 2001) - 1000;
    const int width = static_cast<int>(random() % 12) + 1;
    const char* word = words[static_cast<std::size_t>(random() % std::size(words))];
    Guarded guarded;
    BoundedText built(guarded.Buffer(), size);
    const FieldWidth field = FieldWidth::Clamped(width);
    built.Append(word).AppendNumber(value, field).Append(":").AppendNumber(small, field);
    built.AppendUnsigned(static_cast<std::uint64_t>(value), field);
    ExpectSame(ByPrintf(size, "%s%0*" PRId64 ":%0*" PRId64 "%0*" PRIu64, word, width, value, width,
                        small, width, static_cast<std::uint64_t>(value)),
               guarded, built, size, "round " + std::to_string(round));
    if (testing::Test::HasFailure()) break;
  }
}

}  // namespace
