// The distance matrix of a large table in the binary form, computed and
// written a block of rows at a time, so that memory stays linear in N.
#pragma once

#include <iosfwd>

#include "preprocessor/trel_input.h"

namespace trel {

// Tables of more observations than this (whose count the header writes
// behind "***") get the binary matrix, and their listing leaves out the
// distance rows; up to it the matrix is text, as it always was.
inline constexpr int kLargestTextMatrix = 999;

// The Minkowski distances of order p between the rows of z as a binary
// matrix (format/binary_matrix.h), the rows computed on up to THREADS
// threads; the file is the same for any number. False when a write fails.
bool writeBinaryDistances(std::ostream& matrix, const Table& z, float p, int threads = 2);

}  // namespace trel
