// The arrow program: the table comes from the preprocessor input, read as the
// preprocessor reads it, so that both see the same values.
#include "arrows/fendex_run.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <ostream>
#include <vector>

#include "arrows/arrow_report.h"
#include "arrows/arrows.h"
#include "arrows/coordinates.h"
#include "format/format.h"
#include "preprocessor/trel_input.h"

namespace fendex {
namespace {

// Printed to the error stream whenever the program gets other than one or two arguments.
constexpr const char* kUsage =
    "usage: fendex INPUT-FILE [COORDINATES-FILE]\n"
    "Reads the table of the preprocessor input INPUT-FILE and the map's coordinates\n"
    "(default __trel3), writes the centre of gravity and one arrow and correlation per\n"
    "variable to standard output.\n";

// One diagnostic line naming the file and, when known, the line; false.
bool report(std::ostream& err, const std::string& file, const trel::Problem& problem) {
  // Gives "fendex: FILE:LINE: text", or "fendex: FILE: text" when the line is 0. Returning false
  // lets each caller fail with a single return statement.
  err << "fendex: " << file << ':';
  if (problem.line > 0) err << problem.line << ':';
  err << ' ' << problem.text << '\n';
  return false;
}

// Reads errno, so it must be called right after the failed open, before any other call can change
// it.
trel::Problem cannotOpen() {
  return {0, std::string("cannot open the file: ") + std::strerror(errno)};
}

bool readTable(const std::string& file, trel::Body& body, std::ostream& err) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return report(err, file, cannotOpen());
  format::RecordSource source(in);
  trel::Header header;
  trel::Problem problem;
  if (!trel::readHeader(source, header, problem) || !trel::readBody(source, header, body, problem))
    return report(err, file, problem);
  // The divisor is applied only when divflg is exactly 1; any other value leaves the body as read.
  if (header.divflg == 1) trel::applyDivisor(body);
  return true;
}

// The points of the coordinates file, one for each of the n observations.
bool readPoints(const std::string& file, size_t n, const std::string& inputFile,
                std::vector<Point>& points, std::ostream& err) {
  std::ifstream in(file, std::ios::binary);
  trel::Problem problem;
  if (!in) return report(err, file, cannotOpen());
  // readCoordinates stops after n + 1 points, so a larger count means the file has too many. For
  // example, with n = 3 and a file of 10 points, 4 are read and the message says "more than 3".
  if (!readCoordinates(in, n, points, problem)) return report(err, file, problem);
  if (points.size() == n) return true;
  const std::string count =
      (points.size() > n ? "more than " + std::to_string(n) : std::to_string(points.size()));
  return report(err, file,
                {0, "holds " + count + " points but " + inputFile + " has " + std::to_string(n) +
                        " observations"});
}

// Reads both files and computes the arrows; false after a diagnostic.
bool arrowsFor(const std::string& inputFile, const std::string& coordinatesFile,
               ArrowResult& result, std::ostream& err) {
  trel::Body body;
  std::vector<Point> points;
  if (!readTable(inputFile, body, err)) return false;
  // The observation count from the table is the number of points the coordinates file must hold.
  const size_t n = static_cast<size_t>(body.data.observations());
  if (!readPoints(coordinatesFile, n, inputFile, points, err)) return false;
  trel::Problem problem;
  // The problem concerns both files together, so the diagnostic names both of them.
  if (!computeArrows(points, body.data, result, problem))
    return report(err, coordinatesFile + " with " + inputFile, problem);
  return true;
}

}  // namespace

int runProgram(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // Status 2 marks wrong usage, kept apart from status 1 for a run that failed.
  if (args.empty() || args.size() > 2) {
    err << kUsage;
    return 2;
  }
  ArrowResult result;
  try {
    if (!arrowsFor(args[0], args.size() > 1 ? args[1] : kDefaultCoordinates, result, err))
      return 1;
  } catch (const std::bad_alloc&) {
    report(err, args[0], trel::Problem{0, trel::kNoMemory});
    return 1;
  }
  out << arrowReport(result);
  // Flushing first makes a failed write show in the stream state, which turns it into status 1.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace fendex
