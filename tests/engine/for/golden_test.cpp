// Whole runs of korva with FOR blocks on the scripts of for/golden.
#include <gtest/gtest.h>

#include "tests/engine/common/golden.h"

namespace enginetest {
namespace {

INSTANTIATE_TEST_SUITE_P(For, GoldenScript, ::testing::ValuesIn(goldenCases("for")),
                         goldenCaseName);

TEST(ForGolden, WorkbenchScriptMapsAllTwelveVariables) {
  KorvaRun run;
  runGoldenCase(run, {"for", "workbench"});
  EXPECT_NE(run.results.find(" Number of variables ....................  12"), std::string::npos);
  EXPECT_EQ(splitLines(run.file("__trel3")).size(), 12u);
}

}  // namespace
}  // namespace enginetest
