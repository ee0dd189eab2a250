// Page counting of the listing, the page headers and the line numbers of
// messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/util/listing.h"
#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

using ::testing::ElementsAreArray;

// A PAGCHK case: the PAGING flag and lines left before the call, the lines asked for, then the
// page number, lines left and header lines expected after the call.
struct PageCase {
  int paging;
  int linesLeft;
  int n;
  int pageAfter;
  int linesLeftAfter;
  size_t headerLines;
};

TEST(Paging, CountsLinesAndStartsPages) {
  // Pages start at 1 and a new page resets LINLFT to 60; with PAGING on, the 8 header lines are
  // taken from that, leaving 52.
  const PageCase cases[] = {
      {0, 10, 3, 1, 7, 0},    // lines left: nothing happens
      {0, 10, 10, 2, 60, 0},  // the page is full: a new page without header
      {0, 10, 0, 2, 60, 0},   // 0 always starts a new page
      {1, 10, 0, 2, 52, 8},   // with paging on, the header takes 8 lines
      {1, 3, 5, 2, 52, 8},
  };
  for (const PageCase& c : cases) {
    auto e = EngineRun::reading("");
    e.markMessages();
    engine::RunControl& rc = e.st->RUNCTL;
    rc.PAGING = c.paging;
    rc.LINLFT = c.linesLeft;
    engine::PAGCHK(*e.st, c.n);
    EXPECT_EQ(rc.PAGENO, c.pageAfter) << c.linesLeft << " " << c.n;
    EXPECT_EQ(rc.LINLFT, c.linesLeftAfter) << c.linesLeft << " " << c.n;
    EXPECT_EQ(e.messages().size(), c.headerLines) << c.linesLeft << " " << c.n;
  }
}

// PAGSIZ is the smallest int: taking 5 lines, or the 8 header lines, from LINLFT must leave it at
// that value.
TEST(Paging, ExtremePageSizesDoNotOverflow) {
  auto e = EngineRun::reading("");
  engine::RunControl& rc = e.st->RUNCTL;
  rc.PAGSIZ = -2147483647 - 1;
  engine::PAGCHK(*e.st, 0);
  engine::PAGCHK(*e.st, 5);
  EXPECT_EQ(rc.LINLFT, -2147483647 - 1);
  rc.PAGING = 1;
  engine::PAGCHK(*e.st, 0);
  EXPECT_EQ(rc.LINLFT, -2147483647 - 1);
}

TEST(Paging, HeaderShowsTitleDateTimeAndPage) {
  auto e = EngineRun::reading("$RUN NAME = 'Survey 1' ; LINESIZE = 80 ;");
  engine::RunControl& rc = e.st->RUNCTL;
  rc.DATSTR = " 5/03/2026 ";
  rc.TIMSTR = "09:08:07   ";
  e.st->TITLE(1) = engine::Name8("Survey 1");
  rc.PAGING = 1;
  rc.NARROW = 1;
  e.markMessages();
  engine::PAGCHK(*e.st, 0);
  std::vector<std::string> lines = e.messages();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "1");
  std::string rule;
  // Forty ' -' pairs make the 80-character rule set by LINESIZE 80.
  for (int k = 0; k < 40; ++k) rule += " -";
  EXPECT_EQ(lines[2], rule);
  // The time is read again from the clock when a page starts.
  EXPECT_EQ(lines[5].substr(0, 48),
            " Survey 1" + std::string(24, ' ') + std::string(7, ' ') + " 5/03/20");
  // From column 57 on: 15 blanks, then the page number in a 4-wide field.
  EXPECT_EQ(lines[5].substr(56), std::string(15, ' ') + "PAGE   2");
}

TEST(LineNumbers, NameTheLineOfASymbol) {
  auto e = EngineRun::reading("A\nB C\n\nD");
  e.markMessages();
  for (int p : {1, 3, 4, 5, 0, 99}) engine::LINEAT(*e.st, p);
  EXPECT_THAT(
      e.messages(),
      ElementsAreArray({"           ---- At line No. _  1_", "           ---- At line No. _  2_",
                        "           ---- At line No. _  4_", "           ---- At line No. _  4_"}));
}

TEST(LineNumbers, NothingForLinesBeyondTheTable) {
  std::string script;
  for (int k = 0; k < 1002; ++k) script += "A\n";
  auto e = EngineRun::reading(script);
  EXPECT_NE(e.listing().find(" _999_ A"), std::string::npos);
  EXPECT_NE(e.listing().find(" _***_ A"), std::string::npos);
  e.markMessages();
  engine::LINEAT(*e.st, 999);
  engine::LINEAT(*e.st, 1001);
  EXPECT_THAT(e.messages(), ElementsAreArray({"           ---- At line No. _999_"}));
}

}  // namespace
}  // namespace enginetest
