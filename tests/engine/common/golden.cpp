// Whole runs of korva, the listing comparisons and the golden test.
#include "tests/engine/common/golden.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace enginetest {

// Binary mode keeps CR LF intact, which lets sameText compare line ends byte for byte; an absent
// file reads as "", and the golden test relies on that for a missing .out.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Binary mode writes line ends unchanged, so CR LF in an input file reaches korva as given; an
// existing file is overwritten.
void writeFile(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The temporary directory and everything korva left in it go with the run; the error_code overload
// keeps a failed removal from throwing out of the destructor.
KorvaRun::~KorvaRun() {
  std::error_code ec;
  if (!dir.empty()) fs::remove_all(dir, ec);
}

// mkdtemp replaces the XXXXXX with a unique suffix, and the directory becomes run.dir. The input
// files are written before script.dsk, so a file named script.dsk in options.files is replaced by
// the script.
void runKorva(KorvaRun& run, std::string_view script, const RunOptions& options) {
  std::string templ = (fs::temp_directory_path() / "korva-test-XXXXXX").string();
  run.dir = mkdtemp(templ.data());
  for (const auto& [name, text] : options.files) writeFile(run.dir / name, text);
  writeFile(run.dir / "script.dsk", script);
  std::string korva = (fs::path(BRIX_BIN_DIR) / "korva").string();
  std::string args = options.listingArgument ? " '" + options.listingName + "'" : "";
  const std::string input = options.standardInput.empty() ? "script.dsk" : options.standardInput;
  const std::string limit = options.memoryLimitKb > 0
                                ? "ulimit -v " + std::to_string(options.memoryLimitKb) + " && "
                                : "";
  // The shell first changes into the run directory, so korva finds its input files and writes its
  // listing by bare name. ulimit is set in the same shell before timeout, so the limit reaches
  // korva as well.
  std::string command = "cd '" + run.dir.string() + "' && " + limit + "timeout 60 '" + korva + "'" +
                        args + " < '" + input + "' > results.out 2> errors.out";
  int raw = std::system(command.c_str());
  // When the shell did not exit normally, status is -1, the same value as a run that never
  // happened.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.results = run.file("results.out");
  run.errors = run.file("errors.out");
  // The listing is read under at most 12 characters of its name: "listing.lst" (11) is read
  // unchanged, while "verylongname.lst" (16) is read as "verylongname".
  if (options.listingArgument) run.listing = run.file(options.listingName.substr(0, 12));
}

// "a\r\nb" and "a\rb" both give {"a", "b"}. A last end is not kept, so "a" and "a\n" give the same
// lines; only "a\n\n" adds an empty line.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t k = 0; k < text.size(); ++k) {
    char ch = text[k];
    if (ch == '\r' || ch == '\n') {
      lines.push_back(line);
      line.clear();
      // The LF of a CR LF pair is skipped, so the pair ends one line, not two.
      if (ch == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    } else {
      line += ch;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

namespace {

// The clock readings of the banner and the page headers, the only parts of
// a listing that change from run to run.
std::string maskClock(const std::string& line) {
  // Only lines containing "PAGE" are masked; every other line is compared exactly as written.
  if (line.find("PAGE") == std::string::npos) return line;
  // This matches dates such as "12/05/98" or " 1/05/1998 ", and the blank after a four-digit year
  // is folded into the mask.
  static const std::regex date(R"([ \d]\d/\d\d/\d\d(\d\d )?)");
  // The three blanks that may follow hh:mm:ss are absorbed along with the time.
  static const std::regex time(R"(\d\d:\d\d:\d\d(   )?)");
  std::string masked = std::regex_replace(line, date, "<date>");
  return std::regex_replace(masked, time, "<time>");
}

// This mask leaves lines as they are, for sameText.
std::string unmasked(const std::string& line) {
  return line;
}

::testing::AssertionResult sameLines(std::string_view actual, std::string_view expected,
                                     std::string (*mask)(const std::string&)) {
  // Lines are paired by position, and a side that runs out shows "<no line>". One missing line in
  // the middle therefore reports every later line as different.
  std::vector<std::string> a = splitLines(actual);
  std::vector<std::string> e = splitLines(expected);
  std::ostringstream diff;
  int shown = 0;
  for (size_t k = 0; k < std::max(a.size(), e.size()); ++k) {
    std::string got = k < a.size() ? mask(a[k]) : "<no line>";
    std::string want = k < e.size() ? mask(e[k]) : "<no line>";
    if (got == want) continue;
    // Only the first 30 differences are listed; the 31st adds "..." and ends the scan.
    if (++shown > 30) {
      diff << "  ...\n";
      break;
    }
    diff << "line " << k + 1 << ":\n  expected [" << want << "]\n  actual   [" << got << "]\n";
  }
  // Equal lines do not mean equal bytes, because splitLines hides line ends; sameText checks the
  // bytes itself.
  if (shown == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "texts differ (" << a.size() << " lines, expected " << e.size() << "):\n"
         << diff.str();
}

// Cases are read from the source tree, not the build tree.
const fs::path kTestRoot = fs::path(BRIX_SOURCE_DIR) / "tests/engine";

}  // namespace

::testing::AssertionResult sameListing(std::string_view actual, std::string_view expected) {
  return sameLines(actual, expected, maskClock);
}

::testing::AssertionResult sameText(std::string_view actual, std::string_view expected) {
  ::testing::AssertionResult lines = sameLines(actual, expected, unmasked);
  // A line difference returns its diff. Equal lines with different bytes, such as "a\r\n" against
  // "a\n" or "a" against "a\n", fall through to the message below.
  if (!lines || actual == expected) return lines;
  return ::testing::AssertionFailure() << "the lines agree, their ends or the last end do not";
}

// An ending of "" gives golden/<name>, the directory of the case's input files.
fs::path GoldenCase::path(std::string_view ending) const {
  return kTestRoot / folder / "golden" / (name + std::string(ending));
}

// gtest uses this to print the parameter when a case fails.
std::ostream& operator<<(std::ostream& out, const GoldenCase& c) {
  return out << c.folder << "/golden/" << c.name;
}

// Only .dsk files make cases, so .lst, .out and the input directories are skipped. The sort fixes
// the order that directory_iterator leaves unspecified, and a missing golden folder throws.
std::vector<GoldenCase> goldenCases(const std::string& folder) {
  std::vector<GoldenCase> cases;
  for (const fs::directory_entry& entry : fs::directory_iterator(kTestRoot / folder / "golden"))
    if (entry.path().extension() == ".dsk") cases.push_back({folder, entry.path().stem().string()});
  std::sort(cases.begin(), cases.end(),
            [](const GoldenCase& a, const GoldenCase& b) { return a.name < b.name; });
  return cases;
}

// gtest accepts only letters, digits and underscores in a parameter name, so case file names must
// keep to those.
std::string goldenCaseName(const ::testing::TestParamInfo<GoldenCase>& info) {
  return info.param.name;
}

// The input directory is optional. Each entry in it is copied in by file name, and the run keeps
// the default options, including listing.lst as the listing argument.
void runGoldenCase(KorvaRun& run, const GoldenCase& c) {
  RunOptions options;
  const fs::path inputs = c.path("");
  if (fs::is_directory(inputs)) {
    for (const fs::directory_entry& file : fs::directory_iterator(inputs))
      options.files[file.path().filename().string()] = readFile(file.path());
  }
  runKorva(run, readFile(c.path(".dsk")), options);
}

TEST_P(GoldenScript, MatchesItsListingAndResults) {
  const GoldenCase& c = GetParam();
  KorvaRun run;
  runGoldenCase(run, c);
  EXPECT_EQ(run.status, 0);
  // A missing .lst reads as "", so the case fails unless korva wrote an empty listing.
  EXPECT_TRUE(sameListing(run.listing, readFile(c.path(".lst"))));
  const fs::path results = c.path(".out");
  // A missing .out means the run must write nothing to standard output.
  EXPECT_TRUE(sameText(run.results, fs::exists(results) ? readFile(results) : ""));
}
// This keeps a test binary that links this file without instantiating GoldenScript from failing.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenScript);

}  // namespace enginetest
