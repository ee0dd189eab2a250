// The date and time strings of the listing's banner and page headers.
#include <gtest/gtest.h>

#include "engine/util/clock.h"

namespace enginetest {
namespace {

TEST(Clock, DateAndTimeStrings) {
  std::tm t{};
  t.tm_mday = 5;
  t.tm_mon = 2;
  t.tm_year = 126;
  t.tm_hour = 9;
  t.tm_min = 8;
  t.tm_sec = 7;
  EXPECT_EQ(engine::dateString(t), " 5/03/2026 ");
  EXPECT_EQ(engine::timeString(t), "09:08:07   ");
  t.tm_mday = 25;
  t.tm_mon = 11;
  EXPECT_EQ(engine::dateString(t), "25/12/2026 ");
}

}  // namespace
}  // namespace enginetest
