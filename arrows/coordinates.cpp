// Reader of the map's coordinates file. Numbers are taken as free-form fields
// separated by blanks, so the reader does not depend on the field widths.
#include "arrows/coordinates.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "format/format.h"

namespace fendex {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// A short quotation of a faulty line for a diagnostic.
std::string quote(std::string_view line) {
  constexpr size_t kShown = 40;
  return "\"" + std::string(line.substr(0, kShown)) + (line.size() > kShown ? "...\"" : "\"");
}

// The blank-separated fields of one line.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> result;
  size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    const size_t start = pos;
    while (pos < line.size() && !isBlank(line[pos])) ++pos;
    if (pos > start) result.push_back(line.substr(start, pos - start));
  }
  return result;
}

bool parseNumber(std::string_view field, double& value) {
  const char* end = field.data() + field.size();
  const auto [ptr, error] = std::from_chars(field.data(), end, value);
  return error == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace

bool readCoordinates(std::istream& in, size_t limit, std::vector<Point>& points,
                     trel::Problem& problem) {
  format::RecordSource source(in);
  std::string_view line;
  while (points.size() <= limit && source.next(line)) {
    const std::vector<std::string_view> parts = fields(line);
    if (parts.empty()) continue;
    Point point;
    if (parts.size() != 2 || !parseNumber(parts[0], point.x) || !parseNumber(parts[1], point.y)) {
      problem = {source.recordsRead(),
                 "expected the two coordinates of a point, found " + quote(line)};
      return false;
    }
    points.push_back(point);
  }
  if (source.failed()) {
    problem = {0, source.failure()};
    return false;
  }
  return true;
}

}  // namespace fendex
