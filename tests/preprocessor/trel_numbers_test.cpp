// trel's numbers: the example tables give the distance matrices of the golden
// files to the last printed digit, and a variable's offset does not change
// the distances.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/preprocessor/trel_runner.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line where two texts differ, both versions, for a failure message.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> a = crlfLines(expected), b = crlfLines(actual);
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<none>", y = i < b.size() ? b[i] : "<none>";
    if (x != y) return "line " + std::to_string(i + 1) + "\nexpected: " + x + "\nactual:   " + y;
  }
  return "no difference";
}

TEST(TrelNumbers, ExamplesGiveTheGoldenMatrices) {
  const fs::path source = BRIX_SOURCE_DIR;
  for (const char* example : {"stackloss", "trees", "named/judge_ratings", "named/va_deaths"}) {
    SCOPED_TRACE(example);
    const fs::path input = source / "examples" / (std::string(example) + ".in");
    const TrelOutput out = runTrel(readFile(input));
    ASSERT_TRUE(out.ok) << out.problem.line << ": " << out.problem.text;
    const fs::path golden =
        source / "tests/preprocessor/golden" / (input.stem().string() + ".trel2");
    const std::string expected = readFile(golden);
    ASSERT_FALSE(expected.empty()) << golden;
    EXPECT_TRUE(out.matrix == expected) << firstDifference(expected, out.matrix);
  }
}

// Eight observations; the third variable spreads by ±0.5 around `offset`.
// Every value and every mean is a multiple of 1/32, so each is a 32-bit real
// exactly at either offset and the two tables hold the same deviations.
std::string offsetTable(double offset) {
  const double third[] = {-0.5, 0.25, 0.5, -0.25, 0.125, -0.375, 0.5, 0.75};
  std::vector<std::string> lines = {"  8  3  2", "(2F5.1,F12.5)"};
  for (int i = 0; i < 8; ++i) {
    char line[40];
    std::snprintf(line, sizeof line, "%5.1f%5.1f%12.5f", 1.0 + i * i % 5, 7.0 - i % 3,
                  offset + third[i]);
    lines.push_back(line);
  }
  return crlfText(lines);
}

TEST(TrelNumbers, OffsetOfAVariableDoesNotChangeTheDistances) {
  const TrelOutput centred = runTrel(offsetTable(0));
  ASSERT_TRUE(centred.ok) << centred.problem.text;
  for (const double offset : {1990.0, 20000.0, 250000.0}) {
    SCOPED_TRACE(offset);
    const TrelOutput shifted = runTrel(offsetTable(offset));
    ASSERT_TRUE(shifted.ok) << shifted.problem.text;
    EXPECT_TRUE(shifted.matrix == centred.matrix)
        << firstDifference(centred.matrix, shifted.matrix);
  }
}

}  // namespace
