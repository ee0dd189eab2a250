// Reader of the map's coordinates file: one record per point holding its x
// and its y, as the engine writes them for OUTPUT COORD.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "preprocessor/trel_input.h"

namespace fendex {

struct Point {
  double x = 0;
  double y = 0;
};

// Reads the points, blank lines skipped, and stops after limit + 1 of them,
// so that a file of more points than expected is known as such without
// being read to its end. False with the line and the problem when a record
// does not hold exactly two finite numbers, or the file cannot be read.
bool readCoordinates(std::istream& in, size_t limit, std::vector<Point>& points,
                     trel::Problem& problem);

}  // namespace fendex
