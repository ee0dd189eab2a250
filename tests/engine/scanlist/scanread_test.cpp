// Reading cases through a scan list: the conversion of each field, the
// warnings for illegal fields and a case cut short by the end of the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

using ::testing::ElementsAreArray;

// Fields of 4 columns with two decimals: an implied decimal point, a written
// one, a blank field (the section's blank value) and an illegal one.
TEST(ScanRead, FieldConversions) {
  EngineRun run = EngineRun::running(
      "$MATRINP NAMES = A B C D 1-16 (2) / E 3-8 (A) F 1-2 (A); BLANK = -5;\n"
      "NROWS = 1; FILE = 'm';\n$END\n",
      {{"m", "  121.5     12a4\nABCDEFGHIJ\n"}});
  EXPECT_EQ(run.messageText(), " **Warning** : Illegal data in variable D        case no.     1\n");
  EXPECT_FLOAT_EQ(run.matrix(1, 1), 0.12f);
  EXPECT_FLOAT_EQ(run.matrix(1, 2), 1.5f);
  EXPECT_FLOAT_EQ(run.matrix(1, 3), -5.0f);
  EXPECT_EQ(run.matrix(1, 4), 1.0E38f);
  char text[4];
  const float e = run.matrix(1, 5);
  std::memcpy(text, &e, 4);
  EXPECT_EQ(std::string(text, 4), "EFGH");  // the last four of CDEFGH
  const float f = run.matrix(1, 6);
  std::memcpy(text, &f, 4);
  EXPECT_EQ(std::string(text, 4), "AB  ");
  EXPECT_EQ(std::string(run.st->MATINP.MFMT.data(), 15), "(t1,a,/,t1,a)  ");
}

TEST(ScanRead, WarningsStopAfterTheTenth) {
  std::string file;
  for (int i = 0; i < 11; ++i) file += "x\n";
  EngineRun run =
      EngineRun::running("$MATRINP NAMES = A 1; NROWS = 11; FILE = 'm';\n$END\n", {{"m", file}});
  std::vector<std::string> expected;
  for (int i = 1; i <= 10; ++i) {
    char line[80];
    std::snprintf(line, sizeof line,
                  " **Warning** : Illegal data in variable A        case no. %5d", i);
    expected.push_back(line);
  }
  expected.push_back(" **Caution** : No more than  10 warnings reported");
  EXPECT_THAT(run.messages(), ElementsAreArray(expected));
  EXPECT_EQ(run.matrix(11, 1), 1.0E38f);
}

TEST(ScanRead, ACaseCutShortByTheEndOfTheFile) {
  EngineRun run = EngineRun::running("$MATRINP NAMES = A 1 / B 1; NROWS = 2; FILE = 'm';\n$END\n",
                                     {{"m", "1\n2\n3\n"}});
  EXPECT_EQ(run.messageText(),
            " **Error** : The number of cases specified\n"
            "             in NCASES sentence is greater\n"
            "             than it is really\n");
  EXPECT_EQ(run.matrix(1, 2), 2.0f);
}

}  // namespace
}  // namespace enginetest
