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

// Cells that the spreadsheet filter library would pass over or misplace as the files hold them.
TEST(WorkbookReader, CellsReadBesidesNumbersAndText) {
  struct Case {
    const char* file;
    TableFileKind kind;
    QList<QStringList> lines;
  };
  const Case cases[] = {
      {"cell_kinds.ods",
       TableFileKind::Ods,
       {{"truth", "1", "0"},
        {"money", "0.25", "3.5"},  // a percentage and a currency
        {"formula", "xy", "1"},    // cached text and truth value
        {"twice", "7", "0.5"},     // a row repeated with its values; noon as half a day
        {"twice", "7", "0.5"},
        {"merged", "", "after"}}},  // the covered cell keeps its column
      {"inline_strings.xlsx",
       TableFileKind::Xlsx,
       {{"name", "x"}, {"a & b", "1"}, {"bold", "2"}}},  // runs joined, no phonetic reading
      {"formula_results.xlsx",
       TableFileKind::Xlsx,
       {{"truth", "1", "ab", "2"}, {"more", "0", "", "4"}}},  // an error is empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QList<WorkbookSheet> sheets =
        ParseWorkbookBytes(TestData(QStringLiteral("tables/") + c.file), c.kind);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].table.lines, c.lines);
  }
}

// Dates written as ISO 8601 text read as the serial numbers stored beside them, counted from the
// workbook's origin; a date cell whose text is no date keeps its text.
TEST(WorkbookReader, DatesWrittenAsTextReadAsNumbers) {
  struct Case {
    const char* file;
    QString noon;  // 1 March 2024, 12:00
  };
  const Case cases[] = {{"iso_dates.xlsx", "45352.5"}, {"iso_dates_1904.xlsx", "43890.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QList<WorkbookSheet> sheets =
        ParseWorkbookBytes(TestData(QStringLiteral("tables/") + c.file), TableFileKind::Xlsx);
    ASSERT_EQ(sheets.size(), 1);
    const QList<QStringList>& lines = sheets[0].table.lines;
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0][1], c.noon);
    for (qsizetype i = 0; i < 5; ++i)
      EXPECT_EQ(lines[i][1], lines[i][2]) << lines[i][0].toStdString();
    EXPECT_EQ(lines[5], QStringList({"text", "soon", ""}));
  }
}

TEST(WorkbookReader, SheetSummaryNamesLinesAndColumns) {
  WorkbookSheet sheet{"Data", {{{"1", "2"}, {"3", "4"}, {"5", "6"}}, 2, {}}};
  EXPECT_EQ(SheetSummary(sheet), "Data (3 lines, 2 columns)");
}

}  // namespace
