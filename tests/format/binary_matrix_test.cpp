// The binary matrix: values come back to the last bit, and a file that is not
// one, or ends early, says so.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <sstream>
#include <vector>

#include "format/binary_matrix.h"

namespace {

TEST(BinaryMatrix, ValuesComeBackToTheLastBit) {
  // The values include signed zero, a denormal, the largest float, negative infinity and NaN. They
  // are compared as bit patterns, because float equality treats -0 and 0 as equal and NaN as
  // unequal to itself.
  const std::vector<float> row = {0.0f,
                                  -0.0f,
                                  1.2345678f,
                                  std::numeric_limits<float>::denorm_min(),
                                  std::numeric_limits<float>::max(),
                                  -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN(),
                                  1.0E38f};
  std::ostringstream out;
  ASSERT_TRUE(format::writeBinaryHead(out, 2, static_cast<int32_t>(row.size())));
  ASSERT_TRUE(format::writeBinaryRow(out, row));
  ASSERT_TRUE(format::writeBinaryRow(out, row));
  // Little-endian head: magic, 2 rows, 8 columns.
  const std::string bytes = out.str();
  // The 16-byte head is followed by 2 rows of 8 four-byte floats, 64 bytes, for 80 bytes in all.
  ASSERT_EQ(bytes.size(), 16 + 2 * 4 * row.size());
  // The 8-byte magic "BRXMAT1\n" is followed by the row count 2 and the column count 8, each a
  // 4-byte little-endian integer.
  EXPECT_EQ(bytes.substr(0, 16), std::string("BRXMAT1\n\2\0\0\0\x08\0\0\0", 16));

  std::istringstream in(bytes);
  int32_t rows = 0, cols = 0;
  ASSERT_EQ(format::readBinaryHead(in, rows, cols), format::BinaryRead::Ok);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(cols, 8);
  for (int r = 0; r < rows; ++r) {
    std::vector<float> back(static_cast<size_t>(cols));
    ASSERT_EQ(format::readBinaryRow(in, back), format::BinaryRead::Ok);
    for (size_t k = 0; k < row.size(); ++k)
      EXPECT_EQ(std::bit_cast<uint32_t>(back[k]), std::bit_cast<uint32_t>(row[k])) << k;
  }
}

TEST(BinaryMatrix, TextTruncationAndNegativeCountsAreRefused) {
  // Each case gives the bytes, the result expected from readBinaryHead, and the result expected
  // from reading one row, which only matters when the head is Ok.
  struct Case {
    std::string bytes;
    format::BinaryRead head, row;
  };
  const std::string head = std::string("BRXMAT1\n\1\0\0\0\2\0\0\0", 16);
  // Plain text, a head cut to 12 bytes, and a row count of all 0xff bytes, which is -1 as a signed
  // integer, are all refused as NotBinary. After a valid 1 x 2 head, a row needs 8 bytes: 7 give
  // Short and 8 give Ok.
  const Case cases[] = {
      {"  1.0000  2.0000\r\n", format::BinaryRead::NotBinary, format::BinaryRead::Short},
      {head.substr(0, 12), format::BinaryRead::NotBinary, format::BinaryRead::Short},
      {std::string("BRXMAT1\n\xff\xff\xff\xff\2\0\0\0", 16), format::BinaryRead::NotBinary,
       format::BinaryRead::Short},
      {head + std::string(7, '\0'), format::BinaryRead::Ok, format::BinaryRead::Short},
      {head + std::string(8, '\0'), format::BinaryRead::Ok, format::BinaryRead::Ok},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.bytes);
    int32_t rows = 0, cols = 0;
    EXPECT_EQ(format::readBinaryHead(in, rows, cols), c.head) << c.bytes.size();
    // A refused head leaves no row to read, so the row result of those cases is never checked.
    if (c.head != format::BinaryRead::Ok) continue;
    std::vector<float> row(2);
    EXPECT_EQ(format::readBinaryRow(in, row), c.row) << c.bytes.size();
  }
}

}  // namespace
