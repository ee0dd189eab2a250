// Writing and reading the binary matrix: fixed little-endian layout, so that
// a file means the same on every machine.
#include "format/binary_matrix.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

namespace format {
namespace {

// Stores the low byte first on any machine, so 0x01020304 becomes the bytes 04 03 02 01.
void putWord(char* to, uint32_t value) {
  for (int b = 0; b < 4; ++b) to[b] = static_cast<char>((value >> (8 * b)) & 0xffu);
}

// The reverse of putWord; each byte is made unsigned before the shift so that a byte of 0x80 or
// more does not sign-extend into the higher bits.
uint32_t getWord(const char* from) {
  uint32_t value = 0;
  for (int b = 0; b < 4; ++b) value |= uint32_t{static_cast<unsigned char>(from[b])} << (8 * b);
  return value;
}

constexpr bool kLittle = std::endian::native == std::endian::little;

}  // namespace

bool writeBinaryHead(std::ostream& out, int32_t rows, int32_t cols) {
  // Sixteen bytes: the eight-byte magic, then the row count at offset 8 and the column count at
  // offset 12.
  char head[16];
  std::memcpy(head, kBinaryMatrixMagic, 8);
  putWord(head + 8, static_cast<uint32_t>(rows));
  putWord(head + 12, static_cast<uint32_t>(cols));
  out.write(head, sizeof head);
  return static_cast<bool>(out);
}

// On a little-endian machine the floats' memory already has the file layout and goes out as it is;
// otherwise each value's bit pattern is reordered with putWord, so either way every bit of every
// value is kept.
bool writeBinaryRow(std::ostream& out, std::span<const float> row) {
  if constexpr (kLittle) {
    out.write(reinterpret_cast<const char*>(row.data()),
              static_cast<std::streamsize>(row.size_bytes()));
  } else {
    std::vector<char> bytes(row.size_bytes());
    for (size_t k = 0; k < row.size(); ++k)
      putWord(bytes.data() + 4 * k, std::bit_cast<uint32_t>(row[k]));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return static_cast<bool>(out);
}

BinaryRead readBinaryHead(std::istream& in, int32_t& rows, int32_t& cols) {
  char head[16];
  if (!in.read(head, sizeof head) || std::memcmp(head, kBinaryMatrixMagic, 8) != 0)
    return BinaryRead::NotBinary;
  rows = static_cast<int32_t>(getWord(head + 8));
  cols = static_cast<int32_t>(getWord(head + 12));
  // A count with its top bit set, such as 0x80000000, comes back negative and is refused as
  // NotBinary.
  return rows < 0 || cols < 0 ? BinaryRead::NotBinary : BinaryRead::Ok;
}

BinaryRead readBinaryRow(std::istream& in, std::span<float> row) {
  if (!in.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(row.size_bytes())))
    return BinaryRead::Short;
  // The bytes were read straight into the floats; a big-endian machine then rebuilds each value
  // from its little-endian bytes.
  if constexpr (!kLittle) {
    for (float& value : row) {
      char bytes[4];
      std::memcpy(bytes, &value, 4);
      value = std::bit_cast<float>(getWord(bytes));
    }
  }
  return BinaryRead::Ok;
}

}  // namespace format
