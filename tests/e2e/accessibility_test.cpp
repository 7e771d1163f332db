// What a screen reader learns of the clock: its face as two clocks with their labels and times,
// read through the platform's accessibility interface from this process, as a reader reads it.
#include <map>
#include <string>
#include <utility>

#include "tests/e2e/accessible.h"
#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

constexpr LONG kLine1 = 1;
constexpr LONG kLine2 = 2;

// The date text of TimeFormat 3 (weekday, no leading zeros) for a local day, as the face shows
// it once its padding is left off.
std::wstring DateText(const SYSTEMTIME& day, int language) {
  static const wchar_t* const kWeekdays[2][7] = {
      {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"},
      {L"日", L"月", L"火", L"水", L"木", L"金", L"土"}};
  return std::to_wstring(day.wYear) + L" " + std::to_wstring(day.wMonth) + L"/" +
         std::to_wstring(day.wDay) + L" " + kWeekdays[language][day.wDayOfWeek];
}

StoredSettings Numbers(std::map<std::wstring, DWORD> numbers) {
  StoredSettings settings;
  settings.numbers = std::move(numbers);
  return settings;
}

RECT ClientOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

class AccessibleClockTest : public ZelvaneTest {
 protected:
  ComApartment apartment_;
};

struct FaceCase {
  const char* name;
  DWORD base;
  DWORD language;
  DWORD width, height;  // 700 x 60 is too low for the face to draw its labels
  const wchar_t* line1Name;
  const wchar_t* line2Name;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
  *os << c.name;
}

class AccessibleFaceTest : public AccessibleClockTest,
                           public testing::WithParamInterface<FaceCase> {};

TEST_P(AccessibleFaceTest, TwoClocksNamedByTheirLabelsShowTheirTimes) {
  const FaceCase& c = GetParam();
  HWND clock = StartWith(Numbers({{L"XPosi", 20},
                                  {L"YPosi", 20},
                                  {L"XSize", c.width},
                                  {L"YSize", c.height},
                                  {L"TimeFormat", 3},
                                  {L"BASE", c.base},
                                  {L"Language", c.language}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));

  SYSTEMTIME before{};
  GetLocalTime(&before);
  const ClientObject face(clock);
  ASSERT_TRUE(face.Valid());
  EXPECT_EQ(face.ChildCount(), 2);
  EXPECT_EQ(face.Role(), ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(face.Role(kLine1), ROLE_SYSTEM_CLOCK);
  EXPECT_EQ(face.Role(kLine2), ROLE_SYSTEM_CLOCK);
  EXPECT_EQ(face.Name(kLine1), c.line1Name);
  EXPECT_EQ(face.Name(kLine2), c.line2Name);
  EXPECT_FALSE(face.Name(3).has_value());

  const std::wstring value1 = face.Value(kLine1).value_or(L"");
  SYSTEMTIME after{};
  GetLocalTime(&after);
  // The day may turn between the two readings.
  const std::wstring day1 = DateText(before, static_cast<int>(c.language)) + L" ";
  const std::wstring day2 = DateText(after, static_cast<int>(c.language)) + L" ";
  EXPECT_TRUE(value1.rfind(day1, 0) == 0 || value1.rfind(day2, 0) == 0)
      << "line 1 reads \"" << std::string(value1.begin(), value1.end()) << "\"";
  const std::wstring value2 = face.Value(kLine2).value_or(L"");
  EXPECT_NE(value2.find(L':'), std::wstring::npos);
  EXPECT_NE(value2.front(), L' ');
  EXPECT_NE(value2.back(), L' ');
}

INSTANTIATE_TEST_SUITE_P(
    Faces, AccessibleFaceTest,
    testing::Values(FaceCase{"OnTheSpaceship", 1, 0, 344, 140, L"Spaceship - (this computer)",
                             L"Earth - (time:70710.70%)"},
                    FaceCase{"OnEarth", 0, 0, 344, 140, L"Earth - (this computer)",
                             L"Spaceship - (time:0.14142132%)"},
                    FaceCase{"Japanese", 1, 1, 344, 140, L"宇宙船 - (このコンピュータ)",
                             L"地球 - (時間:70710.70%)"},
                    FaceCase{"TooLowForLabels", 1, 0, 700, 60, L"Spaceship - (this computer)",
                             L"Earth - (time:70710.70%)"}),
    [](const testing::TestParamInfo<FaceCase>& param) { return param.param.name; });

TEST_F(AccessibleClockTest, EachLineLiesInTheClientAreaAndTheLinesFollowEachOther) {
  HWND clock =
      StartWith(Numbers({{L"XPosi", 30}, {L"YPosi", 40}, {L"XSize", 344}, {L"YSize", 140}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  const ClientObject face(clock);
  ASSERT_TRUE(face.Valid());
  const RECT client = ClientOnScreen(clock);
  const std::optional<RECT> line1 = face.Location(kLine1);
  const std::optional<RECT> line2 = face.Location(kLine2);
  ASSERT_TRUE(line1 && line2);
  for (const RECT& line : {*line1, *line2}) {
    EXPECT_EQ(line.left, client.left);
    EXPECT_EQ(line.right, client.right);
    EXPECT_GT(line.bottom, line.top);
    EXPECT_GE(line.top, client.top);
    EXPECT_LE(line.bottom, client.bottom);
  }
  // Line 1 ends at the middle, line 2 begins below the second label.
  const LONG middle = (client.top + client.bottom) / 2;
  EXPECT_NEAR(line1->bottom, middle, 1);
  EXPECT_GT(line2->top, line1->bottom);

  EXPECT_EQ(face.Navigate(NAVDIR_FIRSTCHILD), kLine1);
  EXPECT_EQ(face.Navigate(NAVDIR_NEXT, kLine1), kLine2);
  EXPECT_EQ(face.Navigate(NAVDIR_PREVIOUS, kLine2), kLine1);
  EXPECT_EQ(face.Navigate(NAVDIR_LASTCHILD), kLine2);
  EXPECT_FALSE(face.Navigate(NAVDIR_NEXT, kLine2).has_value());
}

}  // namespace
}  // namespace e2e
