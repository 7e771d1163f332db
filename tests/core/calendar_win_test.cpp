// The portable calendar against the platform's own conversions, and CurrentTicks against the
// platform's clock.
#include <gtest/gtest.h>
#include <windows.h>

#include <random>
#include <string>

#include "core/clock_ticks.h"

namespace {

// The high half is widened to 64 bits before the shift, because shifting a 32-bit DWORD by 32 is
// undefined.
std::uint64_t FileTimeCount(const FILETIME& fileTime) {
  return (std::uint64_t{fileTime.dwHighDateTime} << 32) | fileTime.dwLowDateTime;
}

// Undoes FileTimeCount: the cast keeps only the low 32 bits, so a count of 2^32 + 5 becomes low 5,
// high 1.
FILETIME MakeFileTime(std::uint64_t count) {
  FILETIME fileTime;
  fileTime.dwLowDateTime = static_cast<DWORD>(count);
  fileTime.dwHighDateTime = static_cast<DWORD>(count >> 32);
  return fileTime;
}

std::string Describe(const SYSTEMTIME& s) {
  char text[80];
  std::snprintf(text, sizeof text, "%u-%02u-%02u %02u:%02u:%02u.%03u wd%u", s.wYear, s.wMonth,
                s.wDay, s.wHour, s.wMinute, s.wSecond, s.wMilliseconds, s.wDayOfWeek);
  return text;
}

// The ClockDate of a SYSTEMTIME, to the millisecond.
ClockDate FromSystemTime(const SYSTEMTIME& s) {
  // The values are positional, with the weekday before the day. A millisecond is ten ticks, so 999
  // ms becomes SubSecond 9990.
  return {s.wYear, s.wMonth,  s.wDayOfWeek, s.wDay,
          s.wHour, s.wMinute, s.wSecond,    std::int32_t{s.wMilliseconds} * 10};
}

// Sets the cycle values before each test. The helper's ASSERTs leave only the helper, so a
// caller's loop runs on after a failure unless it asks HasFatalFailure.
class PlatformCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override { InitCycle(); }

  // TicksToDate of ticks against FileTimeToSystemTime of the same instant (to the millisecond,
  // which is where the platform stops), and DateToTicks back against SystemTimeToFileTime.
  static void ExpectSameAsPlatform(ClockTicks ticks) {
    // Callers pass ticks from 0 to LastPlatformTicks. A negative one would turn into a huge
    // unsigned count here.
    const FILETIME fileTime = MakeFileTime(static_cast<std::uint64_t>(ticks) * kFileTimePerTick);
    SYSTEMTIME platform;
    ASSERT_TRUE(FileTimeToSystemTime(&fileTime, &platform)) << ticks;
    ClockDate date{};
    TicksToDate(date, ticks);
    const ClockDate expected = FromSystemTime(platform);
    ASSERT_EQ(date.Year, expected.Year) << ticks << " " << Describe(platform);
    ASSERT_EQ(date.Month, expected.Month) << ticks << " " << Describe(platform);
    ASSERT_EQ(date.DayOfWeek, expected.DayOfWeek) << ticks << " " << Describe(platform);
    ASSERT_EQ(date.Day, expected.Day) << ticks << " " << Describe(platform);
    ASSERT_EQ(date.Hour, expected.Hour) << ticks << " " << Describe(platform);
    ASSERT_EQ(date.Minute, expected.Minute) << ticks << " " << Describe(platform);
    ASSERT_EQ(date.Second, expected.Second) << ticks << " " << Describe(platform);
    // Dividing by ten drops the digit below the millisecond: 9876 and the platform's 9870 both
    // give 987.
    ASSERT_EQ(date.SubSecond / 10, expected.SubSecond / 10) << ticks << " " << Describe(platform);

    FILETIME back{};
    ASSERT_TRUE(SystemTimeToFileTime(&platform, &back)) << Describe(platform);
    // Both sides start from the platform's whole milliseconds, so they must match exactly even
    // when `ticks` itself has a finer last digit.
    ASSERT_EQ(DateToTicks(expected),
              ClockTicksFromFileTime(back.dwLowDateTime, back.dwHighDateTime))
        << Describe(platform);
  }
};

// The last instant the platform's 16-bit year can hold.
ClockTicks LastPlatformTicks() {
  SYSTEMTIME last{};
  last.wYear = 30827;
  last.wMonth = 12;
  last.wDay = 31;
  last.wHour = 23;
  last.wMinute = 59;
  last.wSecond = 59;
  last.wMilliseconds = 999;
  FILETIME fileTime{};
  EXPECT_TRUE(SystemTimeToFileTime(&last, &fileTime));
  // The last millisecond starts at sub-second 9990; adding 9 reaches 9999, the last tick that
  // still falls inside it.
  return static_cast<ClockTicks>(FileTimeCount(fileTime) / kFileTimePerTick) + 9;
}

TEST_F(PlatformCalendarTest, RandomInstantsAgree) {
  std::mt19937_64 random(1601);
  std::uniform_int_distribution<ClockTicks> ticks(0, LastPlatformTicks());
  // Stops at the first mismatch instead of repeating a failure up to half a million times. The
  // fixed seed makes a failing instant come back on the next run.
  for (int i = 0; i < 500'000 && !HasFatalFailure(); ++i) ExpectSameAsPlatform(ticks(random));
}

TEST_F(PlatformCalendarTest, BoundaryDaysAgree) {
  struct Day {
    std::uint32_t year;
    std::uint16_t month;
    std::uint16_t day;
  };
  // Leap days, century years without one (1700, 2100, 30100), and the years around 10000 and 30000
  // where the cycle starts and ends.
  const Day days[] = {
      {1601, 1, 1},   {1601, 12, 31},  {1604, 2, 29}, {1700, 2, 28},  {1700, 3, 1},
      {1899, 12, 31}, {1970, 1, 1},    {2000, 2, 29}, {2038, 1, 19},  {2100, 2, 28},
      {2100, 3, 1},   {9999, 12, 31},  {10000, 1, 1}, {10000, 2, 29}, {29999, 12, 31},
      {30000, 1, 1},  {30000, 2, 29},  {30001, 1, 1}, {30100, 2, 28}, {30100, 3, 1},
      {30400, 2, 29}, {30827, 12, 31},
  };
  for (const Day& d : days) {
    // The weekday is passed as 0 because DateToTicks does not read it.
    const ClockTicks midnight = DateToTicks({d.year, d.month, 0, d.day, 0, 0, 0, 0});
    // Midnight, one tick later, 12:00:01.2340 and the last tick of the day, 23:59:59.9999.
    for (const ClockTicks offset :
         {ClockTicks{0}, ClockTicks{1}, 12 * kTicksPerHour + 12'340, kTicksPerDay - 1}) {
      ExpectSameAsPlatform(midnight + offset);
    }
  }
  ExpectSameAsPlatform(LastPlatformTicks());
}

TEST(CurrentTicks, AgreesWithTheLocalClock) {
  for (int i = 0; i < 50; ++i) {
    SYSTEMTIME before;
    GetLocalTime(&before);
    // Starts at a value below any real reading, so a call that wrote nothing would fail the lower
    // bound.
    ClockTicks now = -1;
    CurrentTicks(now);
    SYSTEMTIME after;
    GetLocalTime(&after);

    FILETIME beforeFile{};
    FILETIME afterFile{};
    ASSERT_TRUE(SystemTimeToFileTime(&before, &beforeFile));
    ASSERT_TRUE(SystemTimeToFileTime(&after, &afterFile));
    // A local clock that is set back in between would break the bracket; say which it was.
    const ClockTicks low =
        ClockTicksFromFileTime(beforeFile.dwLowDateTime, beforeFile.dwHighDateTime);
    const ClockTicks high =
        ClockTicksFromFileTime(afterFile.dwLowDateTime, afterFile.dwHighDateTime);
    ASSERT_LE(low, high) << "the local clock went back";
    EXPECT_GE(now, low);
    // Holds within a single millisecond only because `now` is in whole milliseconds: with both
    // readings at sub-second 1230, a `now` of 1234 would exceed `high`.
    EXPECT_LE(now, high);
    EXPECT_EQ(now % 10, 0) << "the platform clock reads whole milliseconds";
    ClockDate date{};
    // This test has no fixture, so it sets the cycle values itself before converting.
    InitCycle();
    TicksToDate(date, now);
    EXPECT_EQ(date.SubSecond % 10, 0);
  }
}

}  // namespace
