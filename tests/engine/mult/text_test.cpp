// The small text routines of the procedure's listings.
#include <gtest/gtest.h>

#include "engine/mult/text.h"

namespace enginetest {
namespace {

// FRSTBL gives the 1-based position of the last non-blank among the first n characters, and 0 when
// all are blank or n is 0. With n 4, "abc d" ignores the d; with n 9, "ab" gives 2.
TEST(TextRoutines, LastNonBlankPosition) {
  struct Case {
    const char* text;
    int n;
    int last;
  };
  const Case cases[] = {
      {"abc  ", 5, 3}, {"     ", 5, 0}, {"abc d", 4, 3}, {"", 0, 0}, {"ab", 9, 2}};
  for (const Case& c : cases) {
    int last = -1;
    engine::FRSTBL(c.text, c.n, last);
    EXPECT_EQ(last, c.last) << "[" << c.text << "] " << c.n;
  }
}

// Two labels of 24 characters each. The underscores of the first become blanks; the second has
// none and is left as it is.
TEST(TextRoutines, ReplaceACharacterInATableOfLabels) {
  std::string labels = std::string("a_b", 3) + std::string(21, '_') + "x" + std::string(23, ' ');
  engine::REPCLN(labels.data(), 1, 2, '_');
  EXPECT_EQ(labels, "a b" + std::string(21, ' ') + "x" + std::string(23, ' '));
}

}  // namespace
}  // namespace enginetest
