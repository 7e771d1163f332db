/*
 * Checks the conversions between tick counts and calendar dates over the whole non-negative 64-bit
 * range, along with year and tick folding and the FILETIME division. Expected values come from
 * literals, from the standard library's calendar where its years reach, and beyond that from
 * counting days or shifting a known date by whole 20000-year cycles. Most tests go through Convert
 * and then back through DateToTicks. The conversions read the globals CycleStartTicks and
 * CycleEndTicks, which the fixture sets with InitCycle before each test; a test that changes them
 * must put them back.
 */
#include "core/clock_ticks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr ClockTicks kMaxTicks = std::numeric_limits<ClockTicks>::max();
constexpr ClockTicks kMinTicks = std::numeric_limits<ClockTicks>::min();
constexpr ClockTicks kCycleEnd = 8'961'858'144'000'000;    // 30000-01-01
// The cycle is 20000 years long. That is 50 Gregorian periods of 146097 days, so leap years repeat
// exactly from one cycle to the next.
constexpr ClockTicks kCycleStart = 2'650'467'744'000'000;  // 10000-01-01
constexpr ClockTicks kNoon = 12 * kTicksPerHour;

// The weekday comes last here so that it can be left out, while in ClockDate it stands third; the
// return statement reorders it.
ClockDate MakeDate(std::uint32_t year, std::uint16_t month, std::uint16_t day,
                   std::uint16_t hour = 0, std::uint16_t minute = 0, std::uint16_t second = 0,
                   std::int32_t subSecond = 0, std::uint16_t dayOfWeek = 0) {
  return {year, month, dayOfWeek, day, hour, minute, second, subSecond};
}

std::string Describe(const ClockDate& d) {
  char text[80];
  std::snprintf(text, sizeof text, "%u-%02u-%02u %02u:%02u:%02u.%04d wd%u", d.Year, d.Month, d.Day,
                d.Hour, d.Minute, d.Second, d.SubSecond, d.DayOfWeek);
  return text;
}

// Compares field by field, weekday included, so an expected date must carry the right DayOfWeek.
bool SameDate(const ClockDate& a, const ClockDate& b) {
  return a.Year == b.Year && a.Month == b.Month && a.DayOfWeek == b.DayOfWeek && a.Day == b.Day &&
         a.Hour == b.Hour && a.Minute == b.Minute && a.Second == b.Second &&
         a.SubSecond == b.SubSecond;
}

// A ClockDate filled with a pattern that no conversion produces, so an unwritten field shows.
ClockDate GarbageDate() {
  ClockDate date;
  // A 16-bit field then reads 42405, which is no valid month, day, hour or weekday.
  std::memset(&date, 0xA5, sizeof date);
  return date;
}

// Starts from garbage, so a field that TicksToDate leaves unwritten makes the comparison in
// SameDate fail.
ClockDate Convert(ClockTicks ticks) {
  ClockDate date = GarbageDate();
  TicksToDate(date, ticks);
  return date;
}

// The date of a tick by the standard library's civil calendar, an oracle independent of ours;
// its years end at 32767.
ClockDate ChronoDate(ClockTicks ticks) {
  using namespace std::chrono;
  // From 1601-01-01 to 1970-01-01 there are 369 years with 89 leap days: 369 * 365 + 89 = 134774.
  // Tick 0 therefore becomes day -134774 of sys_days.
  constexpr long long kDays1601To1970 = 134'774;
  const sys_days day{days{ticks / kTicksPerDay - kDays1601To1970}};
  const year_month_day ymd{day};
  // Right only for ticks of 0 or more: division and remainder truncate toward zero, so a negative
  // tick would give a negative time of day.
  const ClockTicks timeOfDay = ticks % kTicksPerDay;
  return MakeDate(static_cast<std::uint32_t>(int{ymd.year()}),
                  static_cast<std::uint16_t>(unsigned{ymd.month()}),
                  static_cast<std::uint16_t>(unsigned{ymd.day()}),
                  static_cast<std::uint16_t>(timeOfDay / kTicksPerHour),
                  static_cast<std::uint16_t>(timeOfDay / kTicksPerMinute % 60),
                  static_cast<std::uint16_t>(timeOfDay / kTicksPerSecond % 60),
                  static_cast<std::int32_t>(ticks % kTicksPerSecond),
                  static_cast<std::uint16_t>(weekday{day}.c_encoding()));
}

bool IsLeap(std::uint32_t y) {
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// The calendar date after `d`, by counting, for the day-by-day walks.
ClockDate NextDay(ClockDate d) {
  // Entry 0 is a filler, so that months 1 to 12 index the table directly.
  static constexpr std::uint16_t kLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const std::uint16_t length = d.Month == 2 && IsLeap(d.Year) ? 29 : kLength[d.Month];
  d.DayOfWeek = static_cast<std::uint16_t>((d.DayOfWeek + 1) % 7);
  // The carry runs from day to month to year: 31 December 1999 becomes day 32, then month 13, then
  // 1 January 2000. The time of day is left alone.
  if (++d.Day > length) {
    d.Day = 1;
    if (++d.Month > 12) {
      d.Month = 1;
      ++d.Year;
    }
  }
  return d;
}

// InitCycle runs before each test, so the cycle values are in place whatever an earlier test did
// to them.
class ClockTicksTest : public ::testing::Test {
 protected:
  void SetUp() override { InitCycle(); }
};

TEST_F(ClockTicksTest, InitCycleSetsTheCycleValues) {
  EXPECT_EQ(CycleStartTicks, kCycleStart);
  EXPECT_EQ(CycleEndTicks, kCycleEnd);
  // 50 * 146097 = 7304850 days, which is also exactly 1043550 weeks. A date shifted by whole
  // cycles therefore keeps its weekday.
  EXPECT_EQ(CycleEndTicks - CycleStartTicks, 7'304'850 * kTicksPerDay);
}

struct FoldYearCase {
  std::uint32_t year;
  std::uint16_t folded;
  std::uint16_t count;
};

// Years up to and including 30000 pass through with count 0. Later ones lose whole cycles until
// they lie in 10000..29999: 50001 - 2 * 20000 = 10001. So 30000 stays as it is, while 50000
// becomes 10000 with count 2.
TEST_F(ClockTicksTest, FoldYear) {
  const FoldYearCase cases[] = {
      {1601, 1601, 0},           {29999, 29999, 0}, {30000, 30000, 0}, {30001, 10001, 1},
      {49999, 29999, 1},         {50000, 10000, 2}, {50001, 10001, 2}, {70000, 10000, 3},
      {29'229'303, 29303, 1460}, {0, 0, 0},  // not a clock year, but below the fold: passed through
  };
  for (const FoldYearCase& c : cases) {
    // No case expects 0xFFFF, so an output that was never written shows.
    std::uint16_t folded = 0xFFFF;
    std::uint16_t count = 0xFFFF;
    FoldYear(c.year, folded, count);
    EXPECT_EQ(folded, c.folded) << c.year;
    EXPECT_EQ(count, c.count) << c.year;
  }
}

struct FoldTicksCase {
  ClockTicks ticks;
  ClockTicks folded;
  std::uint16_t count;
};

// The edge matches FoldYear's: kCycleEnd itself is not folded, one tick more is, and a whole cycle
// past the end lands on kCycleStart with count 2. Negative ticks come back unchanged.
TEST_F(ClockTicksTest, FoldTicks) {
  constexpr ClockTicks kLength = kCycleEnd - kCycleStart;
  const FoldTicksCase cases[] = {
      {0, 0, 0},
      {-5, -5, 0},
      {kMinTicks, kMinTicks, 0},
      {kCycleStart, kCycleStart, 0},
      {kCycleEnd - 1, kCycleEnd - 1, 0},
      {kCycleEnd, kCycleEnd, 0},
      {kCycleEnd + 1, kCycleStart + 1, 1},
      {kCycleEnd + kLength - 1, kCycleEnd - 1, 1},
      {kCycleEnd + kLength, kCycleStart, 2},
      {kMaxTicks, kMaxTicks - 1460 * kLength, 1460},
  };
  for (const FoldTicksCase& c : cases) {
    ClockTicks folded = -1;
    std::uint16_t count = 0xFFFF;
    FoldTicks(c.ticks, folded, count);
    EXPECT_EQ(folded, c.folded) << c.ticks;
    EXPECT_EQ(count, c.count) << c.ticks;
  }
}

struct ExampleCase {
  ClockTicks ticks;
  ClockDate date;  // DayOfWeek included
};

// The third row by hand: 133536879301230 ticks are 154556 whole days and 495301230 ticks. The rest
// is 49530 seconds and 1230 ticks, or 13:45:30.1230. Day 0 is a Monday (1), so the weekday is (1 +
// 154556) % 7 = 4.
const ExampleCase kExamples[] = {
    {0, MakeDate(1601, 1, 1, 0, 0, 0, 0, 1)},
    {125'911'584'000'000, MakeDate(2000, 1, 1, 0, 0, 0, 0, 6)},
    {133'536'879'301'230, MakeDate(2024, 2, 29, 13, 45, 30, 1230, 4)},
    {8'961'858'143'999'999, MakeDate(29999, 12, 31, 23, 59, 59, 9999, 5)},
    {8'961'858'144'000'000, MakeDate(30000, 1, 1, 0, 0, 0, 0, 6)},
    {8'961'858'144'000'001, MakeDate(30000, 1, 1, 0, 0, 0, 1, 6)},
    {15'273'408'816'000'000, MakeDate(50000, 7, 4, 12, 0, 0, 0, 2)},
    {kMaxTicks, MakeDate(29'229'303, 6, 19, 17, 31, 17, 5807, 2)},
};

// Each direction is held against literals, because a round trip alone would miss an error that
// both conversions share.
TEST_F(ClockTicksTest, WorkedExamplesConvertBothWays) {
  for (const ExampleCase& c : kExamples) {
    const ClockDate date = Convert(c.ticks);
    EXPECT_TRUE(SameDate(date, c.date)) << c.ticks << ": " << Describe(date);
    EXPECT_EQ(DateToTicks(c.date), c.ticks) << Describe(c.date);
  }
}

// The same instant as the 2024 example, with a weekday no calendar has; the ticks must not change.
TEST_F(ClockTicksTest, DateToTicksIgnoresTheWeekday) {
  ClockDate date = MakeDate(2024, 2, 29, 13, 45, 30, 1230, 0xFFFF);
  EXPECT_EQ(DateToTicks(date), 133'536'879'301'230);
}

// FoldTicks hands negative values on as they are, so TicksToDate has to hold them to tick 0
// itself, down to the most negative one.
TEST_F(ClockTicksTest, NegativeTicksGiveTheFirstInstant) {
  const ClockDate first = MakeDate(1601, 1, 1, 0, 0, 0, 0, 1);
  for (const ClockTicks ticks : {ClockTicks{-1}, -kTicksPerDay, -kCycleEnd, kMinTicks}) {
    const ClockDate date = Convert(ticks);
    EXPECT_TRUE(SameDate(date, first)) << ticks << ": " << Describe(date);
  }
}

TEST_F(ClockTicksTest, ConversionBeforeInitCycleIsExactWithoutFolding) {
  const ClockTicks savedStart = CycleStartTicks;
  const ClockTicks savedEnd = CycleEndTicks;
  // Zero in both stands for the state before InitCycle. FoldTicks must then leave even kMaxTicks
  // alone and report count 0.
  CycleStartTicks = 0;
  CycleEndTicks = 0;
  ClockTicks folded = 0;
  std::uint16_t count = 1;
  FoldTicks(kMaxTicks, folded, count);
  EXPECT_EQ(folded, kMaxTicks);
  EXPECT_EQ(count, 0);
  std::vector<ClockDate> dates;
  // The dates are only collected here and compared once the cycle values are back, so the globals
  // stay changed for as short a time as possible.
  for (const ExampleCase& c : kExamples) dates.push_back(Convert(c.ticks));
  CycleStartTicks = savedStart;
  CycleEndTicks = savedEnd;
  for (std::size_t i = 0; i < dates.size(); ++i) {
    EXPECT_TRUE(SameDate(dates[i], kExamples[i].date)) << Describe(dates[i]);
  }
}

struct ClampCase {
  const char* what;
  ClockDate given;
  ClockTicks expected;
};

// Each field is clamped on its own, and the day last, against the length of the clamped month:
// month 13 becomes December, and 30 February 2000 becomes the 29th. A year before 1601 is raised
// to 1601 while the month, day and time stay. Dates after the last tick, in June 29229303, give
// kMaxTicks instead of overflowing.
TEST_F(ClockTicksTest, DateToTicksClampsFieldsOutOfRange) {
  const ClampCase cases[] = {
      {"year 0", MakeDate(0, 1, 1), 0},
      {"year before 1601", MakeDate(1600, 12, 31, 23, 59, 59, 9999),
       DateToTicks(MakeDate(1601, 12, 31, 23, 59, 59, 9999))},
      {"month 0", MakeDate(2000, 0, 15), DateToTicks(MakeDate(2000, 1, 15))},
      {"month 13", MakeDate(2000, 13, 15), DateToTicks(MakeDate(2000, 12, 15))},
      {"day 0", MakeDate(2000, 3, 0), DateToTicks(MakeDate(2000, 3, 1))},
      {"30 February, leap", MakeDate(2000, 2, 30), DateToTicks(MakeDate(2000, 2, 29))},
      {"29 February, common", MakeDate(2001, 2, 29), DateToTicks(MakeDate(2001, 2, 28))},
      {"29 February 30100", MakeDate(30100, 2, 29), DateToTicks(MakeDate(30100, 2, 28))},
      {"31 April", MakeDate(2000, 4, 65535), DateToTicks(MakeDate(2000, 4, 30))},
      {"hour 24", MakeDate(2000, 1, 1, 24), DateToTicks(MakeDate(2000, 1, 1, 23))},
      {"minute and second 60", MakeDate(2000, 1, 1, 0, 60, 60),
       DateToTicks(MakeDate(2000, 1, 1, 0, 59, 59))},
      {"negative sub-second", MakeDate(2000, 1, 1, 0, 0, 1, -1),
       DateToTicks(MakeDate(2000, 1, 1, 0, 0, 1))},
      {"sub-second 10000", MakeDate(2000, 1, 1, 0, 0, 1, 10000),
       DateToTicks(MakeDate(2000, 1, 1, 0, 0, 1, 9999))},
      {"sub-second INT32_MIN", MakeDate(2000, 1, 1, 0, 0, 1, INT32_MIN),
       DateToTicks(MakeDate(2000, 1, 1, 0, 0, 1))},
      {"year UINT32_MAX", MakeDate(UINT32_MAX, 1, 1), DateToTicks(MakeDate(29'229'303, 1, 1))},
      {"one tick after the last", MakeDate(29'229'303, 6, 19, 17, 31, 17, 5808), kMaxTicks},
      {"end of the last year", MakeDate(29'229'303, 12, 31, 23, 59, 59, 9999), kMaxTicks},
      {"last year, every field too big",
       MakeDate(UINT32_MAX, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, INT32_MAX), kMaxTicks},
  };
  for (const ClampCase& c : cases) EXPECT_EQ(DateToTicks(c.given), c.expected) << c.what;
}

struct LeapCase {
  std::uint32_t year;
  std::uint16_t monthAfter;
  std::uint16_t dayAfter;
};

// Noon on 28 February plus one day must be 29 February in a leap year and 1 March otherwise.
// Folding keeps this right because 20000 is a multiple of 400: 50100 folds to 10100, and neither
// is a leap year.
TEST_F(ClockTicksTest, LeapDaysSurviveTheFold) {
  const LeapCase cases[] = {
      {1700, 3, 1},  {2000, 2, 29},  {2100, 3, 1},   {29600, 2, 29}, {30000, 2, 29},
      {30100, 3, 1}, {30400, 2, 29}, {50000, 2, 29}, {50100, 3, 1},  {29'229'200, 2, 29},
  };
  for (const LeapCase& c : cases) {
    const ClockDate after = Convert(DateToTicks(MakeDate(c.year, 2, 28, 12)) + kTicksPerDay);
    EXPECT_EQ(after.Year, c.year);
    EXPECT_EQ(after.Month, c.monthAfter) << c.year;
    EXPECT_EQ(after.Day, c.dayAfter) << c.year;
    EXPECT_EQ(after.Hour, 12) << c.year;
  }
}

// The 32-bit Windows build divides 64-bit numbers in library calls, slowly: there every
// eleventh day (all weekdays and days of the month still come round) keeps the run short, while
// the native run checks every day.
#ifdef _WIN32
constexpr ClockTicks kDayStep = 11;
#else
constexpr ClockTicks kDayStep = 1;
#endif

// Every day from 1601 to 30827 (the platform's own range) against the standard
// library's calendar, and back.
TEST_F(ClockTicksTest, EveryDayAgreesWithTheCivilCalendar) {
  const ClockTicks lastDay = DateToTicks(MakeDate(30827, 12, 31)) / kTicksPerDay;
  for (ClockTicks day = 0; day <= lastDay; day += kDayStep) {
    // A different time of day for every day, spread over the whole day.
    const ClockTicks ticks = day * kTicksPerDay + day * 7'919'993 % kTicksPerDay;
    // Each day number moves the time of day on by 7919993 ticks, just under 792 seconds, wrapping
    // at midnight. Hours, minutes, seconds and sub-seconds thus get varied too.
    const ClockDate date = Convert(ticks);
    const ClockDate expected = ChronoDate(ticks);
    ASSERT_TRUE(SameDate(date, expected)) << Describe(date) << " vs " << Describe(expected);
    ASSERT_EQ(DateToTicks(date), ticks) << Describe(date);
  }
}

// Walks day by day across a year boundary: each date is the previous one plus a day, the
// weekday one further, and each converts back to its ticks.
void WalkDays(ClockTicks from, ClockTicks to) {
  ClockDate previous = Convert(from);
  // Comparing the distance left, not `ticks + kTicksPerDay <= to`, avoids signed overflow when
  // `to` is kMaxTicks.
  for (ClockTicks ticks = from; to - ticks >= kTicksPerDay;) {
    ticks += kTicksPerDay;
    const ClockDate date = Convert(ticks);
    // Counted from the last date that passed, so the walk needs no outside calendar and works
    // beyond year 32767.
    const ClockDate expected = NextDay(previous);
    ASSERT_TRUE(SameDate(date, expected)) << Describe(date) << " after " << Describe(previous);
    ASSERT_EQ(DateToTicks(date), ticks) << Describe(date);
    previous = date;
  }
}

TEST_F(ClockTicksTest, DaysRunOnAcrossFoldBoundaries) {
  // Each is 10000 plus a multiple of 20000, where the fold count goes up; 29210000 is 10000 + 1460
  // * 20000, the last one before the ticks run out.
  for (const std::uint32_t year : {30000u, 50000u, 70000u, 1'010'000u, 29'210'000u}) {
    SCOPED_TRACE(year);
    WalkDays(DateToTicks(MakeDate(year - 3, 1, 1, 12)), DateToTicks(MakeDate(year + 3, 1, 1, 12)));
  }
  // The walk into the fold starts from the calendar's own, checked, range.
  EXPECT_TRUE(SameDate(Convert(DateToTicks(MakeDate(30000, 1, 1, 12))),
                       ChronoDate(DateToTicks(MakeDate(30000, 1, 1, 12)))));
}

TEST_F(ClockTicksTest, DaysRunOnUpToTheLastTick) {
  // The start lies a whole number of days before the end, so the last step lands exactly on
  // kMaxTicks.
  WalkDays(kMaxTicks - 3000 * kTicksPerDay, kMaxTicks);
}

// Values around every place where the conversion changes its path round-trip exactly: densely
// around the ends and the cycle values, at the turns of second, day and year around every
// fold boundary.
void ExpectRoundTrip(ClockTicks centre, ClockTicks offset) {
  // Skips sums outside 0..kMaxTicks, testing before adding because the sum itself could overflow.
  // For centre kMaxTicks and offset 1, kMaxTicks > kMaxTicks - 1 holds and the call returns.
  if ((offset < 0 && centre < -offset) || (offset > 0 && centre > kMaxTicks - offset)) return;
  const ClockTicks ticks = centre + offset;
  const ClockDate date = Convert(ticks);
  ASSERT_EQ(DateToTicks(date), ticks) << Describe(date);
}

TEST_F(ClockTicksTest, BoundariesRoundTrip) {
  for (const ClockTicks centre : {ClockTicks{0}, kCycleStart, kCycleEnd, kMaxTicks}) {
    // 20000 ticks are two seconds, so the turn of a second is crossed on each side that exists.
    for (ClockTicks offset = -20'000; offset <= 20'000; ++offset) ExpectRoundTrip(centre, offset);
  }
  // The last step spans a whole leap year: the boundary years are leap years, so 1 January 30000
  // plus 366 days is 1 January 30001.
  const ClockTicks steps[] = {0,
                              1,
                              2,
                              kTicksPerSecond - 1,
                              kTicksPerSecond,
                              kTicksPerSecond + 1,
                              kTicksPerDay - 1,
                              kTicksPerDay,
                              366 * kTicksPerDay};
  // The last boundary visited is 29210000. The next would be 29230000, past the year of the last
  // tick, where DateToTicks clamps.
  for (std::uint32_t year = 30000; year <= 29'220'000; year += 20000) {
    const ClockTicks boundary = DateToTicks(MakeDate(year, 1, 1));
    for (const ClockTicks step : steps) {
      ExpectRoundTrip(boundary, step);
      ExpectRoundTrip(boundary, -step);
    }
  }
}

// A value and the same value whole cycles later share everything but the year.
TEST_F(ClockTicksTest, RandomValuesRoundTripAndKeepTheirDateAcrossCycles) {
  std::mt19937_64 random(20'000);
  std::uniform_int_distribution<ClockTicks> anyTicks(0, kMaxTicks);
  // Both ends are inclusive, hence the -1. Base dates stay below year 30000, within reach of
  // ChronoDate.
  std::uniform_int_distribution<ClockTicks> inCycle(kCycleStart, kCycleEnd - 1);
  std::uniform_int_distribution<ClockTicks> cycles(1, 1460);
  for (int i = 0; i < 200'000; ++i) {
    const ClockTicks ticks = anyTicks(random);
    const ClockDate date = Convert(ticks);
    ASSERT_EQ(DateToTicks(date), ticks) << Describe(date);

    const ClockTicks base = inCycle(random);
    const ClockTicks count = cycles(random);
    // Dividing the room that is left avoids overflowing the product. Only 1460 cycles on a late
    // base can fail to fit; the round trip above has already been checked by then.
    if (count > (kMaxTicks - base) / (kCycleEnd - kCycleStart)) continue;
    const ClockTicks shifted = base + count * (kCycleEnd - kCycleStart);
    ClockDate expected = ChronoDate(base);
    // Only the year moves, by 20000 per cycle; weekday, month, day and time must come out the
    // same.
    expected.Year += static_cast<std::uint32_t>(count) * 20000;
    const ClockDate far = Convert(shifted);
    ASSERT_TRUE(SameDate(far, expected)) << Describe(far) << " vs " << Describe(expected);
    ASSERT_EQ(DateToTicks(far), shifted);
  }
}

struct FileTimeCase {
  std::uint64_t fileTime;
  ClockTicks ticks;
};

// The last case has the top bit set, so the two halves must be joined and divided as an unsigned
// number; as a signed one it would be -1 and give 0.
TEST(ClockTicksFromFileTime, DividesByAThousandTruncating) {
  const FileTimeCase cases[] = {
      {0, 0},
      {999, 0},
      {1000, 1},
      {1ull << 32, 4'294'967},
      {125'911'584'000'000'000, 125'911'584'000'000},
      {125'911'584'000'009'999, 125'911'584'000'009},
      {(1ull << 63) - 1, 9'223'372'036'854'775},
      {~0ull, 18'446'744'073'709'551},  // no FILETIME the platform makes, yet defined
  };
  for (const FileTimeCase& c : cases) {
    // The low half goes first. The cast drops the upper bits, so 2^32 is passed as low 0, high 1
    // and gives 4294967296 / 1000 = 4294967.
    EXPECT_EQ(ClockTicksFromFileTime(static_cast<std::uint32_t>(c.fileTime),
                                     static_cast<std::uint32_t>(c.fileTime >> 32)),
              c.ticks)
        << c.fileTime;
  }
}

}  // namespace
