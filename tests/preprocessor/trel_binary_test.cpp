// A table of more than 999 observations: its distances go to a binary matrix
// that holds the very values of the text path's computation, the same with one
// thread or two, and its listing leaves out the distance rows.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "format/binary_matrix.h"
#include "preprocessor/trel_binary.h"
#include "preprocessor/trel_compute.h"
#include "tests/preprocessor/trel_runner.h"

namespace {

constexpr int kN = 1003;  // beyond the text matrix, not a whole number of blocks
constexpr int kK = 3;

float value(int i, int j) {
  return static_cast<float>((i * 37 + j * 11) % 101) / 7.0f + static_cast<float>(j);
}

std::string input() {
  char header[32];
  std::snprintf(header, sizeof header, "***%3d  1   %5d", kK, kN);
  std::vector<std::string> lines = {header, "(3F10.4)"};
  for (int i = 1; i <= kN; ++i) {
    char line[40];
    std::snprintf(line, sizeof line, "%10.4f%10.4f%10.4f", value(i, 1), value(i, 2), value(i, 3));
    lines.push_back(line);
  }
  return crlfText(lines);
}

TEST(TrelBinary, LargeTableGetsTheBinaryMatrixOfTheSameDistances) {
  const TrelOutput out = runTrel(input());
  ASSERT_TRUE(out.ok) << out.problem.text;
  // Header echo, the data (one line per observation of three values), means, deviations.
  EXPECT_EQ(crlfLines(out.listing).size(), 1u + kN + 2u);

  std::istringstream in(out.matrix);
  int32_t rows = 0, cols = 0;
  ASSERT_EQ(format::readBinaryHead(in, rows, cols), format::BinaryRead::Ok);
  ASSERT_EQ(rows, kN);
  ASSERT_EQ(cols, kN);
  // The text path's arithmetic on the same standardised table.
  std::istringstream again(input());
  format::RecordSource source(again);
  trel::Header header;
  trel::Body body;
  trel::Problem problem;
  ASSERT_TRUE(trel::readHeader(source, header, problem) && trel::readBody(source, header, body, problem));
  const trel::Table z = trel::standardise(body.data, trel::computeStatistics(body.data), false);
  const trel::DistanceMatrix expected = trel::computeDistances(z, 1.0f);
  std::vector<float> row(kN);
  for (int i = 1; i <= kN; ++i) {
    ASSERT_EQ(format::readBinaryRow(in, row), format::BinaryRead::Ok) << i;
    for (int k = 1; k <= kN; ++k)
      ASSERT_EQ(std::bit_cast<uint32_t>(row[k - 1]), std::bit_cast<uint32_t>(expected.at(i, k)))
          << i << ", " << k;
  }
  EXPECT_EQ(in.peek(), EOF);
}

TEST(TrelBinary, OneThreadAndTwoWriteTheSameFile) {
  trel::Table z;
  z.resize(kN, kK);
  for (int i = 1; i <= kN; ++i)
    for (int j = 1; j <= kK; ++j) z.at(i, j) = value(i, j);
  for (const float p : {1.0f, 2.0f}) {
    std::ostringstream one, two;
    ASSERT_TRUE(trel::writeBinaryDistances(one, z, p, 1));
    ASSERT_TRUE(trel::writeBinaryDistances(two, z, p, 2));
    EXPECT_TRUE(one.str() == two.str()) << "order " << p;
  }
}

}  // namespace
