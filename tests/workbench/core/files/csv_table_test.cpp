// Separated tables: reading quotes, separators, decimal commas and names; refusing bad files
// with their line; writing cells that read back unchanged; Save keeping a table's format.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "workbench/core/files/csv_table.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/table/csv_writer.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

// lines holds the expected cells. nameRow and nameCol say whether the first line and the first
// column were taken as names.
struct ReadCase {
  const char* name;
  QByteArray file;
  QList<QStringList> lines;
  QChar separator;
  bool nameRow = false;
  bool nameCol = false;
};

TEST(CsvTable, ReadsFieldsSeparatorsAndNames) {
  // The UTF-16 cases give explicit byte lengths, because their bytes include NULs that would
  // otherwise end the literal early.
  const ReadCase cases[] = {
      {"commas", "1,2,3\n4,5,6\n", {{"1", "2", "3"}, {"4", "5", "6"}}, u','},
      {"quoted separator and doubled quotes",
       "\"a,b\",\"say \"\"hi\"\"\",\"\"\n1,2,3",
       {{"a,b", "say \"hi\"", ""}, {"1", "2", "3"}},
       u',',
       true},
      {"quoted line breaks stay in the cell",
       "\"two\nlines\",\"cr\r\nlf\"\n1,2\n",
       {{"two\nlines", "cr\r\nlf"}, {"1", "2"}},
       u',',
       true},
      {"CR LF, CR alone and empty lines",
       "1;2\r\n\r\n3;4\r5;6",
       {{"1", "2"}, {"3", "4"}, {"5", "6"}},
       u';'},
      {"semicolon: unquoted decimal commas become points",
       "a;b\n1,5;-2,25e1\n3;\"4,5\"\n",
       {{"a", "b"}, {"1.5", "-2.25e1"}, {"3", "4,5"}},
       u';',
       true},
      {"semicolon preferred where commas are decimal marks",
       "1,5;2,5\n3,5;4,5\n",
       {{"1.5", "2.5"}, {"3.5", "4.5"}},
       u';'},
      {"a separator quoted in the only line is not taken for the separator",
       "a,\"b;c\"\n",
       {{"a", "b;c"}},
       u','},
      {"comma file keeps a comma in quotes as text",
       "x,y\n\"1,5\",2\n",
       {{"x", "y"}, {"1,5", "2"}},
       u',',
       true,
       true},
      {"tabs", "a\tb c\n1\t2\n", {{"a", "b c"}, {"1", "2"}}, u'\t', true},
      {"UTF-8 byte-order mark dropped",
       "\xEF\xBB\xBFname,v\nx,1\n",
       {{"name", "v"}, {"x", "1"}},
       u',',
       true,
       true},
      {"UTF-16 with its byte-order mark",
       QByteArray("\xFF\xFE"
                  "a\0,\0b\0\n\0"
                  "1\0,\0"
                  "2\0",
                  16),
       {{"a", "b"}, {"1", "2"}},
       u',',
       true},
      {"UTF-16 unpaired surrogate replaced",
       QByteArray("\xFF\xFE\x00\xD8"
                  "a\0",
                  6),
       {{QString(QChar::ReplacementCharacter) + "a"}},
       u','},
      {"name line and name column",
       "name,height,weight\nalice,1.6,60\nbob,1.8,80\n",
       {{"name", "height", "weight"}, {"alice", "1.6", "60"}, {"bob", "1.8", "80"}},
       u',',
       true,
       true},
      {"name column without a name line",
       "alice,1\nbob,2\n",
       {{"alice", "1"}, {"bob", "2"}},
       u',',
       false,
       true},
      {"a name over a column with missing values",
       "a,b\n1,\n,2\n",
       {{"a", "b"}, {"1", ""}, {"", "2"}},
       u',',
       true},
      {"no names among numbers only", "1,2\n3,4\n", {{"1", "2"}, {"3", "4"}}, u','},
      {"no names over text columns", "a,b\nx,y\n", {{"a", "b"}, {"x", "y"}}, u','},
      {"empty fields beyond the first line's width dropped",
       "a,b\n1,2,,\n",
       {{"a", "b"}, {"1", "2"}},
       u',',
       true},
      {"a quote inside a plain field is text",
       "5\" disk,1\n",
       {{"5\" disk", "1"}},
       u',',
       false,
       true},
      {"blanks after a closing quote", "\"a\" ,b\n", {{"a", "b"}}, u','},
      {"a single column", "x\n1\n", {{"x"}, {"1"}}, u',', true},
      {"names beside a column of group words",
       "alice,north,1\nbob,south,2\n",
       {{"alice", "north", "1"}, {"bob", "south", "2"}},
       u',',
       false,
       true},
  };
  // Each case goes through decoding and then parsing. The width must equal that of the first
  // expected line, and nameCol is expected as column index 0 when set and -1 otherwise.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CsvContent csv = ParseCsvText(DecodeCsvBytes(c.file));
    EXPECT_EQ(csv.table.lines, c.lines);
    EXPECT_EQ(csv.table.datums, c.lines.first().size());
    EXPECT_EQ(csv.separator, c.separator);
    EXPECT_EQ(csv.layout.nameRow, c.nameRow);
    EXPECT_EQ(csv.layout.nameCol, c.nameCol ? 0 : -1);
  }
}

// The message of the error that a read raises; empty when it succeeds.
template <typename Read>
std::string ErrorOf(Read read) {
  // Only EBrixError is caught, so any other exception still escapes and fails the test.
  try {
    read();
  } catch (const EBrixError& error) {
    return error.message().toStdString();
  }
  return {};
}

struct BadCase {
  const char* name;
  QByteArray file;
  const char* message;
};

TEST(CsvTable, RefusesBadFilesNamingTheLine) {
  // This line is one character over kMaxCsvRecordChars, which checks the length limit both for a
  // plain line and for a quote left open to the end.
  const QByteArray longLine(kMaxCsvRecordChars + 1, 'x');
  const BadCase cases[] = {
      {"fewer fields", "a,b,c\n1,2,3\n4,5\n",
       "Cannot read the table: line 3 has 2 fields where the first line has 3 fields."},
      {"lines counted across quoted breaks and empty lines", "a,b\n\"x\ny\",1\n\n1\n",
       "Cannot read the table: line 5 has 1 field where the first line has 2 fields."},
      {"more fields that hold text", "a,b\n1,2,3\n",
       "Cannot read the table: line 2 has 3 fields where the first line has 2 fields."},
      {"quote never closed", "a,b\n1,\"2\n3,4\n",
       "Cannot read the table: line 2 opens a quoted field that is never closed."},
      {"text after a closing quote", "a,b\n1,2\n\"x\"y,1\n",
       "Cannot read the table: line 3 has text after the closing quote of a field."},
      {"empty file", "", "Cannot read the table: the file holds no data line."},
      {"line ends only", "\r\n\n", "Cannot read the table: the file holds no data line."},
      {"overlong line", "a\n" + longLine,
       "Cannot read the table: line 2 is longer than 1048576 characters."},
      {"quote running to the end", "\"" + longLine,
       "Cannot read the table: line 1 is longer than 1048576 characters."},
      {"too many cells", QByteArray(1023, ',').append('\n').repeated(4097),
       "Cannot read the table: line 4097 takes the table past 4194304 cells."},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf([&] { ParseCsvText(DecodeCsvBytes(c.file)); }), c.message);
  }
}

// The big file is only resized to one byte over kMaxCsvFileBytes, with nothing written. The FIFO
// is expected to get the same "Cannot open file" message as a missing file. Errors found in the
// content carry the file's name.
TEST(CsvTable, RefusesFilesThatAreTooLargeOrNotRegularOrBadNamingTheFile) {
  ScratchDir dir;
  QFile big(dir.file("big.csv"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(kMaxCsvFileBytes + 1));
  big.close();
  const QString fifo = dir.file("fifo.csv");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  WriteBytes(dir.file("short.csv"), "a,b\n1,2\n3\n");
  const struct {
    QString file;
    QString message;
  } cases[] = {
      {big.fileName(),
       "Cannot read the table " + big.fileName() + ": the file is larger than 64 MB."},
      {dir.file("short.csv"), "Cannot read the table " + dir.file("short.csv") +
                                  ": line 3 has 1 field where the first line has 2 fields."},
      {fifo, "Cannot open file " + fifo},
      {dir.file("missing.csv"), "Cannot open file " + dir.file("missing.csv")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    EXPECT_EQ(ErrorOf([&] { ReadCsvFile(c.file); }), c.message.toStdString());
  }
}

// Cell takes the column first. Row 0 and column 0 hold the In marks, the names are found at row 1
// and column 1, and the decimal comma in "1,5" is read as "1.5".
TEST(CsvTable, LoadMarksNamesAndKeepsATableWholeOnFailure) {
  ScratchDir dir;
  WriteBytes(dir.file("t.csv"), "Name;x;y\r\nA;1,5;2\r\nB;3;4\r\n");
  TTableForm table;
  table.SetFileName(dir.file("t.csv"));
  const TableLoadInfo info = table.LoadFromFile();
  EXPECT_EQ(OpenedTableMessage(info), "Opened input file with 3 lines and 3 variables.");
  EXPECT_EQ(table.Format().separator, u';');
  EXPECT_EQ(table.FindNameRow(), 1);
  EXPECT_EQ(table.FindNameCol(), 1);
  EXPECT_EQ(table.Cell(2, 0), kMarkIn);
  EXPECT_EQ(table.Cell(0, 2), kMarkIn);
  EXPECT_EQ(table.Cell(2, 2), "1.5");
  EXPECT_EQ(table.RowCount(), 6);
  EXPECT_EQ(table.ColCount(), 5);

  // A failed load throws and leaves the earlier cells and name row as they were.
  WriteBytes(dir.file("bad.csv"), "a,b\n1\n");
  table.SetFileName(dir.file("bad.csv"));
  EXPECT_THROW(table.LoadFromFile(), EBrixError);
  EXPECT_EQ(table.Cell(2, 2), "1.5");
  EXPECT_EQ(table.FindNameRow(), 1);
}

// Cells that a table file cannot hold, and every character that means something in a
// separated file, with an empty line in the middle.
std::unique_ptr<TTableForm> AwkwardTable() {
  // The cells include a byte-order-mark character, leading and trailing blanks, every separator,
  // quotes, each kind of line break and a fully empty row.
  const QList<QStringList> rows = {
      {QString(QChar(0xFEFF)) + "mark", "with space", "_", " lead and trail "},
      {"a,b", "semi;colon", "tab\there", "quote\"inside"},
      {"", "", "", ""},
      {"\"", "line\nbreak", "cr\rand\r\nlf", ""},
      {"1.5", "1,5", "-2.5e3", "x.y"},
  };
  auto table = std::make_unique<TTableForm>();
  // Cells go at column c+1 and row r+1 because index 0 holds the marks. RecalcExtent then updates
  // LastRow and LastCol.
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) table->SetCell(c + 1, r + 1, rows[r][c]);
  table->RecalcExtent();
  return table;
}

// Each parsed line r-1 is compared with table row r over columns 1 to LastCol.
void ExpectSameCells(const CsvContent& csv, const TTableForm& table) {
  ASSERT_EQ(csv.table.lines.size(), table.LastRow());
  ASSERT_EQ(csv.table.datums, table.LastCol());
  for (int r = 1; r <= table.LastRow(); ++r)
    for (int c = 1; c <= table.LastCol(); ++c)
      EXPECT_EQ(csv.table.lines[r - 1][c - 1], table.Cell(c, r)) << "line " << r << " column " << c;
}

TEST(CsvTable, AwkwardCellsSurviveARoundTrip) {
  const auto table = AwkwardTable();
  // For each separator, writing and reading back must give the same cells, and the reader must
  // detect the separator the text was written with, even though other separators appear inside
  // quoted cells.
  for (const QChar separator : {u',', u';', u'\t'}) {
    SCOPED_TRACE(int{separator.unicode()});
    const QString text = CsvText(*table, separator);
    const CsvContent csv = ParseCsvText(DecodeCsvBytes(text.toUtf8()));
    EXPECT_EQ(csv.separator, separator);
    ExpectSameCells(csv, *table);
  }
}

// With ';', 1.5 is written as "1,5". With ',', "A b" stays unquoted and the empty cell is written
// as nothing between two separators.
TEST(CsvTable, WritesQuotesOnlyWhereNeeded) {
  const auto table = MakeTable({"name x_y 1.5", "A _ -2"});
  table->SetCell(1, 2, "A b");
  EXPECT_EQ(CsvText(*table, u','), "name,x_y,1.5\r\nA b,,-2\r\n");
  EXPECT_EQ(CsvText(*table, u';'), "name;x_y;1,5\r\nA b;;-2\r\n");
  // One column: no separator tells a reader what a comma means, and an empty line would vanish.
  const auto column = MakeTable({"1.5", "_", "x"});
  // In a single column, 1.5 keeps its point, and the empty cell is written as "" because a reader
  // skips empty lines.
  EXPECT_EQ(CsvText(*column, u';'), "1.5\r\n\"\"\r\nx\r\n");
  ExpectSameCells(ParseCsvText(CsvText(*column, u';')), *column);
}

struct SaveCase {
  const char* name;
  const char* loadedFrom;
  QByteArray file;
  const char* savedAs;  // nullptr: Save to the same file
  QByteArray saved;     // after cell (2, 2) became 7.5
};

// Table files save with spaces and bare CR line ends, and separated files with CR LF. Save keeps
// the loaded separator, and a semicolon file keeps its decimal comma. Save As picks the format
// from the extension regardless of case: .csv from a tab or table file becomes comma-separated,
// while a semicolon file saved as .csv keeps its semicolons.
TEST(CsvTable, SaveKeepsTheFormatAndSaveAsFollowsTheExtension) {
  const SaveCase cases[] = {
      {"table file", "t.tbl", "1 2\n3 4\n", nullptr, "1 2\r3 7.5\r"},
      {"comma file", "t.csv", "a,b\n1,2\n", nullptr, "a,b\r\n1,7.5\r\n"},
      {"semicolon file keeps its decimal comma", "t.csv", "a;b\n1,5;2\n", nullptr,
       "a;b\r\n1,5;7,5\r\n"},
      {"tabs in a .csv file", "t.csv", "a\tb\n1\t2\n", nullptr, "a\tb\r\n1\t7.5\r\n"},
      {"tsv file", "t.tsv", "a\tb\n1\t2\n", nullptr, "a\tb\r\n1\t7.5\r\n"},
      {"semicolon file saved as .csv", "t.csv", "a;b\n1;2\n", "u.csv", "a;b\r\n1;7,5\r\n"},
      {"semicolon file saved as a table file", "t.csv", "a;b\n1;2\n", "u.tbl", "a b\r1 7.5\r"},
      {"table file saved as .CSV", "t.tbl", "1 2\n3 4\n", "u.CSV", "1,2\r\n3,7.5\r\n"},
      {"tsv file saved as .csv", "t.tsv", "a\tb\n1\t2\n", "u.csv", "a,b\r\n1,7.5\r\n"},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    WriteBytes(dir.file(c.loadedFrom), c.file);
    TTableForm table;
    table.SetFileName(dir.file(c.loadedFrom));
    table.LoadFromFile();
    table.SetCell(2, 2, "7.5");
    // CellEdited marks the table modified, and the save must then clear that.
    table.CellEdited(2, 2);
    if (c.savedAs) table.SetFileName(dir.file(c.savedAs));
    table.SaveToFile();
    EXPECT_FALSE(table.Modified());
    EXPECT_EQ(ReadBytes(table.FileName()), c.saved);
  }
}

}  // namespace
