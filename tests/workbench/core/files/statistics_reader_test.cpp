// Reading statistics files: variable names as the name line, value labels as text, missing
// values empty, and the string variable that identifies the cases as the name column.
#include <gtest/gtest.h>

#include "tests/workbench/test_support.h"
#include "workbench/core/files/statistics_reader.h"

using namespace brixview::core;

namespace {

TEST(StatisticsReader, LabelsMissingValuesAndNames) {
  struct Case {
    const char* file;
    TableFileKind kind;
  };
  for (const Case& c : {Case{"survey.sav", TableFileKind::Sav},
                        Case{"survey.dta", TableFileKind::Dta}}) {
    SCOPED_TRACE(c.file);
    const StatisticsTable read =
        ParseStatisticsBytes(TestData(QStringLiteral("tables/") + c.file), c.kind);
    EXPECT_EQ(read.table.lines[0], QStringList({"name", "height", "weight", "group", "joined",
                                                "member", "height_plus"}));
    // group's codes 1 and 2 become their labels; bob's group (99, user missing in the .sav
    // file, system missing in the .dta file) is empty.
    EXPECT_EQ(read.table.lines[1], QStringList({"ann", "1.62", "60.5", "north", "45000", "1",
                                                "2.62"}));
    EXPECT_EQ(read.table.lines[2],
              QStringList({"bob", "1.8", "81", "", "45001.5", "0", "2.8"}));
    EXPECT_TRUE(read.layout.nameRow);
    EXPECT_EQ(read.layout.nameCol, 0);
    EXPECT_EQ(read.layout.wordCols, QList<int>{3});
  }
}

}  // namespace
