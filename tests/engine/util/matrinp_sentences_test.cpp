// The sentences of the MATRINP section: names, counts, cautions, limits,
// CHNSIGN and the files named by FILE.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "format/binary_matrix.h"
#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const char* kAlreadySet =
    " **Caution** : from sentence NVARS of section MATRINP.\n"
    "               Number of variables has been already set.\n"
    "               Last redefinition will be kept together with\n"
    "               preassigned variable names.\n"
    "           ---- At line No. _  2_\n";

TEST(MatrinpSentences, CountsAndNamesWithTheirCautions) {
  // NAMES after NVARS: the caution gives both counts and the 4 names replace the 5.
  EngineRun conflict = EngineRun::running("$MATRINP NVARS=5;\nNAMES = A B C D;\n$END\n");
  EXPECT_EQ(conflict.messageText(),
            " **Caution** : from sentence NAMES of section MATRINP\n"
            "               There is a conflict between number of variables\n"
            "               computed in 'NAMES' sentence :   4\n"
            "               and number of variables defined previously :   5\n"
            "               Last redefinition will be kept.\n"
            "           ---- At line No. _  2_\n");
  EXPECT_EQ(conflict.st->MATINP.MNVAR, 4);

  // NCOLS = 3 after four names: only the first three names are regenerated as CVAR1 to CVAR3, the
  // fourth name D is left in the table while MNVAR drops to 3.
  EngineRun reset = EngineRun::running("$MATRINP NAMES = A B C D;\nNCOLS = 3;\n$END\n");
  EXPECT_EQ(reset.messageText(), std::string(kAlreadySet));
  EXPECT_EQ(reset.st->MATINP.MNVAR, 3);
  EXPECT_THAT(trimmed(reset.st->MATINP.MCNAME.first(4)),
              ElementsAre("CVAR1", "CVAR2", "CVAR3", "D"));

  // A second NROWS draws the already-set caution, then ROWNAMES with 4 names draws the conflict
  // caution, whose text says 'NAMES'; the 4 row names win.
  EngineRun rows =
      EngineRun::running("$MATRINP NROWS = 2;\nNROWS = 3; ROWNAMES = R1 TO R4;\n$END\n");
  EXPECT_THAT(rows.messageText(), HasSubstr(kAlreadySet));
  EXPECT_THAT(rows.messageText(), HasSubstr("computed in 'NAMES' sentence :   4\n"));
  EXPECT_EQ(rows.st->MATINP.MNROW, 4);
  EXPECT_THAT(trimmed(rows.st->MATINP.MRNAME.first(4)), ElementsAre("R1", "R2", "R3", "R4"));
}

TEST(MatrinpSentences, TooManyColumnsKeepsTheCount) {
  // 201 columns exceed the classic limit of 200; the earlier count 7 stays.
  EngineRun run = EngineRun::running("$MATRINP NVARS = 7;\nNVARS = 201;\n$END\n");
  EXPECT_EQ(run.messageText(),
            " **Error** : The number of variables defined in sentence\n"
            "            NVARS :   201 is greater than :   200\n"
            "           ---- At line No. _  2_\n");
  EXPECT_EQ(run.st->MATINP.MNVAR, 7);

  // X1 TO X201 in NAMES is refused whole, so no count is set and MNVAR stays 0.
  EngineRun names = EngineRun::running("$MATRINP NAMES = X1 TO X201;\n$END\n");
  EXPECT_EQ(names.messageText(),
            " **Error** : The number of variables defined in sentence\n"
            "            NAMES is greater than :   200\n"
            "           ---- At line No. _  1_\n");
  EXPECT_EQ(names.st->MATINP.MNVAR, 0);
}

// Limits that would overflow a table or clash with the engine's own files
// are refused with a message and leave the setting as it was.
TEST(MatrinpSentences, LimitsOfRowsUnitsAndSignChanges) {
  struct Case {
    const char* sentences;
    const char* message;
  } cases[] = {
      {"NROWS = 201;",
       " **Error** : The number of rows defined in sentence\n"
       "            NROWS :   201 is greater than :   200\n"},
      {"ROWNAMES = R1 TO R201;",
       " **Error** : The number of rows defined in sentence\n"
       "            ROWNAMES :   201 is greater than :   200\n"},
      {"UNIT = 7;", " **Error** : Unit    7 is used by the engine itself; choose another unit\n"},
      {"NVARS = 200; CHNSIGN = CVAR1 TO CVAR200 CVAR7;",
       " **Error** : The number of variables defined in sentence\n"
       "            CHNSIGN :   201 is greater than :   200\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentences);
    EngineRun run = EngineRun::running(std::string("$MATRINP ") + c.sentences + "\n$END\n");
    EXPECT_EQ(run.messageText(), std::string(c.message) + "           ---- At line No. _  1_\n");
    // No refused setting changes the defaults: no rows, unit 17, no CHNSIGN entries.
    EXPECT_EQ(run.st->MATINP.MNROW, 0);
    EXPECT_EQ(run.st->MATINP.MUNIT, 17);
    EXPECT_EQ(run.st->MATINP.MNCHN, 0);
  }
}

// MAXVARS lifts the limit of columns, rows and CHNSIGN entries of its section to its value (at
// most 10000); the limits then name the lifted value, and a later section starts classic again.
TEST(MatrinpSentences, MaxvarsLiftsTheLimitsOfItsSection) {
  // With MAXVARS = 300, 300 columns, 300 row names and 300 CHNSIGN entries are all taken without a
  // message.
  EngineRun lifted = EngineRun::running(
      "$MATRINP MAXVARS = 300; NAMES = X1 TO X300; ROWNAMES = R1 TO R300;\n"
      "CHNSIGN = X1 TO X300;\n$END\n");
  EXPECT_EQ(lifted.messageText(), "");
  const engine::MATINP& m = lifted.st->MATINP;
  EXPECT_EQ(m.MNVAR, 300);
  EXPECT_EQ(m.MNROW, 300);
  EXPECT_EQ(m.MNCHN, 300);
  EXPECT_EQ(std::string(m.MCNAME(300).trimmed()), "X300");

  // Each case's messages up to its last line-number line: 301 exceeds the lifted 300; MAXVARS =
  // 10001 is refused and leaves the classic 200; a MAXVARS below 200 does not lower the limit; a
  // following section is judged against 200 again.
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"$MATRINP MAXVARS = 300; NVARS = 301;\n$END\n",
       " **Error** : The number of variables defined in sentence\n"
       "            NVARS :   301 is greater than :   300\n"},
      {"$MATRINP MAXVARS = 10001; NVARS = 201;\n$END\n",
       " **Error** : The number of variables defined in sentence\n"
       "            MAXVARS : 10001 is greater than : 10000\n"
       "           ---- At line No. _  1_\n"
       " **Error** : The number of variables defined in sentence\n"
       "            NVARS :   201 is greater than :   200\n"},
      {"$MATRINP MAXVARS = 50; NAMES = X1 TO X201;\n$END\n",
       " **Error** : The number of variables defined in sentence\n"
       "            NAMES is greater than :   200\n"},
      {"$MATRINP MAXVARS = 300;\n$MATRINP NVARS = 201;\n$END\n",
       " **Error** : The number of variables defined in sentence\n"
       "            NVARS :   201 is greater than :   200\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EngineRun run = EngineRun::running(c.script);
    const std::string text = run.messageText();
    // The trailing line-number line of the last message is cut off before comparing, so the cases
    // need not give it.
    EXPECT_EQ(text.substr(0, text.rfind("           ---- At line")), c.message);
  }
}

// With a lifted limit the matrix area grows to hold the whole matrix.
TEST(MatrinpSentences, LiftedMatrixIsReadWhole) {
  const int n = 450;  // 202,500 values: more than the classic area of 200,000 words
  // '(10F8.4)' reads ten 8-column values per record, so each matrix row of the file spans several
  // records.
  EngineRun run = EngineRun::running(
      "$MATRINP MAXVARS = 450; NAMES= X1 TO X450 ;\nFILE= '__trel2';\nFORMAT = '(10F8.4)';\n"
      "$END\n",
      {{"__trel2", matrixFile(n, [](int i, int j) { return (i * 7 + j) % 1000 / 10.0; })}});
  EXPECT_EQ(run.messageText(), "");
  // Worked values: (450, 450) is (3150 + 450) % 1000 / 10 = 60.0, and (1, 450) is 457 % 1000 / 10
  // = 45.7, the last element of the first row.
  EXPECT_FLOAT_EQ(run.matrix(n, n), (n * 7 + n) % 1000 / 10.0f);
  EXPECT_FLOAT_EQ(run.matrix(1, n), (7 + n) % 1000 / 10.0f);
}

// Three rows of text where the element at row i, column j is 10i + j.
std::string matrix3x3() {
  return "11 12 13\n21 22 23\n31 32 33\n";
}

// CHNSIGN CVAR2 negates row 2 and column 2; element (2, 2) is negated twice and stays 22.
TEST(MatrinpChnsign, ReversesRowAndColumnOfEachListedVariable) {
  EngineRun run = EngineRun::running("$MATRINP NVARS=3; FILE='m'; CHNSIGN = CVAR2;\n$END\n",
                                     {{"m", matrix3x3()}});
  const float expected[3][3] = {{11, -12, 13}, {-21, 22, -23}, {31, -32, 33}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(run.matrix(i, j), expected[i - 1][j - 1]) << i << j;

  // Reversing the other two variables instead: the elements whose row and
  // column are both listed are negated twice and keep their sign.
  EngineRun two = EngineRun::running("$MATRINP NVARS=3; FILE='m'; CHNSIGN = CVAR1 CVAR3;\n$END\n",
                                     {{"m", matrix3x3()}});
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(two.matrix(i, j), expected[i - 1][j - 1]) << i << j;
}

TEST(MatrinpChnsign, AVariableBeyondTheRowsIsReportedAndKeepsItsSign) {
  // With NROWS = 2, CVAR1 negates row 1 and column 1, while CVAR3, column 3, has no row 3 and is
  // skipped with a message.
  EngineRun run = EngineRun::running(
      "$MATRINP NVARS=3; NROWS=2; FILE='m'; CHNSIGN = CVAR1 CVAR3;\n$END\n", {{"m", matrix3x3()}});
  EXPECT_EQ(run.messageText(),
            " **Error** : CHNSIGN variable CVAR3    is column   3 but the matrix\n"
            "             has only   2 rows and   3 columns; its sign is kept\n");
  // Column-major with 2 rows: (1,1) 11, (1,2) 12, (1,3) 13, (2,1) 21 ...
  EXPECT_EQ(run.matrix(1, 1), 11);
  // (1, 1) is negated by both row and column and stays 11; (1, 3) is negated by row 1 only, (2, 1)
  // by column 1 only, and (2, 3) by neither.
  EXPECT_EQ(run.matrix(1, 3), -13);
  EXPECT_EQ(run.matrix(2, 1), -21);
  EXPECT_EQ(run.matrix(2, 3), 23);
}

TEST(MatrinpFiles, WhenTheMatrixFileIsRead) {
  const std::map<std::string, std::string> files = {{"m", matrix3x3()}};
  // No FILE sentence: nothing read, the missing-value interval still appended.
  EngineRun none = EngineRun::running("$MATRINP NVARS=3; MISSINGS = 9 TO 10 -1;\n$END\n", files);
  // MISSINGS still gives {9, 10}, {-1, -1} and the appended code interval, three in all, and the
  // matrix keeps its zero.
  EXPECT_EQ(none.st->MATINP.MNMIS, 3);
  EXPECT_EQ(none.st->MATINP.MMIS(1), (engine::MATINP::Interval{9, 10}));
  EXPECT_EQ(none.st->MATINP.MMIS(2), (engine::MATINP::Interval{-1, -1}));
  EXPECT_EQ(none.st->MATINP.MMIS(3), (engine::MATINP::Interval{1.0E38f, 1.0E38f}));
  EXPECT_EQ(none.matrix(1, 1), 0.0f);

  // An error earlier in the run, or EDIT mode: nothing is read.
  for (const char* before : {"$RUN BOGUS;\n", "$RUN EDIT;\n"}) {
    EngineRun skipped =
        EngineRun::running(std::string(before) + "$MATRINP NVARS=3; FILE='m';\n$END\n", files);
    EXPECT_EQ(skipped.matrix(1, 1), 0.0f) << before;
  }

  // No count of variables at all.
  EngineRun nocount = EngineRun::running("$MATRINP FILE='m';\n$END\n", files);
  // Without NVARS or NAMES the count is 0 and reading the file is refused.
  EXPECT_EQ(nocount.messageText(),
            " **Error** : Bad number of variables :    0\n"
            "             Have you forgotten to use sentence 'NVARS' ?\n"
            "             or sentence 'NAMES' ?\n");
}

TEST(MatrinpFiles, NamesAreUsedWithoutTrailingBlanks) {
  // 45 characters; the file is registered under the first 40, so the longer name must be cut to 40
  // characters before the file is opened.
  const std::string fortyFive = "abcdefghij0123456789abcdefghij0123456789ABCDE";
  const std::map<std::string, std::string> files = {{"__trel2", matrix3x3()},
                                                    {fortyFive.substr(0, 40), matrix3x3()}};
  EngineRun seven = EngineRun::running("$MATRINP NVARS=3; FILE='__trel2';\n$END\n", files);
  EXPECT_TRUE(seven.messages().empty());
  EXPECT_EQ(seven.matrix(3, 3), 33);
  EXPECT_EQ(seven.st->MATINP.MFNLEN, 8);

  EngineRun cut = EngineRun::running("$MATRINP NVARS=3;\nFILE='" + fortyFive + "';\n$END\n", files);
  EXPECT_TRUE(cut.messages().empty()) << cut.messageText();
  EXPECT_EQ(cut.matrix(3, 3), 33);

  // A name with no file is reported with the name set in a blank-padded field.
  EngineRun missing = EngineRun::running("$MATRINP NVARS=3; FILE='__trel9';\n$END\n");
  EXPECT_EQ(missing.messages().front(), " **Error** : File  __trel9  does not exist.");

  // A name that exists but cannot be read as a file.
  EngineRun directory = EngineRun::running("$MATRINP NVARS=3; FILE='.';\n$END\n");
  EXPECT_EQ(directory.messages().front(), " **Error** : File  .        cannot be read.");
}

TEST(MatrinpLifecycle, ALaterSectionKeepsItsFormatButReadsListDirected) {
  // The first section reads file a with '(2F5.1)'; the second names no FORMAT, keeps MFMT, yet
  // reads b's '3 4' list-directed, so (1, 2) is 4.
  const std::map<std::string, std::string> files = {{"a", "  1.5  2.5\n"}, {"b", "3 4\n"}};
  EngineRun run = EngineRun::running(
      "$MATRINP NVARS=2; NROWS=1; FORMAT='(2F5.1)'; FILE='a';\n"
      "$MATRINP NVARS=2; NROWS=1; FILE='b';\n$END\n",
      files);
  EXPECT_TRUE(run.messages().empty()) << run.messageText();
  EXPECT_EQ(std::string(run.st->MATINP.MFMT.data(), 7), "(2F5.1)");
  EXPECT_EQ(run.matrix(1, 2), 4.0f);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A binary matrix file of ROWS rows of COLS values value(i, j).
std::string binaryMatrix(int rows, int cols, float (*value)(int, int)) {
  // Writes the head for the size, then each row of COLS floats in turn, from row 1 to row ROWS.
  std::ostringstream out;
  format::writeBinaryHead(out, rows, cols);
  std::vector<float> row(static_cast<size_t>(cols));
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= cols; ++j) row[static_cast<size_t>(j - 1)] = value(i, j);
    format::writeBinaryRow(out, row);
  }
  return out.str();
}

// Values with long binary fractions, so only a bit-exact read compares equal; (1, 1) is 1/4 + 1 =
// 1.25 and (2, 1) is 1/7 + 2.
float oddValue(int i, int j) {
  return 1.0f / static_cast<float>(i * 3 + j) + static_cast<float>(i);
}

// FORMAT = 'BINARY' reads the binary matrix to the last bit; a file that is not one, has fewer
// columns than the section names or ends before its rows is reported as a text file would be.
TEST(MatrinpBinary, ReadsTheBinaryMatrixExactlyAndReportsBadFiles) {
  // 130 rows are read in blocks of rows, the last one short.
  for (int n : {4, 130}) {
    // The MAXVARS sentence is added only for sizes above 100, so the 130 case also runs under a
    // lifted limit.
    const std::string lift = n > 100 ? " MAXVARS = " + std::to_string(n) + " ;" : "";
    const std::string nvars = "$MATRINP" + lift + " NVARS = " + std::to_string(n) +
                              " ; FILE = 'm' ; FORMAT = 'BINARY' ;\n$END\n";
    EngineRun run = EngineRun::running(nvars, {{"m", binaryMatrix(n, n, oddValue)}});
    EXPECT_EQ(run.messageText(), "");
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) ASSERT_EQ(run.matrix(i, j), oddValue(i, j)) << i << ", " << j;
  }
  const std::string script = "$MATRINP NVARS = 4 ; FILE = 'm' ; FORMAT = 'BINARY' ;\n$END\n";

  // Message for a file that cannot be read as the expected matrix at all.
  const std::string formatError =
      " **Error** in data matrix or in input matrix Format\n"
      "           Have you characters instead of numbers\n"
      "           in your matrix ?\n";
  const std::string tooFew =
      " **Error** : You try to read more than    4 rows\n"
      "             in the matrix. Please check the matrix\n"
      "             or the input matrix format\n"
      "             or the NROWS sentence (if there is)\n";
  // Bad files against NVARS = 4: a text file and a file of 3 columns fail as format errors; 3
  // rows, or a file cut to 79 bytes (16 + 4 * 4 * 4 - 1) so its last row is short, report too few
  // rows. A 5 by 6 file is read with no message.
  struct Case {
    const char* what;
    std::string file, message;
  } cases[] = {
      {"text", "  1.0000  2.0000  3.0000  4.0000\r\n", formatError},
      {"three columns", binaryMatrix(4, 3, oddValue), formatError},
      {"three rows", binaryMatrix(3, 4, oddValue), tooFew},
      {"cut short", binaryMatrix(4, 4, oddValue).substr(0, 16 + 4 * 4 * 4 - 1), tooFew},
      {"wider", binaryMatrix(5, 6, oddValue), ""},
  };
  for (const Case& c : cases) {
    // The wider file expects an empty message text, so any message at all fails that case.
    EngineRun bad = EngineRun::running(script, {{"m", c.file}});
    EXPECT_EQ(bad.messageText(), c.message) << c.what;
  }
}

}  // namespace
}  // namespace enginetest
