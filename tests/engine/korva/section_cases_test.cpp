// The procedure section end to end on small matrices: its parameters, the
// preparation of the coefficients, the fatal ends and the output file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/common/golden.h"
#include "tests/engine/common/harness.h"

namespace {

// Distances between points on a spiral, so that all are different.
double spiral(int i, int j) {
  // Point k lies at radius 0.3k and angle 0.9k radians, so point 1 is near (0.186, 0.235). The
  // result is the plain Euclidean distance, and spiral(i, i) is 0.
  const auto x = [](int k) { return 0.3 * k * std::cos(0.9 * k); };
  const auto y = [](int k) { return 0.3 * k * std::sin(0.9 * k); };
  return std::hypot(x(i) - x(j), y(i) - y(j));
}

// Builds a two-section script in which $MATRINP reads the matrix from m.txt and $KORVA uses the
// same name list. `matrixExtra` goes after the FORMAT sentence, `korva` after $KORVA's NAMES
// sentence, and `before` ahead of both, as the $RUN sentence of the narrow pages case needs. For n
// = 5 both name lists read "X1 TO X5".
std::string script(int n, const std::string& matrixExtra, const std::string& korva,
                   const std::string& before = "") {
  const std::string names = "X1 TO X" + std::to_string(n);
  return before + "$MATRINP NAMES = " + names + " ;\n FILE = 'm.txt' ;\n FORMAT = '(10F8.4)' ;\n" +
         matrixExtra + "$KORVA NAMES = " + names + " ;\n" + korva + "$END\n";
}

// One end-to-end run. `what` labels every failure message and `values` gives cell (i, j) of the
// written matrix. Each text in `inResults` must appear on the results page, none in `notInResults`
// may appear there, and each in `inListing` must appear in the listing.
struct Case {
  const char* what;
  int n;
  std::function<double(int, int)> values;
  std::string matrixExtra, korva;
  std::vector<std::string> inResults, notInResults, inListing;
  std::string before = "";
};

std::vector<Case> cases() {
  // Every cell above the diagonal is 0. The case using it expects the listing to report an
  // all-zero matrix.
  const auto zeroUpper = [](int i, int j) { return i < j ? 0.0 : spiral(i, j); };
  // Row and column 3 hold only 9, which the case's MISSINGS = 9 marks as missing, so X3 keeps no
  // coefficient.
  const auto thirdMissing = [](int i, int j) { return i == 3 || j == 3 ? 9.0 : spiral(i, j); };
  // Pairs (1,2) to (1,7) and (2,3) to (2,7): eleven missing cells.
  const auto elevenMissing = [](int i, int j) {
    const int lo = std::min(i, j), hi = std::max(i, j);
    // The `lo != hi` test keeps the diagonal cells (1,1) and (2,2) out of the count. That leaves 6
    // pairs with lo = 1 and 5 with lo = 2.
    return lo != hi && lo <= 2 && hi <= 7 ? 9.0 : spiral(i, j);
  };
  // Entries fill Case in field order, and only the narrow pages case sets `before`. The two
  // 200-point cases differ only in MAXDIM. With 200 the run stops before any tied-values text, and
  // with 100 only after the tied classes are printed. In the eleven-missing case, the list puts
  // ten cells on a record and the eleventh on the next.
  return {
      {"defaults",
       5,
       spiral,
       "",
       "",
       {" Minimal dimensionality .................   2",
        " Maximal dimensionality .................   3", " Similarity Data  (Correlations)",
        " Tied values with a tolerance of ........   0.000",
        " Weighting parameter for Locality .......   0", "D I M E N S I O N A L I T Y    2",
        "D I M E N S I O N A L I T Y    3"},
       {},
       {"_No errors_"}},
      {"more axes than points",
       5,
       spiral,
       "",
       " MAXDIM = 6 ;\n",
       {"0*****WARNING*****", "0ERROR IN PARAMETER  *NUM*   ",
        "0********** FATAL ERROR  *****  PROGRAMME TERMINATED **********"},
       {"D I M E N S I O N", "ERROR IN PARAMETER  *NN*"},
       {}},
      {"zero upper half",
       4,
       zeroUpper,
       "",
       "",
       {" Number of variables ....................   4"},
       {"D I M E N S I O N"},
       {" **Error** : All the elements of your matrix are zero",
        "             Please, check your input matrix."}},
      {"variable without coefficients",
       5,
       thirdMissing,
       " MISSINGS = 9 ;\n",
       "",
       {" Values representing Missing cells.......(9.00    ,9.00    )  ,  "},
       {"D I M E N S I O N"},
       {" **Error** : Variable X3       has missing coefficients",
        "             The execution is aborted.", " Errrors in KORVA"}},
      {"no dimensionality to analyse",
       5,
       spiral,
       "",
       " MINDIM = 3 ;\n MAXDIM = 2 ;\n",
       {" Minimal dimensionality .................   3"},
       {"D I M E N S I O N"},
       {"_No errors_"}},
      {"duplicate names",
       6,
       spiral,
       "",
       " NAMES = X2 TO X5 ;\n",
       {" Number of variables ....................   4"},
       {},
       {" **Warning** : Duplicate NAMES sentence",
        "               Last redefinition will be kept"}},
      {"ties switched off",
       5,
       spiral,
       "",
       " TYING = -1 ;\n",
       {" No tied values"},
       {"Number of tied Classes"},
       {}},
      {"eleven missing cells",
       8,
       elevenMissing,
       " MISSINGS = 9 ;\n",
       " TYING = -1 ; MAXDIM = 2 ;\n",
       {" There are    11  Missing cells", " List of Missing cells",
        "\r\n (  1,  2)   (  1,  3)   (  1,  4)   (  1,  5)   (  1,  6)   (  1,  7)   (  2,  3)   "
        "(  2,  4)   (  2,  5)   (  2,  6)  \r\n",
        "\r\n (  2,  7)   (\r\n"},
       {},
       {}},
      {"eleven axes continue on a second record",
       12,
       spiral,
       "",
       " MINDIM = 11 ; MAXDIM = 11 ;\n",
       {" Number    Centroid            1        2        3        4        5        6        7    "
        "    8        9       ",
        "10       11       "},
       {},
       {}},
      {"illegal keyword and value",
       5,
       spiral,
       "",
       " COLOUR = 3 ;\n DATA = RANKS ;\n",
       {},
       {"KORVA"},
       {" **Error** : Illegal keyword in KORVA Section :COLOUR",
        " **Error** : Unrecognized Keyword in DATA sentence : RANKS"}},
      {"work arrays beyond the matrix area",
       200,
       spiral,
       "",
       " MAXDIM = 200 ;\n",
       {" Maximal dimensionality ................. 200"},
       {"Tied values", "D I M E N S I O N"},
       {" **Error** : Too many variables in KORVA."}},
      {"configurations beyond the matrix area",
       200,
       spiral,
       "",
       " MAXDIM = 100 ;\n",
       {" Number of tied Classes"},
       {"D I M E N S I O N"},
       {" **Error** : Too many variables in KORVA."}},
      {"narrow pages",
       5,
       spiral,
       "",
       " MAXDIM = 2 ;\n",
       {" \r\n                 ***********************************\r\n"
        "                 *WEIGHTED  SMALLEST SPACE ANALYSIS*\r\n",
        "\r\n\r\n\r\n                       D I M E N S I O N A L I T Y    2\r\n"
        "                       --------------------------------\r\n\r\n"},
       {"1                                              D I M"},
       {},
       "$RUN LINESIZE = 80 ;\n"},
      {"one dimension",
       5,
       spiral,
       "",
       " MINDIM = 1 ; MAXDIM = 1 ;\n",
       {"\r\n0*****WARNING*****\r\n\r\n01X1 MATRIX\r\n"
        " 1 EIGENVALUE RETURNED, BUT OTHER PARAMETERS IGNORED \r\n"
        "0*****END OF MESSAGE*****\r\n\r\n\r\n\r\n Serial"},
       {},
       {}},
      {"facet profiles",
       3,
       spiral,
       "",
       " MAXDIM = 2 ;\n FACETS NFACETS = 3 / PROFILES = X1 1 2 3 X2 3 2 1\n X3 0 0 1 ;\n",
       {"\r\n\r\n\r\n Variable    Serial      Facets\r\n   Name      Number      1  2  3\r\n"
        " --------    ------     ---------\r\n X1             1        1. 2. 3.\r\n"
        " X2             2        3. 2. 1.\r\n"},
       {},
       {"_No errors_"}},
  };
}

// Each case gets a fresh run and fresh options.
TEST(KorvaSection, Cases) {
  for (const Case& c : cases()) {
    enginetest::KorvaRun run;
    enginetest::RunOptions options;
    // The matrix is stored under m.txt, the name the script's FILE sentence reads.
    options.files["m.txt"] = enginetest::matrixFile(c.n, c.values);
    enginetest::runKorva(run, script(c.n, c.matrixExtra, c.korva, c.before), options);
    // Status is expected to be 0 even in the cases whose listing reports fatal errors, so those
    // faults show only through the page and listing texts.
    EXPECT_EQ(run.status, 0) << c.what;
    for (const std::string& s : c.inResults)
      EXPECT_NE(run.results.find(s), std::string::npos) << c.what << ": " << s;
    for (const std::string& s : c.notInResults)
      EXPECT_EQ(run.results.find(s), std::string::npos) << c.what << ": " << s;
    for (const std::string& s : c.inListing)
      EXPECT_NE(run.listing.find(s), std::string::npos) << c.what << ": " << s;
  }
}

// Five points: five records of five numbers, zeros on the diagonal, 1.00 for
// the pair with the largest distance in both of its records.
TEST(KorvaSection, OutputDistWritesRelativeDistances) {
  enginetest::KorvaRun run;
  enginetest::RunOptions options;
  options.files["m.txt"] = enginetest::matrixFile(5, spiral);
  enginetest::runKorva(
      run, script(5, "", " DATA = DISSIM ;\n MAXDIM = 2 ;\n OUTPUT DIST / FILE = 'd.txt' ;\n"),
      options);
  const std::vector<std::string> lines = enginetest::splitLines(run.file("d.txt"));
  ASSERT_EQ(lines.size(), 5u);
  double d[5][5];
  int ones = 0;
  for (int i = 0; i < 5; ++i) {
    // Thirty-five characters are five numbers of seven columns each, the width of the default
    // (10F7.2) output format.
    ASSERT_EQ(lines[i].size(), 35u) << lines[i];
    std::istringstream in(lines[i]);
    for (int k = 0; k < 5; ++k) {
      in >> d[i][k];
      // Only the largest distance is scaled to exactly 1.0, and it appears at both (i, k) and (k,
      // i), hence the count of 2 below.
      ones += d[i][k] == 1.0;
    }
    EXPECT_EQ(d[i][i], 0.0);
  }
  EXPECT_EQ(ones, 2);
  // The map's distances must be symmetric entry by entry.
  for (int i = 0; i < 5; ++i) {
    for (int k = 0; k < 5; ++k) EXPECT_EQ(d[i][k], d[k][i]);
  }
}

// Three facets and two axes in the default format: one record of five numbers per point.
TEST(KorvaSection, OutputCoordinatesAndFacets) {
  enginetest::KorvaRun run;
  enginetest::RunOptions options;
  options.files["m.txt"] = enginetest::matrixFile(4, spiral);
  enginetest::runKorva(run,
                       script(4, "",
                              " MAXDIM = 2 ;\n FACETS NFACETS = 3 / PROFILES = X1 1 2 3 X2 3 2 1\n"
                              " X3 0 0 1 X4 1 1 1 ;\n OUTPUT COORD / FACETS / FILE = 'c.txt' ;\n"),
                       options);
  const std::vector<std::string> lines = enginetest::splitLines(run.file("c.txt"));
  // Four points give four records, one per point.
  ASSERT_EQ(lines.size(), 4u) << run.listing;
  // Record 1 is X2. Its first 14 characters hold the two coordinates at seven columns each,
  // followed by X2's profile 3 2 1.
  EXPECT_EQ(lines[1].substr(14), "   3.00   2.00   1.00");
  // Two coordinates and three facets at seven columns each make 35 characters.
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 35u) << line;
}

TEST(KorvaSection, OutputFileIsNotOpenedAfterAnEarlierError) {
  enginetest::KorvaRun run;
  enginetest::RunOptions options;
  options.files["m.txt"] = enginetest::matrixFile(5, spiral);
  // The unknown section ahead of the script is the earlier error. The run must neither create
  // c.txt nor show any KORVA text on the page.
  enginetest::runKorva(run, "$NOSUCH ;\n" + script(5, "", " OUTPUT COORD / FILE = 'c.txt' ;\n"),
                       options);
  EXPECT_FALSE(std::filesystem::exists(run.dir / "c.txt"));
  EXPECT_EQ(run.results.find("KORVA"), std::string::npos);
}

}  // namespace
