// The compact binary form of a distance matrix between the preprocessor and
// the engine, for tables beyond the sizes that the text form "(10F8.4)" serves.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>

namespace format {

// The file: the eight bytes kBinaryMatrixMagic, the number of rows and of
// columns as 32-bit little-endian integers, then the values as 32-bit IEEE
// reals, little-endian, row after row. A value is kept to the last bit.
inline constexpr char kBinaryMatrixMagic[8] = {'B', 'R', 'X', 'M', 'A', 'T', '1', '\n'};

// Writes the head of a matrix of ROWS x COLS values; the rows follow with
// writeBinaryRow. False when the stream fails.
bool writeBinaryHead(std::ostream& out, int32_t rows, int32_t cols);
bool writeBinaryRow(std::ostream& out, std::span<const float> row);

enum class BinaryRead { Ok, NotBinary, Short };

// Reads the head into ROWS and COLS: NotBinary when the stream does not
// start with one.
BinaryRead readBinaryHead(std::istream& in, int32_t& rows, int32_t& cols);
// Reads the next row (row.size() values; the head's column count); Short
// when the stream ends before it.
BinaryRead readBinaryRow(std::istream& in, std::span<float> row);

}  // namespace format
