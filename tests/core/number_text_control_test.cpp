/*
 * Writes each speed text into a real edit window and reads it back with GetWindowTextA, each call
 * replacing the text of the one before.
 */
#include "core/number_text_control.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A read-only edit field like those of the speed page, owned by one test.
class SpeedField : public ::testing::Test {
 protected:
  void SetUp() override {
    field_ = CreateWindowExA(0, "EDIT", "", WS_POPUP | ES_READONLY, 0, 0, 300, 20, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(field_, nullptr);
  }
  void TearDown() override {
    // Google Test runs TearDown even after a failed assertion in SetUp, so the handle can still be
    // null here.
    if (field_ != nullptr) DestroyWindow(field_);
  }
  std::string Text() const {
    char text[128] = {};
    GetWindowTextA(field_, text, sizeof text);
    return text;
  }
  HWND field_ = nullptr;
};

TEST_F(SpeedField, ReceivesEachTextOfTheSpeedPage) {
  FormatSpeedPercent(field_, 99'999'900);
  EXPECT_EQ(Text(), "99.999900%");
  FormatSpeedMetric(field_, 99'999'999);
  EXPECT_EQ(Text(), " 299,792,455 m/s (1,079,252,838 km/h)");
  FormatTimeRate(field_, 99'999'900, 1);
  EXPECT_EQ(Text(), "Time:70710.70%");
  FormatTimeRate(field_, 1, 0);
  EXPECT_EQ(Text(), "Time:100.00000%");
}

}  // namespace
