// Scan lists parsed from a NAMES sentence: names with record and column
// positions and conversions, and the sentence's errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

using engine::ScanSpec;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr int kChar = engine::SPDEC_CHARACTER;

// Copies the first MNVAR scan specifications so that matchers can compare them as a sequence.
std::vector<ScanSpec> specs(const engine::MATINP& m) {
  std::vector<ScanSpec> out;
  for (const ScanSpec& s : m.MSPEC.first(m.MNVAR)) out.push_back(s);
  return out;
}

// Matches a field's record, first column, last column and decimals; kChar marks a character field.
MATCHER_P4(FieldAt, rec, first, last, dec, "") {
  return arg.SPREC == rec && arg.SPFRST == first && arg.SPLAST == last && arg.SPDEC == dec;
}

// Columns 5-20 are shared among X1 to X4 as 4 columns each (5-8 up to 17-20), each with 2
// decimals. The slash moves AGE to record 2, and with no conversion given it gets 0 decimals.
TEST(ScanParse, NamesWithRecordsAndColumns) {
  EngineRun run =
      EngineRun::running("$MATRINP NAMES = ID 1-3 (A) X1 TO X4 5-20 (2) / AGE 1-2 ;\n$END\n");
  const engine::MATINP& m = run.st->MATINP;
  EXPECT_THAT(trimmed(m.MCNAME.first(m.MNVAR)), ElementsAre("ID", "X1", "X2", "X3", "X4", "AGE"));
  EXPECT_THAT(specs(m),
              ElementsAre(FieldAt(1, 1, 3, kChar), FieldAt(1, 5, 8, 2), FieldAt(1, 9, 12, 2),
                          FieldAt(1, 13, 16, 2), FieldAt(1, 17, 20, 2), FieldAt(2, 1, 2, 0)));
  // Two records, a scan list given, so the input is not in free format.
  EXPECT_EQ(m.MNREC, 2);
  EXPECT_EQ(m.MSCAN, 1);
  EXPECT_EQ(m.FREEFM, 0);

  // A and B share 1-4 as two columns each, #3 jumps to record 3 for Q in column 7, and 5(/) passes
  // five more records, giving 8 in all.
  EngineRun jump = EngineRun::running("$MATRINP NAMES = A B 1-4 #3 Q 7 5(/) ;\n$END\n");
  const engine::MATINP& j = jump.st->MATINP;
  EXPECT_THAT(specs(j), ElementsAre(FieldAt(1, 1, 2, 0), FieldAt(1, 3, 4, 0), FieldAt(3, 7, 7, 0)));
  EXPECT_EQ(j.MNREC, 8);

  EngineRun even = EngineRun::running("$MATRINP NAMES = X1 TO X10 1-80 ;\n$END\n");
  // 80 columns over ten names gives 8 each, so X10 takes 73-80.
  EXPECT_THAT(specs(even.st->MATINP)[9], FieldAt(1, 73, 80, 0));

  // Names with no positions: no scan list, one record, free format.
  EngineRun plain = EngineRun::running("$MATRINP NAMES = X1 TO X10 ;\n$END\n");
  EXPECT_EQ(plain.st->MATINP.MNVAR, 10);
  EXPECT_EQ(plain.st->MATINP.MSCAN, 0);
  EXPECT_EQ(plain.st->MATINP.MNREC, 1);
  EXPECT_EQ(plain.st->MATINP.FREEFM, 1);
}

// Each malformed list must produce its own message, and that message must be the only error the
// run counts.
TEST(ScanParse, Errors) {
  struct Case {
    const char* list;
    const char* message;
  } cases[] = {
      {"A B Q 1-10", " **Error** :  Range does not fit number of variables; About Q       "},
      {"A 1-2 B", " **Error** :  Missing specifications for last variable list; About B       "},
      {"A 1-X", " **Error** : X        Not a number"},
      {"# Y A 1", " **Error** : Y        Not a number"},
      {"2 x / A 1", " **Error** : x        instead of ("},
      {"2 ( X A 1", " **Error** : X        instead of /"},
      {"A 1-2 (B)", " **Error** : 'A' character or integer number instead of B       "},
      {"#0 A 1", " **Error** : Record number          0 is not between 1 and 99999"},
      {"A 5-3", " **Error** : Columns          5 to          3 are not a range within 1 to 99999"},
      {"A 0-3", " **Error** : Columns          0 to          3 are not a range within 1 to 99999"},
      // A group without a single good name: its columns are not shared out.
      {"TO 1-4", " **Error** in Syntax of TO-list : TO              "},
  };
  // The trace names the list on each failure, since the cases share one loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    EngineRun run = EngineRun::running(std::string("$MATRINP NAMES = ") + c.list + " ;\n$END\n");
    EXPECT_THAT(run.messages(), ::testing::Contains(c.message)) << run.messageText();
    EXPECT_EQ(run.st->RUNCTL.NERR, 1) << run.messageText();
  }
}

}  // namespace
}  // namespace enginetest
