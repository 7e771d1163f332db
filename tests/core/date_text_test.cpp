/*
 * Checks the date and time texts against fixed expected strings, going through one helper that
 * calls FormatDateTime with fresh buffers and compares the lengths it reports with the terminated
 * texts. The tables vary one thing at a time: the format bits, the language, the rate that decides
 * how fine the time is shown, and field values no real date has. ShownTimeUnit is tied to the same
 * texts by turning ticks into dates and watching when the text changes. The last test reads the
 * word tables directly, since the formatted texts show only some of their entries.
 */
#include "core/date_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The two languages are also the row numbers of ClockWords and WeekdayNames in the last test, so
// they have to stay 0 and 1.
constexpr std::uint32_t kEnglish = 0;
constexpr std::uint32_t kJapanese = 1;
// Anything above zero and below 0.001 would do: four decimals is the finest the text gets. Zero
// itself would not, as it shows whole seconds.
constexpr double kAllDecimals = 0.0001;  // the rate of the start-time text

// Shift-JIS words of the expected texts.
#define THU_JA "\x96\xD8"
// Macros rather than constants, because neighbouring string literals join at compile time and the
// words can then stand in the middle of an expected text. Each character takes two bytes, which is
// what the expected lengths count.
#define SUN_JA "\x93\xFA"
#define TUE_JA "\x89\xCE"
#define AM_JA "\x8C\xDF\x91\x4F"
#define PM_JA "\x8C\xDF\x8C\xE3"

// Takes the day before the weekday, while ClockDate is initialised with the weekday before the
// day. Both are 16-bit, so swapping them in either place would still compile and only show up as
// wrong texts.
ClockDate MakeDate(std::uint32_t year, std::uint16_t month, std::uint16_t day,
                   std::uint16_t dayOfWeek, std::uint16_t hour, std::uint16_t minute,
                   std::uint16_t second, std::int32_t subSecond) {
  return ClockDate{year, month, dayOfWeek, day, hour, minute, second, subSecond};
}

// The last value counts ten-thousandths of a second, so 1230 reads ".1230".
const ClockDate kLeapThursday = MakeDate(2024, 2, 29, 4, 13, 45, 30, 1230);
// A fraction of 5 has to read ".0005", which shows that the decimals are filled with zeros on the
// left. Hour 0 covers the 12-hour clock's midnight.
const ClockDate kSundayMidnight = MakeDate(2001, 1, 7, 0, 0, 0, 9, 5);
// The date of the largest ClockTicks, 2^63 - 1.
const ClockDate kLargestTicksDate = MakeDate(29'229'303, 6, 19, 2, 17, 31, 17, 5807);

// The lengths are the ones FormatDateTime reported, kept beside the strings so that a table can
// check them against its own numbers.
struct Texts {
  std::string date;
  std::uint16_t dateLength;
  std::string time;
  std::uint16_t timeLength;
};

// Runs the formatter once on uninitialised buffers, so a missing terminator is not hidden by zeros
// that were there before.
Texts Format(const ClockDate& date, double rate, std::uint32_t timeFormat, std::uint32_t language) {
  char dateText[kClockTextSize];
  char timeText[kClockTextSize];
  // Starts beyond any valid length: if the call left a length unset, the bound check below would
  // fail instead of passing on a leftover zero.
  std::uint16_t dateLength = 0xFFFF;
  std::uint16_t timeLength = 0xFFFF;
  FormatDateTime(date, dateText, dateLength, timeText, timeLength, rate, timeFormat, language);
  // The lengths must be those of the terminated texts, whatever else the buffers hold.
  EXPECT_LT(dateLength, kClockTextSize);
  EXPECT_LT(timeLength, kClockTextSize);
  EXPECT_EQ(dateLength, std::strlen(dateText));
  EXPECT_EQ(timeLength, std::strlen(timeText));
  return {dateText, dateLength, timeText, timeLength};
}

// Hours 0, 12 and 13 stand next to each other with AM and PM on, because they are where a 12-hour
// clock goes wrong: they read AM 12, PM 12 and PM 1.
TEST(FormatDateTime, WorkedExamples) {
  // Lengths are in bytes and include the padding: "    2024 2/29 " is 4 spaces, 4 digits, a space,
  // 4 characters and a space, 14 in all. A Japanese weekday adds 3 bytes, two for the character
  // and one for the space after it, so 15 becomes 18.
  const struct {
    ClockDate date;
    std::uint32_t timeFormat;
    std::uint32_t language;
    double rate;
    const char* dateText;
    std::uint16_t dateLength;
    const char* timeText;
    std::uint16_t timeLength;
  } cases[] = {
      {kLeapThursday, 0, kEnglish, 0.0001, "    2024 2/29 ", 14, "13:45:30.1230    ", 17},
      {kLeapThursday, 3, kEnglish, 0, "    2024 2/29 Thu ", 18, "PM 1:45:30    ", 14},
      {kLeapThursday, 3, kEnglish, 707.1, "    2024 2/29 Thu ", 18, "PM 1:45    ", 11},
      {kLeapThursday, 3, kEnglish, 0.5, "    2024 2/29 Thu ", 18, "PM 1:45:30.1    ", 16},
      {kLeapThursday, 3, kEnglish, 0.0014, "    2024 2/29 Thu ", 18, "PM 1:45:30.123    ", 18},
      {kLeapThursday, 4, kEnglish, 0, "    2024 02/29 ", 15, "13:45:30    ", 12},
      {kLeapThursday, 7, kJapanese, 0, "    2024 02/29 " THU_JA " ", 18, PM_JA " 01:45:30    ", 17},
      {kLeapThursday, 5, kJapanese, 0.0001, "    2024 02/29 ", 15, PM_JA " 01:45:30.1230    ", 22},
      {MakeDate(2024, 2, 29, 4, 0, 5, 7, 30), 1, kEnglish, 0.0001, "    2024 2/29 ", 14,
       "AM 12:05:07.0030    ", 20},
      {MakeDate(2024, 2, 29, 4, 12, 5, 7, 30), 1, kEnglish, 0.0001, "    2024 2/29 ", 14,
       "PM 12:05:07.0030    ", 20},
      {MakeDate(2024, 2, 29, 4, 13, 5, 7, 30), 1, kEnglish, 0.0001, "    2024 2/29 ", 14,
       "PM 1:05:07.0030    ", 19},
      {MakeDate(2024, 2, 29, 4, 13, 5, 7, 30), 5, kEnglish, 0.0001, "    2024 02/29 ", 15,
       "PM 01:05:07.0030    ", 20},
      {MakeDate(2024, 2, 29, 4, 5, 7, 9, 0), 0, kEnglish, 0, "    2024 2/29 ", 14, "5:07:09    ",
       11},
      {MakeDate(2024, 2, 29, 4, 5, 7, 9, 0), 4, kEnglish, 0, "    2024 02/29 ", 15, "05:07:09    ",
       12},
      {MakeDate(905, 2, 9, 4, 5, 7, 9, 0), 4, kEnglish, 0, "    905 02/09 ", 14, "05:07:09    ",
       12},  // the year is never padded
      {kLargestTicksDate, 7, kEnglish, 0.0001, "    29229303 06/19 Tue ", 23,
       "PM 05:31:17.5807    ", 20},
      {kLargestTicksDate, 7, kJapanese, 0.0001, "    29229303 06/19 " TUE_JA " ", 22,
       PM_JA " 05:31:17.5807    ", 22},
  };
  for (const auto& c : cases) {
    const Texts texts = Format(c.date, c.rate, c.timeFormat, c.language);
    EXPECT_EQ(texts.date, c.dateText) << c.timeFormat << " " << c.rate;
    EXPECT_EQ(texts.dateLength, c.dateLength) << c.dateText;
    EXPECT_EQ(texts.time, c.timeText) << c.timeFormat << " " << c.rate;
    EXPECT_EQ(texts.timeLength, c.timeLength) << c.timeText;
  }
}

// The format is three independent bits: 1 selects the 12-hour clock with its AM or PM word, 2 adds
// the weekday, and 4 pads month, day and hour to two digits. Format 6 is therefore a padded date
// with weekday and a 24-hour time. Minutes and seconds have two digits in all eight.
struct FormatRow {
  std::uint32_t timeFormat;
  const char* englishDate;
  const char* englishTime;
  const char* japaneseDate;
  const char* japaneseTime;
};

// Takes exactly eight rows, one for each combination of the three bits; an array of another size
// does not compile.
void ExpectEveryFormat(const ClockDate& date, const FormatRow (&rows)[8]) {
  for (const auto& row : rows) {
    const Texts english = Format(date, kAllDecimals, row.timeFormat, kEnglish);
    EXPECT_EQ(english.date, row.englishDate) << row.timeFormat;
    EXPECT_EQ(english.time, row.englishTime) << row.timeFormat;
    const Texts japanese = Format(date, kAllDecimals, row.timeFormat, kJapanese);
    EXPECT_EQ(japanese.date, row.japaneseDate) << row.timeFormat;
    EXPECT_EQ(japanese.time, row.japaneseTime) << row.timeFormat;
  }
}

TEST(FormatDateTime, EveryTimeFormatInBothLanguagesAfternoon) {
  const FormatRow rows[8] = {
      {0, "    2024 2/29 ", "13:45:30.1230    ", "    2024 2/29 ", "13:45:30.1230    "},
      {1, "    2024 2/29 ", "PM 1:45:30.1230    ", "    2024 2/29 ", PM_JA " 1:45:30.1230    "},
      {2, "    2024 2/29 Thu ", "13:45:30.1230    ", "    2024 2/29 " THU_JA " ",
       "13:45:30.1230    "},
      {3, "    2024 2/29 Thu ", "PM 1:45:30.1230    ", "    2024 2/29 " THU_JA " ",
       PM_JA " 1:45:30.1230    "},
      {4, "    2024 02/29 ", "13:45:30.1230    ", "    2024 02/29 ", "13:45:30.1230    "},
      {5, "    2024 02/29 ", "PM 01:45:30.1230    ", "    2024 02/29 ", PM_JA " 01:45:30.1230    "},
      {6, "    2024 02/29 Thu ", "13:45:30.1230    ", "    2024 02/29 " THU_JA " ",
       "13:45:30.1230    "},
      {7, "    2024 02/29 Thu ", "PM 01:45:30.1230    ", "    2024 02/29 " THU_JA " ",
       PM_JA " 01:45:30.1230    "},
  };
  ExpectEveryFormat(kLeapThursday, rows);
}

// Hour 0 reads "0", "00" or "12" depending on the bits. Formats 1 and 5 give the same time here,
// since 12 already fills two digits, and differ only in the date.
TEST(FormatDateTime, EveryTimeFormatInBothLanguagesMidnight) {
  const FormatRow rows[8] = {
      {0, "    2001 1/7 ", "0:00:09.0005    ", "    2001 1/7 ", "0:00:09.0005    "},
      {1, "    2001 1/7 ", "AM 12:00:09.0005    ", "    2001 1/7 ", AM_JA " 12:00:09.0005    "},
      {2, "    2001 1/7 Sun ", "0:00:09.0005    ", "    2001 1/7 " SUN_JA " ", "0:00:09.0005    "},
      {3, "    2001 1/7 Sun ", "AM 12:00:09.0005    ", "    2001 1/7 " SUN_JA " ",
       AM_JA " 12:00:09.0005    "},
      {4, "    2001 01/07 ", "00:00:09.0005    ", "    2001 01/07 ", "00:00:09.0005    "},
      {5, "    2001 01/07 ", "AM 12:00:09.0005    ", "    2001 01/07 ", AM_JA " 12:00:09.0005    "},
      {6, "    2001 01/07 Sun ", "00:00:09.0005    ", "    2001 01/07 " SUN_JA " ",
       "00:00:09.0005    "},
      {7, "    2001 01/07 Sun ", "AM 12:00:09.0005    ", "    2001 01/07 " SUN_JA " ",
       AM_JA " 12:00:09.0005    "},
  };
  ExpectEveryFormat(kSundayMidnight, rows);
}

// Each limit is tested on the value itself and on the double right next to it, which pins down
// which side the limit belongs to: 10.0 still shows seconds and the next larger double drops them,
// while 1.0 shows no decimals and the next smaller double shows one. Zero of either sign and NaN
// fall back to whole seconds, but negative rates keep all four decimals.
TEST(FormatDateTime, RateDecidesTheDecimalsKept) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double rate;
    const char* time;
  } cases[] = {
      {infinity, "13:45    "},
      {std::nextafter(10.0, infinity), "13:45    "},
      {10.0, "13:45:30    "},
      {1.0, "13:45:30    "},
      {std::nextafter(1.0, 0.0), "13:45:30.1    "},
      {0.1, "13:45:30.1    "},
      {std::nextafter(0.1, 0.0), "13:45:30.12    "},
      {0.01, "13:45:30.12    "},
      {std::nextafter(0.01, 0.0), "13:45:30.123    "},
      {0.001, "13:45:30.123    "},
      {std::nextafter(0.001, 0.0), "13:45:30.1230    "},
      {0.0001, "13:45:30.1230    "},
      {std::numeric_limits<double>::denorm_min(), "13:45:30.1230    "},
      {0.0, "13:45:30    "},
      {-0.0, "13:45:30    "},
      {std::nan(""), "13:45:30    "},
      {-1.0, "13:45:30.1230    "},
      {-infinity, "13:45:30.1230    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(kLeapThursday, c.rate, 0, kEnglish).time, c.time) << c.rate;
  }
}

// The shown unit is the one the text changes by: the text turns over at a whole unit, stays the
// same for one unit and turns over again at the next.
TEST(ShownTimeUnit, IsTheStepOfTheTimeText) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double rate;
    ClockTicks unit;
  } cases[] = {
      {infinity, kTicksPerMinute},      {std::nextafter(10.0, infinity), kTicksPerMinute},
      {10.0, kTicksPerSecond},          {1.0, kTicksPerSecond},
      {std::nextafter(1.0, 0.0), 1000}, {0.1, 1000},
      {std::nextafter(0.1, 0.0), 100},  {0.01, 100},
      {std::nextafter(0.01, 0.0), 10},  {0.001, 10},
      {std::nextafter(0.001, 0.0), 1},  {0.0, kTicksPerSecond},
      {std::nan(""), kTicksPerSecond},  {-1.0, 1},
  };
  // 13:46:00.0000 on a leap day: a whole unit of every size.
  const ClockTicks turn = DateToTicks(MakeDate(2024, 2, 29, 4, 13, 46, 0, 0));
  // Goes from ticks through TicksToDate to the text, so the unit is measured on what is displayed
  // rather than on the date's fields.
  const auto textAt = [](ClockTicks ticks, double rate) {
    ClockDate date{};
    TicksToDate(date, ticks);
    return Format(date, rate, 0, kEnglish).time;
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownTimeUnit(c.rate), c.unit) << c.rate;
    // With a rate of 0.1 the unit is 1000 ticks: 999 ticks after the turn still reads "13:46:00.0"
    // and 1000 ticks after it reads "13:46:00.1". The middle check also rules out rounding, which
    // would have changed the text halfway through the unit.
    EXPECT_NE(textAt(turn - 1, c.rate), textAt(turn, c.rate)) << c.rate;
    EXPECT_EQ(textAt(turn + c.unit - 1, c.rate), textAt(turn, c.rate)) << c.rate;
    EXPECT_NE(textAt(turn + c.unit, c.rate), textAt(turn, c.rate)) << c.rate;
  }
}

TEST(FormatDateTime, OtherSettingValuesCountAsTheirBitsAndJapanese) {
  // Bits above the three known ones are ignored; any language but 0 is Japanese; the weekday
  // index wraps.
  const Texts texts = Format(MakeDate(2024, 2, 29, 11, 13, 45, 30, 1230), 0, 0xFFFF'FFF8u | 3u, 2);
  // The low three bits are 3, so the date is unpadded with a weekday and the time has 12 hours.
  // Weekday 11 wraps to 11 - 7 = 4, Thursday.
  EXPECT_EQ(texts.date, "    2024 2/29 " THU_JA " ");
  EXPECT_EQ(texts.time, PM_JA " 1:45:30    ");
}

// No ClockDate that ticks make could do this, but any stored or computed value must still give
// texts within their 32-byte buffers (the sanitizers watch the buffers themselves).
TEST(FormatDateTime, WidestFieldsStayWithinTheBuffers) {
  const ClockDate widest = MakeDate(4'294'967'295u, 65535, 65535, 65535, 65535, 65535, 65535,
                                    std::numeric_limits<std::int32_t>::min());
  // The date text is 31 characters long and fills a 32-byte buffer exactly with its terminator, so
  // one more character in this layout would not fit. The weekday is 65535 mod 7 = 1, Monday.
  const Texts text6 = Format(widest, kAllDecimals, 6, kEnglish);
  EXPECT_EQ(text6.date, "    4294967295 65535/65535 Mon ");
  EXPECT_EQ(text6.time, "65535:65535:65535.0000    ");
  // The 12-hour clock takes the hour modulo 12, and 65535 mod 12 is 3.
  const Texts text1 = Format(widest, kAllDecimals, 1, kJapanese);
  EXPECT_EQ(text1.time, PM_JA " 3:65535:65535.0000    ");
  for (std::uint32_t timeFormat = 0; timeFormat < 8; ++timeFormat) {
    for (const std::uint32_t language : {kEnglish, kJapanese}) {
      for (const double rate : {0.0, 0.0001, 0.5, 100.0}) {
        const Texts texts = Format(widest, rate, timeFormat, language);
        // The closing spaces are written last, so finding them shows that the text was not cut
        // short. For a text under four characters the position wraps to a huge number and substr
        // throws, which fails the test as well.
        EXPECT_EQ(texts.time.substr(texts.time.size() - 4), "    ");
      }
    }
  }
}

// Values are held to 0..9999 and never carried: 10'000 reads ".9999" and leaves the seconds at 30
// instead of moving them to 31.
TEST(FormatDateTime, SubSecondOutsideASecondIsHeldToIt) {
  const struct {
    std::int32_t subSecond;
    const char* time;
  } cases[] = {
      {-1, "13:45:30.0000    "},
      {std::numeric_limits<std::int32_t>::min(), "13:45:30.0000    "},
      {10'000, "13:45:30.9999    "},
      {std::numeric_limits<std::int32_t>::max(), "13:45:30.9999    "},
  };
  for (const auto& c : cases) {
    const ClockDate date = MakeDate(2024, 2, 29, 4, 13, 45, 30, c.subSecond);
    EXPECT_EQ(Format(date, kAllDecimals, 0, kEnglish).time, c.time) << c.subSecond;
  }
}

// One-digit fields and a rate that drops the seconds give the least text there is to trim. The
// hour, the minutes and the four closing spaces must survive, and month 0 and day 0 are printed as
// they are.
TEST(FormatDateTime, ShortestTimeTrimsOnlyWhatWasWritten) {
  const ClockDate zero = MakeDate(0, 0, 0, 0, 0, 0, 0, 0);
  const Texts texts = Format(zero, std::numeric_limits<double>::infinity(), 0, kEnglish);
  EXPECT_EQ(texts.date, "    0 0/0 ");
  EXPECT_EQ(texts.time, "0:00    ");
}

// The clock texts above show only some of the words; every word is checked here.
TEST(ClockWords, HoldEveryWordInBothLanguages) {
  const char* const words[2][4] = {
      {"AM", "PM", "Spaceship", "Earth"},
      {AM_JA, PM_JA, "\x89\x46\x92\x88\x91\x44", "\x92\x6E\x8B\x85"},
  };
  // Sunday comes first, so a date's dayOfWeek is the column number: 4 is Thursday, as in
  // kLeapThursday.
  const char* const weekdays[2][7] = {
      {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
      {SUN_JA, "\x8C\x8E", TUE_JA, "\x90\x85", THU_JA, "\x8B\xE0", "\x93\x79"},
  };
  for (const std::uint32_t language : {kEnglish, kJapanese}) {
    for (int word = 0; word < 4; ++word) {
      EXPECT_STREQ(ClockWords[language][word], words[language][word]) << language << " " << word;
    }
    for (int day = 0; day < 7; ++day) {
      EXPECT_STREQ(WeekdayNames[language][day], weekdays[language][day]) << language << " " << day;
    }
  }
}

}  // namespace
