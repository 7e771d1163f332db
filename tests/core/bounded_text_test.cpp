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
  for (int width : {1, 2, 3, 4, 5, 6, 8, 19, 20, 21, 24}) {
    for (std::int64_t value : signedValues) {
      Guarded guarded;
      BoundedText built(guarded.Buffer(), kRoom);
      built.AppendNumber(value, width);
      ExpectSame(ByPrintf(kRoom, "%0*" PRId64, width, value), guarded, built, kRoom,
                 std::to_string(value) + " width " + std::to_string(width));
    }
    for (std::uint64_t value : unsignedValues) {
      Guarded guarded;
      BoundedText built(guarded.Buffer(), kRoom);
      built.AppendUnsigned(value, width);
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
    built.Append(word).AppendNumber(value, width).Append(":").AppendNumber(small, width);
    built.AppendUnsigned(static_cast<std::uint64_t>(value), width);
    ExpectSame(ByPrintf(size, "%s%0*" PRId64 ":%0*" PRId64 "%0*" PRIu64, word, width, value, width,
                        small, width, static_cast<std::uint64_t>(value)),
               guarded, built, size, "round " + std::to_string(round));
    if (testing::Test::HasFailure()) break;
  }
}

}  // namespace
