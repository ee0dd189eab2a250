// The workbench's script with the sentences that search harder and lift the limits: the one
// line that the results page gains, what the page keeps for its readers, runs that repeat, and
// a table of more points than the classic limits take.
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

// The workbench's script for n points with extra sentences in its $KORVA section, and the
// MAXVARS sentences of both sections when `maxvars` is above 0.
std::string script(int n, const std::string& extra, int maxvars = 0) {
  const std::string lift = maxvars > 0 ? " MAXVARS = " + std::to_string(maxvars) + " ;\n" : " ";
  return "$FOR XN = X" + std::to_string(n) + "\n$MATRINP" + lift +
         "NAMES= X1 TO XN ;\nFILE= '__trel2';\nFORMAT = '(10F8.4)';\n$KORVA" + lift +
         "NAMES = X1 TO XN ;\nDATA = DISSIM ;\nMINDIM = 2 ;\nMAXDIM = 2 ;\n" + extra +
         "OUTPUT COORD / FILE = '__trel3' ;\n$ENDFOR\n$END\n";
}

// City-block distances of n points in four variables, as the preprocessor writes them.
Files distances(int n) {
  return {{"__trel2", matrixFile(n, [](int i, int j) {
             double d = 0;
             for (int a = 1; a <= 4; ++a)
               d += std::fabs(std::sin(i * a * 0.7) - std::sin(j * a * 0.7));
             return d;
           })}};
}

// The page's lines from the dimensionality heading to the coefficient of alienation.
std::vector<std::string> fitLines(const std::vector<std::string>& page) {
  const auto heading = std::find_if(page.begin(), page.end(), [](const std::string& line) {
    return line.find("D I M E N S I O N A L I T Y") != std::string::npos;
  });
  const auto coefficient = std::find_if(heading, page.end(), [](const std::string& line) {
    return line.find("Coefficient of Alienation") != std::string::npos;
  });
  return std::vector<std::string>(heading + 3, coefficient + 1);
}

float alienation(const std::vector<std::string>& page) {
  return std::stof(fitLines(page).back().substr(41));
}

TEST(SearchScript, StartsLineStandsBeforeTheFitLinesOnlyWhenAsked) {
  struct Case {
    const char* sentences;
    const char* startsLine;  // empty: no such line
  };
  const Case cases[] = {
      {"", ""},
      {"RANDOM = 4 ;\nSEED = 9 ;\n",
       " Starts made ............................   5  best was start"},
      {"CONVERGE ;\n",
       " Starts made ............................   1  best was start   1, fitted to convergence"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentences);
    const EngineRun run = EngineRun::running(script(30, c.sentences), distances(30));
    EXPECT_EQ(run.messageText(), "");
    const std::vector<std::string> lines = fitLines(run.results());
    ASSERT_EQ(lines.size(), std::string(c.startsLine).empty() ? 3u : 4u);
    if (lines.size() == 4) {
      EXPECT_EQ(lines[0].substr(0, std::string(c.startsLine).size()), c.startsLine);
    }
    EXPECT_EQ(lines[lines.size() - 3].substr(0, 27), " Rank image transformations");
  }
}

// The same sentences give the same page and map, and the search never ends above the classic
// coefficient.
TEST(SearchScript, RepeatsExactlyAndNeverEndsAboveTheClassicFit) {
  const std::string harder = "RANDOM = 19 ;\nCONVERGE ;\n";
  const EngineRun first = EngineRun::running(script(40, harder), distances(40));
  const EngineRun again = EngineRun::running(script(40, harder), distances(40));
  const EngineRun classic = EngineRun::running(script(40, ""), distances(40));
  std::vector<std::string> a = first.results(), b = again.results();
  // The banner's clock is the page's only line that may differ.
  a.erase(a.begin(), a.begin() + 6);
  b.erase(b.begin(), b.begin() + 6);
  EXPECT_EQ(a, b);
  EXPECT_LE(alienation(first.results()), alienation(classic.results()));
}

// MAXVARS in both sections takes 250 points; without it in $KORVA the classic limit of the name
// lists stands.
TEST(SearchScript, MaxvarsTakesMorePointsThanTheClassicLimits) {
  const EngineRun lifted = EngineRun::running(script(250, "", 250), distances(250));
  EXPECT_EQ(lifted.messageText(), "");
  const std::vector<std::string> page = lifted.results();
  EXPECT_NE(std::find(page.begin(), page.end(), " Number of variables .................... 250"),
            page.end());
  EXPECT_EQ(std::count_if(page.begin(), page.end(),
                          [](const std::string& line) { return line.rfind("  250 ", 0) == 0; }),
            1);
  EXPECT_GT(alienation(page), 0.0f);

  std::string korvaNotLifted = script(250, "", 250);
  korvaNotLifted.replace(korvaNotLifted.find("$KORVA MAXVARS = 250 ;\n"), 23, "$KORVA ");
  const EngineRun refused = EngineRun::running(korvaNotLifted, distances(250));
  EXPECT_NE(refused.messageText().find(
                " **Error** : More than 200 variables in NAMES and EXTNAMES together"),
            std::string::npos)
      << refused.messageText();
}

// PROGRESS appends rising percentages that end at 100 to its file, and leaves the page as it is.
TEST(SearchScript, ProgressLinesRiseToTheEndAndLeaveThePageAlone) {
  const std::string file = "/tmp/korva-progress-" + std::to_string(::getpid());
  for (const char* sentences : {"", "RANDOM = 3 ;\n", "CONVERGE ;\n", "RANDOM = 2 ;\nCONVERGE ;\n"}) {
    SCOPED_TRACE(sentences);
    std::remove(file.c_str());
    const EngineRun watched = EngineRun::running(
        script(60, std::string(sentences) + "PROGRESS = '" + file + "' ;\n"), distances(60));
    const EngineRun plain = EngineRun::running(script(60, sentences), distances(60));
    EXPECT_EQ(watched.messageText(), "");
    std::vector<std::string> a = watched.results(), b = plain.results();
    a.erase(a.begin(), a.begin() + 6);
    b.erase(b.begin(), b.begin() + 6);
    EXPECT_EQ(a, b);

    std::ifstream in(file);
    std::vector<int> percents;
    for (std::string word; in >> word;) {
      ASSERT_EQ(word, "percent");
      percents.emplace_back();
      in >> percents.back();
    }
    ASSERT_GE(percents.size(), 3u);
    EXPECT_EQ(percents.front(), 10);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end(), std::less_equal<int>()));
  }
  std::remove(file.c_str());
}

}  // namespace
}  // namespace enginetest
