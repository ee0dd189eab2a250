// trel on faulty input: which line and problem it reports, its exit status,
// and that no distance matrix is left that could pass for this run's result.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/preprocessor/scratch_dir.h"
#include "tests/preprocessor/trel_runner.h"

namespace {

using Lines = std::vector<std::string>;

// One faulty input and what trel must report for it. The name becomes the test's name. The line is
// where the report must point; it is 0 where the problem belongs to no line, as in the two spread
// cases. The problem is a piece the report's text must contain, so a case may give only the start
// of a long message.
struct Case {
  const char* name;
  Lines input;
  long line;
  const char* problem;
};

// An input as the workbench lays it out: "%3d%3d%3d" for n, m and the order
// of the distance, then the title; m two-column fields on each data line.
// With n or m of four digits the header's fields run into each other.
Lines workbenchInput(int n, int m) {
  // With n = 10 and m = 1000 the header starts " 10" "1000" "  1", so its three-column fields read
  // 10, 100 and a stray "0". With n = 1002 and m = 12 it starts "1002 12  1", read as 100 and 21.
  char header[40];
  std::snprintf(header, sizeof header, "%3d%3d%3d        table", n, m, 1);
  Lines lines = {header, "(" + std::to_string(m) + "f2.0)"};
  for (int i = 0; i < n; ++i) {
    std::string line;
    // Each column alternates between 1 and 2 down the observations, so no variable is constant.
    for (int j = 0; j < m; ++j) line += (i + j) % 3 == 0 ? " 1" : " 2";
    lines.push_back(line);
  }
  return lines;
}

const Case kCases[] = {
    {"EmptyFile", {}, 1, "the file is empty; expected the header line"},
    {"HeaderNotNumeric", {"  3 x2  1"}, 1, "the header does not fit the layout"},
    {"NoObservations", {"  0  2  1", "(2F4.0)"}, 1, "N = 0 observations is outside 1 to 10000"},
    {"TooManyObservations",
     {"***  2  1   10001", "(2F4.0)"},
     1,
     "N = 10001 observations is outside"},
    {"WideCountThatFitsThreeColumns",
     {"***  2  1     999", "(2F4.0)"},
     1,
     "N = 999 stands in columns 13-17 behind ***, but a count up to 999 belongs in columns 1-3"},
    {"WideCountMissing", {"***  2  1", "(2F4.0)"}, 1, "N = 0 stands in columns 13-17"},
    {"WideCountNotNumeric",
     {"***  2  1   1x00", "(2F4.0)"},
     1,
     "the header does not fit the layout (3X,I3,F3.0,3I1,I5,A4,6A10)"},
    {"OneObservation", {"  1  2  1", "(2F4.0)", "   1   2"}, 1, "N = 1: at least two"},
    {"NoVariables", {"  3  0  1", "(2F4.0)"}, 1, "K = 0 variables is outside 1 to 255"},
    {"TooManyVariables", {"  3300  1", "(2F4.0)"}, 1, "K = 300 variables is outside"},
    {"NoFormatLine", {"  3  2  1"}, 2, "end of file; expected the data format line"},
    {"SecondFormatLineMissing", {"  3  2  1  2", "(2F4.0)"}, 3, "expected two data format"},
    {"InvalidFormat", {"  3  2  1", "(2Q4.0)", "   1   2"}, 2, "the data format is not valid"},
    {"DivisorMissing", {"  3  2  1 1", "(2F4.0)"}, 3, "expected the divisor line"},
    {"DivisorZero", {"  3  2  1 1", "(2F4.0)", "   0.", "   1   2"}, 3, "the divisor is 0"},
    {"DivisorNotNumeric", {"  3  2  1 1", "(2F4.0)", "  ten"}, 3, "the divisor does not fit"},
    {"BadDataField",
     {"  3  2  1", "(2F4.0)", "   1   2", "   2 4x5", "   3   9"},
     4,
     "observation 2: a field does not fit the data format (2F4.0)"},
    {"ObservationMissing",
     {"  3  2  1", "(2F4.0)", "   1   2", "   2   4"},
     5,
     "end of file; observation 3 of 3 is missing"},
    {"FormatWiderThanK",
     {"  3  2  1", "(3F4.0)", "   1   2   3", "   2   4   6", "   3   9   9"},
     2,
     "the data format describes 3 fields, more than the K = 2 variables of the header"},
    {"ThousandVariablesInTheHeader",  // read as K = 100, P = 0 and centring only
     workbenchInput(10, 1000), 2,
     "the data format describes 1000 fields, more than the K = 100 variables of the header"},
    {"MoreDataThanN",
     {"  2  1  1", "(F4.0)", "   1", "   2", "", "   3"},
     6,
     "more data than the N = 2 observations of the header"},
    {"ThousandObservationsInTheHeader",  // read as N = 100 and K = 21
     workbenchInput(1002, 12), 203, "more data than the N = 100 observations of the header"},
    {"ConstantVariableScaled",
     {"  3  2  1", "(2F4.0)", "   1   5", "   2   5", "   3   5"},
     0,
     "variable 2 has no spread (its standard deviation is 0), so it cannot be scaled"},
    {"SpreadBeyondSinglePrecision",
     {"  3  2  1", "(2F6.0)", "     1  3E38", "     2 -3E38", "     3  3E38"},
     0,
     "variable 2: its standard deviation cannot be computed, so it cannot be scaled"},
};

// A parameterised fixture with no state of its own; each kCases entry runs ReportLineAndProblem
// once.
class TrelErrors : public testing::TestWithParam<Case> {};

TEST_P(TrelErrors, ReportLineAndProblem) {
  const Case& c = GetParam();
  const TrelOutput out = runTrel(crlfText(c.input));
  ASSERT_FALSE(out.ok);
  EXPECT_EQ(out.problem.line, c.line);
  // A substring search, so a long message only needs its leading words in the case.
  EXPECT_NE(out.problem.text.find(c.problem), std::string::npos) << out.problem.text;
}

// The name lambda turns each case's name into its test name, so names must stay letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Inputs, TrelErrors, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrelErrors, BlankLinesMayFollowTheData) {
  const TrelOutput out = runTrel(crlfText({"  2  1  1", "(F4.0)", "   1", "   2", "", "  \t "}));
  EXPECT_TRUE(out.ok) << out.problem.text;
}

TEST(TrelErrors, ConstantVariableIsAcceptedWhenOnlyCentred) {
  const TrelOutput out =
      runTrel(crlfText({"  3  2  11", "(2F4.0)", "   1   5", "   2   5", "   3   5"}));
  ASSERT_TRUE(out.ok) << out.problem.text;
  EXPECT_EQ(crlfLines(out.listing)[5], "     1.000     0.000");
}

// The program around the pass: files, diagnostics and exit status.
class TrelProgram : public testing::Test {
 protected:
  // Runs the program with the scratch directory as its work directory and returns the exit status.
  // What it wrote to the error stream is kept in diagnostic.
  int run(const std::vector<std::string>& args) {
    std::ostringstream err;
    const int status = trel::runProgram(args, dir.path(), err);
    diagnostic = err.str();
    return status;
  }
  // Results planted as if from an earlier run. No table in these tests gives 9.9999, so a matrix
  // that survives or stays unchanged shows up.
  void leaveEarlierRun() {
    dir.write("__trel1", "earlier listing\r\n");
    dir.write("__trel2", "  0.0000  9.9999\r\n  9.9999  0.0000\r\n");
  }
  ScratchDir dir;
  std::string diagnostic;
};

// The whole file name counts, however long the work directory's path is.
TEST_F(TrelProgram, WritesListingAndMatrix) {
  leaveEarlierRun();
  const std::string name = "a table file whose name alone is longer than fifty characters.in";
  dir.write(name, crlfText({"  2  1  1", "(F4.0)", "   1", "   3"}));
  EXPECT_EQ(run({(dir / name).string()}), 0);
  EXPECT_EQ(diagnostic, "");
  // Worked numbers for 1 and 3. The mean is 2, the deviations are ±1 and the standard deviation
  // (divisor n − 1) is √2. That gives z = ±0.7071 and a distance of 1.4142.
  EXPECT_EQ(dir.read("__trel2"), "  0.0000  1.4142\r\n  1.4142  0.0000\r\n");
  EXPECT_EQ(dir.read("__trel1").substr(0, 9), "   N=   2");
  // No temporary part file may remain beside the matrix after a successful run.
  EXPECT_FALSE(dir.exists("__trel2.part"));
}

TEST_F(TrelProgram, FailureInDataKeepsOnlyThisRunsListing) {
  leaveEarlierRun();
  const std::string file = (dir / "bad.in").string();
  dir.write("bad.in", crlfText({"  3  1  1", "(F4.0)", "   1", "   x"}));
  EXPECT_EQ(run({file}), 1);
  EXPECT_EQ(diagnostic,
            "trel: " + file + ":4: observation 2: a field does not fit the data format (F4.0)\n");
  // The earlier run's matrix is removed, not left to pass for this run's result.
  EXPECT_FALSE(dir.exists("__trel2"));
  EXPECT_EQ(crlfLines(dir.read("__trel1")).size(), 1u);  // the header echo of this run
}

TEST_F(TrelProgram, FailuresBeforeAnyOutputRemoveEarlierResults) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string diagnosticStart;
  };
  const std::string missing = (dir / "missing.in").string();
  for (const Case& c : {Case{{}, 2, "usage: trel"},
                        Case{{missing}, 1, "trel: " + missing + ": cannot open the file: "}}) {
    // Planted again on each pass, so the second case also starts with earlier results present.
    leaveEarlierRun();
    EXPECT_EQ(run(c.args), c.status);
    EXPECT_EQ(diagnostic.substr(0, c.diagnosticStart.size()), c.diagnosticStart);
    // The only newline is the last character, so the diagnostic is exactly one line.
    EXPECT_EQ(diagnostic.find('\n'), diagnostic.size() - 1) << "one line: " << diagnostic;
    EXPECT_FALSE(dir.exists("__trel1"));
    EXPECT_FALSE(dir.exists("__trel2"));
  }
}

}  // namespace
