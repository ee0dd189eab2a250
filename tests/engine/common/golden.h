// Whole runs of the korva program for the engine tests: a run in a fresh
// temporary directory, comparisons of listings and results with a readable
// diff, and the golden cases. A golden case of a test folder is
// golden/name.dsk with its expected listing name.lst, its expected results
// name.out when the run writes any, and its input files in golden/name/.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace enginetest {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, std::string_view text);

// One run of korva: its directory (kept until the object goes away), the
// listing, standard output and the exit status.
class KorvaRun {
 public:
  KorvaRun() = default;
  KorvaRun(const KorvaRun&) = delete;
  KorvaRun& operator=(const KorvaRun&) = delete;
  ~KorvaRun();
  // A file that the run left in its directory ("" when absent).
  std::string file(const std::string& name) const { return readFile(dir / name); }

  fs::path dir;
  std::string listing;  // the listing file, or "" when run without one
  std::string results;  // standard output
  std::string errors;   // standard error
  int status = -1;
};

struct RunOptions {
  std::map<std::string, std::string> files;  // placed in the directory first
  bool listingArgument = true;               // korva listing.lst < script
  std::string listingName = "listing.lst";
  std::string standardInput;  // a path read as the script instead of the script's text
  long memoryLimitKb = 0;     // the program's address space, when above 0
};

// Runs BRIX_BIN_DIR/korva with `script` on standard input (bounded by a
// time limit, so that a hang fails the test instead of stalling it).
void runKorva(KorvaRun& run, std::string_view script, const RunOptions& options = {});

// The lines of a text; CR LF, LF and CR all end a line.
std::vector<std::string> splitLines(std::string_view text);

// Line-by-line comparison with the clock readings of the banner and the
// page headers masked; on a difference the message shows every differing
// line with its number.
::testing::AssertionResult sameListing(std::string_view actual, std::string_view expected);
// The same without a mask, and exact to the byte (line ends included).
::testing::AssertionResult sameText(std::string_view actual, std::string_view expected);

// A golden case: tests/engine/<folder>/golden/<name>.dsk and its files.
struct GoldenCase {
  std::string folder;
  std::string name;
  // golden/<name> with `ending` appended (".dsk", ".lst", ".out", "").
  fs::path path(std::string_view ending) const;
};
std::ostream& operator<<(std::ostream& out, const GoldenCase& c);

// The cases of a test folder, in the order of their names.
std::vector<GoldenCase> goldenCases(const std::string& folder);
// The case name as the test's name.
std::string goldenCaseName(const ::testing::TestParamInfo<GoldenCase>& info);
// Runs the case's script with its input files, as the golden test does.
void runGoldenCase(KorvaRun& run, const GoldenCase& c);

// The golden test, instantiated by each folder for its own cases:
//   INSTANTIATE_TEST_SUITE_P(For, GoldenScript, testing::ValuesIn(goldenCases("for")),
//                            goldenCaseName);
class GoldenScript : public ::testing::TestWithParam<GoldenCase> {};

}  // namespace enginetest
