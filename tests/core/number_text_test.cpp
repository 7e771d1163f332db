#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct NumberCase {
  double value;
  const char* text;
};

std::string Grouped(double x) {
  char text[kSpeedTextSize];
  const std::size_t length = FormatGrouped(text, sizeof text, x);
  EXPECT_EQ(length, std::strlen(text)) << x;
  return text;
}

std::string RatePercent(double rate) {
  char text[kRateTextSize];
  const std::size_t length = FormatRatePercent(text, rate);
  EXPECT_EQ(length, std::strlen(text)) << rate;
  return text;
}

TEST(FormatGrouped, TruncatesAndGroupsByThousands) {
  const NumberCase cases[] = {
      {0.0, "0.000"},
      {2.99792458, "2.997"},
      {999.9999999, "999.999"},  // truncated, never rounded up to the next group
      {1000.0, "1,000"},
      {1234.5678, "1,234"},
      {999'999.9999, "999,999"},
      {1'000'000.0, "1,000,000"},
      {12'345'678.9, "12,345,678"},
      {1'000'000'000.0, "1,000,000,000"},
      {1'079'252'838.0, "1,079,252,838"},
      {1'000'000'007.0, "1,000,000,007"},  // inner groups keep their zeros
  };
  for (const auto& c : cases) EXPECT_EQ(Grouped(c.value), c.text) << c.value;
}

// Beyond 2^31 the groups no longer fit the 32-bit integers of the plain formula.
TEST(FormatGrouped, ValuesBeyondThirtyTwoBitsStayExact) {
  const NumberCase cases[] = {
      {2'147'483'648.0, "2,147,483,648"},
      {12'875'988'023.97661, "12,875,988,023"},
      {46'353'556'886.315796, "46,353,556,886"},
  };
  for (const auto& c : cases) EXPECT_EQ(Grouped(c.value), c.text) << c.value;
}

TEST(FormatGrouped, OutsideInputGivesDefinedTexts) {
  const double infinity = std::numeric_limits<double>::infinity();
  const NumberCase cases[] = {
      {std::nan(""), "0.000"},
      {-1.5, "0.000"},
      {-infinity, "0.000"},
      {std::numeric_limits<double>::denorm_min(), "0.000"},
      {1e300, "9223372036,854,774,784"},
      {infinity, "9223372036,854,774,784"},
  };
  for (const auto& c : cases) EXPECT_EQ(Grouped(c.value), c.text) << c.value;
}

TEST(FormatGrouped, SmallBufferIsCutAndTerminated) {
  char text[6];
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(FormatGrouped(text, 5, 1'234'567.0), 4u);
  EXPECT_STREQ(text, "1,23");
  EXPECT_EQ(text[5], 'x');
  EXPECT_EQ(FormatGrouped(text, 0, 1.0), 0u);
  EXPECT_EQ(text[0], '1');  // a buffer of no size is left alone
}

TEST(FormatRatePercent, DecimalsFollowTheSizeOfTheRate) {
  const NumberCase cases[] = {
      {1.0, "100.00000"},
      {0.8660254037844386, "86.60254"},
      {1.1547005383792517, "115.47005"},
      {707.1069579492319, "70710.70"},
      {7071.0678529787365, "707106.79"},
      {0.0014142132088478148, "0.14142132"},
      {0.0001414213554150443, "0.01414214"},
      {0.1, "10.00000"},
      {10.0, "1000.00"},
      {0.09999999999, "10.00000000"},  // the threshold tests the rate before the half unit
      {9.99999999, "1000.00000"},
      {0.0, "0.00000000"},
      {0.123456785, "12.34568"},  // a half of the last decimal rounds upward
  };
  for (const auto& c : cases) EXPECT_EQ(RatePercent(c.value), c.text) << c.value;
}

// A stored Speed of 100,000,000 or more makes the rate zero, infinite or not a number.
TEST(FormatRatePercent, OutsideRatesGiveDefinedTextsWithinTheBuffer) {
  const double infinity = std::numeric_limits<double>::infinity();
  const NumberCase cases[] = {
      {std::nan(""), "0.00000000"},
      {-std::nan(""), "0.00000000"},
      {-0.0, "0.00000000"},
      {-0.5, "0.00000000"},
      {-1e300, "0.00000000"},
      {-infinity, "0.00000000"},
      {std::numeric_limits<double>::denorm_min(), "0.00000000"},
      {std::numeric_limits<double>::min() / 3.0, "0.00000000"},
      {250'000.0, "25000000.00"},  // above 32 bits once scaled for the decimals
      {21'474'836.47, "2147483647.00"},
      {21'474'836.48, "2147483647.00"},
      {1e300, "2147483647.00"},
      {infinity, "2147483647.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(RatePercent(c.value), c.text) << c.value;
}

struct SpeedCase {
  std::uint32_t speed;
  const char* text;
};

TEST(SpeedPercentText, ShowsSixDecimalsOfPercent) {
  const SpeedCase cases[] = {
      {0, "0.000000%"},
      {1, "0.000001%"},
      {99'999'900, "99.999900%"},
      {99'999'999, "99.999999%"},
      {4'294'967'295u, "4294.967295%"},  // a negative stored speed taken as unsigned
  };
  for (const auto& c : cases) {
    char text[kSpeedTextSize];
    EXPECT_EQ(SpeedPercentText(text, sizeof text, c.speed), std::strlen(c.text)) << c.speed;
    EXPECT_STREQ(text, c.text) << c.speed;
  }
}

TEST(SpeedMetricText, ShowsMetresPerSecondAndKilometresPerHour) {
  const SpeedCase cases[] = {
      {0, " 0.000 m/s (0.000 km/h)"},
      {1, " 2.997 m/s (10.792 km/h)"},
      {333, " 998.308 m/s (3,593 km/h)"},
      {99'999'900, " 299,792,158 m/s (1,079,251,769 km/h)"},
      {99'999'999, " 299,792,455 m/s (1,079,252,838 km/h)"},
      // Products just below a whole number: m/s as one product, km/h from m/s, not from the
      // speed by one folded constant nor by dividing by 10^8.
      {42'798'459, " 128,306,552 m/s (461,903,587 km/h)"},
      {85'186'131, " 255,381,595 m/s (919,373,745 km/h)"},
      // Far beyond the valid range the km/h no longer fit 32 bits; the groups stay exact.
      {1'000'000'000, " 2,997,924,580 m/s (10,792,528,488 km/h)"},
      {4'294'967'295u, " 12,875,988,023 m/s (46,353,556,886 km/h)"},
  };
  for (const auto& c : cases) {
    char text[kSpeedTextSize];
    EXPECT_EQ(SpeedMetricText(text, sizeof text, c.speed), std::strlen(c.text)) << c.speed;
    EXPECT_STREQ(text, c.text) << c.speed;
  }
}

TEST(TimeRateText, ShowsTheRateOfSpeedAndBaseFrame) {
  const struct {
    std::int32_t speed;
    std::uint32_t baseFrame;
    const char* text;
  } cases[] = {
      {0, 0, "Time:100.00000%"},
      {0, 1, "Time:100.00000%"},
      {1, 0, "Time:100.00000%"},
      {99'999'900, 1, "Time:70710.70%"},
      {99'999'999, 1, "Time:707106.79%"},
      {99'999'999, 0, "Time:0.01414214%"},
      {50'000'000, 0, "Time:86.60254%"},
      {50'000'000, 1, "Time:115.47005%"},
      // p falls a hair below 94.9417: p x 100000 rounds up to 9494170, where a division by
      // 1e-5 would give 9494169.
      {31'401'824, 0, "Time:94.94170%"},
  };
  for (const auto& c : cases) {
    char text[kSpeedTextSize];
    EXPECT_EQ(TimeRateText(text, sizeof text, c.speed, c.baseFrame), std::strlen(c.text))
        << c.speed << " " << c.baseFrame;
    EXPECT_STREQ(text, c.text) << c.speed << " " << c.baseFrame;
  }
}

// Speeds of light and beyond (only a hand-edited store holds them) give a rate of zero or
// infinity at the speed of light and not-a-number past it, each with its defined text.
TEST(TimeRateText, SpeedsOfLightAndBeyondGiveTheTextsOfTheirRates) {
  const struct {
    std::int32_t speed;
    std::uint32_t baseFrame;
    const char* text;
  } cases[] = {
      {100'000'000, 0, "Time:0.00000000%"},     // rate 0
      {100'000'000, 1, "Time:2147483647.00%"},  // rate infinite
      {100'000'001, 0, "Time:0.00000000%"},     // rate not a number from here on
      {100'000'001, 1, "Time:0.00000000%"},        {2'147'483'647, 0, "Time:0.00000000%"},
      {2'147'483'647, 1, "Time:0.00000000%"},      {-2'147'483'647 - 1, 0, "Time:0.00000000%"},
      {-2'147'483'647 - 1, 1, "Time:0.00000000%"},
  };
  for (const auto& c : cases) {
    char text[kSpeedTextSize];
    EXPECT_EQ(TimeRateText(text, sizeof text, c.speed, c.baseFrame), std::strlen(c.text))
        << c.speed << " " << c.baseFrame;
    EXPECT_STREQ(text, c.text) << c.speed << " " << c.baseFrame;
  }
}

}  // namespace
