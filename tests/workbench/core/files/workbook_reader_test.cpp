// Reading workbooks: the sheets that hold cells with their values as the workbook shows them
// (formula results, dates as serial numbers, booleans as 1 and 0, numbers at full precision).
#include <gtest/gtest.h>

#include "tests/workbench/test_support.h"
#include "workbench/core/files/workbook_reader.h"

using namespace brixview::core;

namespace {

TEST(WorkbookReader, SheetsWithCellsAndTheirValues) {
  struct Case {
    const char* file;
    TableFileKind kind;
    QStringList sheets;
    QStringList thirdLine;  // bob: no group, a date with a time, false, a formula's result
  };
  const Case cases[] = {
      {"survey.xlsx", TableFileKind::Xlsx, {"Survey", "Notes"},
       {"bob", "1.8", "81", "", "45001.5", "0", "2.8"}},
      {"survey.ods", TableFileKind::Ods, {"Survey"},
       {"bob", "1.8", "81", "", "45001.5", "0", "2.8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QList<WorkbookSheet> sheets =
        ParseWorkbookBytes(TestData(QStringLiteral("tables/") + c.file), c.kind);
    QStringList names;
    for (const WorkbookSheet& sheet : sheets) names.append(sheet.name);
    EXPECT_EQ(names, c.sheets);
    EXPECT_EQ(sheets[0].table.lines.size(), 5);
    EXPECT_EQ(sheets[0].table.datums, 7);
    EXPECT_EQ(sheets[0].table.lines[2], c.thirdLine);
  }
}

TEST(WorkbookReader, SheetSummaryNamesLinesAndColumns) {
  WorkbookSheet sheet{"Data", {{{"1", "2"}, {"3", "4"}, {"5", "6"}}, 2}};
  EXPECT_EQ(SheetSummary(sheet), "Data (3 lines, 2 columns)");
}

}  // namespace
