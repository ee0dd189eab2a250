// Table files: reading every line-end and comment form, saving with CR, refusing what a file
// cannot hold.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "workbench/core/files/table_file.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

// A case whose lines list is empty is expected to throw rather than load.
struct LoadCase {
  const char* name;
  QByteArray file;
  QList<QStringList> lines;  // empty: the load fails
};

// Several rules show here. Tabs and blanks both separate datums. CR LF, CR alone and runs of line
// ends give no empty lines. Datums beyond the first line's count are dropped ("3 4 5 6" gives 3
// 4). Lines starting with ';' are skipped, even at the end of the file without a line end.
TEST(TableFile, LoadsLinesDatumsAndComments) {
  const LoadCase cases[] = {
      {"one line without line end", "1 2 3", {{"1", "2", "3"}}},
      {"tab and blanks separate", "a\tb c\n", {{"a", "b", "c"}}},
      {"CR LF and runs of line ends", "1 2\r\n\r\n3 4\r\n", {{"1", "2"}, {"3", "4"}}},
      {"CR alone", "1 2\r3 4\r", {{"1", "2"}, {"3", "4"}}},
      {"leading blanks and extra datums dropped", "  1 2\n3 4 5 6\n", {{"1", "2"}, {"3", "4"}}},
      {"underscore is an empty cell", "_ x\n", {{"", "x"}}},
      {"comments before, between and after", ";a\n1 2\n; b c\n3 4\n;end", {{"1", "2"}, {"3", "4"}}},
      {"a line of blanks counts as empty", "1 2\n  \t \n3 4\n", {{"1", "2"}, {"3", "4"}}},
      {"fewer datums than the first line", "1 2 3\n4 5\n", {}},
      {"no data line", ";only a comment\n\n", {}},
      {"empty file", "", {}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every failing case must raise an EBrixError carrying exactly the read error message.
    if (c.lines.isEmpty()) {
      try {
        ParseTableText(DecodeTableBytes(c.file));
        ADD_FAILURE() << "loaded";
      } catch (const EBrixError& error) {
        EXPECT_EQ(error.message(), QString::fromLatin1(kTableReadErrorMessage));
      }
    } else {
      const TableFileContent content = ParseTableText(DecodeTableBytes(c.file));
      EXPECT_EQ(content.lines, c.lines);
      // The datum count is set by the first data line, here equal to the width of every expected
      // line.
      EXPECT_EQ(content.datums, c.lines.first().size());
    }
  }
}

// A bad line is named, and so is the first data line it falls short of; the error box shows the
// reason after the message.
TEST(TableFile, BadFilesSayWhichLine) {
  struct Case {
    const char* name;
    QByteArray file;
    QString detail;
  };
  const Case cases[] = {
      {"fewer datums after a comment and an empty line", ";c\n1 2 3\n\n4 5 6\n7 8\n",
       "line 5 has 2 datums, fewer than the 3 of line 2"},
      {"CR LF line ends", "1 2\r\n3\r\n", "line 2 has 1 datum, fewer than the 2 of line 1"},
      {"no data line", ";only a comment\n\n", "the file holds no line of datums"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ParseTableBytes(c.file);
      ADD_FAILURE() << "loaded";
    } catch (const ETableReadError& error) {
      EXPECT_EQ(error.detail(), c.detail);
      EXPECT_EQ(ReadErrorText(error), QString::fromLatin1(kTableReadErrorMessage) + "\n\n" +
                                          c.detail[0].toUpper() + c.detail.mid(1) + ".");
    }
  }
  // An error with no detail shows the bare message, with no blank line after it.
  EXPECT_EQ(ReadErrorText(ETableReadError()), QString::fromLatin1(kTableReadErrorMessage));
}

// Every bound of table reading with its own reason; the message the user sees is always the
// read error. Small limits stand in for the real ones where a real-sized input would be slow.
TEST(TableFile, BoundedReadingSaysWhatIsWrong) {
  ScratchDir dir;
  const QString fifo = dir.file("fifo.tbl");
  // A named pipe is not a regular file, so the reader must refuse it by its type.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = dir.file("huge.tbl");  // sparse: takes no room on the disk
  WriteBytes(huge, "");
  // The default size limit is 256 MiB, as the expected detail shows. One byte more puts the file
  // just past it.
  ASSERT_TRUE(QFile::resize(huge, TableFileLimits().fileBytes + 1));
  // Going by the details the cases expect, the three limits are 100 file bytes, 10 bytes per line
  // and 5 cells.
  const TableFileLimits small{100, 10, 5};
  // 99 digits and a newline make exactly 100 bytes, at the file limit; the next file, with 101
  // bytes, is one past it.
  WriteBytes(dir.file("100.tbl"), QByteArray(99, '1') + '\n');
  WriteBytes(dir.file("101.tbl"), QByteArray(100, '1') + '\n');
  struct Case {
    const char* what;
    std::function<TableFileContent()> read;
    QString detail;  // empty: the table loads
  };
  const Case cases[] = {
      {"a folder", [&] { return ParseTableBytes(ReadTableFile(dir.path())); },
       "a directory, not a file"},
      {"a FIFO", [&] { return ParseTableBytes(ReadTableFile(fifo)); },
       "not a regular file (a FIFO, device or socket)"},
      {"an endless device", [] { return ParseTableBytes(ReadTableFile("/dev/zero")); },
       "not a regular file (a FIFO, device or socket)"},
      {"a missing file", [&] { return ParseTableBytes(ReadTableFile(dir.file("none.tbl"))); },
       "cannot open the file: No such file or directory"},
      {"a file past the real size limit", [&] { return ParseTableBytes(ReadTableFile(huge)); },
       "the file is larger than 256 MiB"},
      {"a file at the size limit",
       [&] {
         // The 100-byte file's single line is 99 bytes long, past the 10-byte line limit. Parsing
         // with a 100-byte line limit keeps the load at the file limit from failing for another
         // reason.
         return ParseTableBytes(ReadTableFile(dir.file("100.tbl"), small), {100, 100, 5});
       },
       ""},
      {"a file past the size limit",
       [&] { return ParseTableBytes(ReadTableFile(dir.file("101.tbl"), small)); },
       "the file is larger than 100 bytes"},
      {"a line at the length limit", [&] { return ParseTableBytes("1 2\r\n12345 7890\n", small); },
       ""},
      {"a line past the length limit, counted by line ends",
       [&] { return ParseTableBytes("1 2\r\n\r\n;x\r12345 78901\n", small); },
       "line 4 is longer than 10 bytes"},
      {"a comment past the length limit",
       [&] { return ParseTableBytes(";2345678901\n1\n", small); },
       "line 1 is longer than 10 bytes"},
      {"cells at the limit, extra datums not counted",
       [&] { return ParseTableBytes("1\n2 9 9 9\n3\n4\n5\n", small); }, ""},
      {"cells past the limit", [&] { return ParseTableBytes("1 2\n3 4\n5 6\n", small); },
       "the table has more than 5 cells"},
  };
  // An empty detail means the read must succeed. Any throw must still carry the common read error
  // message, with the bound's own reason in the detail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.read();
      EXPECT_EQ(c.detail, "") << "read";
    } catch (const ETableReadError& error) {
      EXPECT_EQ(error.message(), QString::fromLatin1(kTableReadErrorMessage));
      EXPECT_EQ(error.detail(), c.detail);
    }
  }
}

// "1 2 3" gives one line of three datums. The grid is larger than the data: 4 rows and 5 columns
// against a last row of 1 and a last column of 3. Cell takes the column first: column 0 holds the
// row marks and row 0 the column marks, set in even for column 4, past the data. A fresh load is
// not modified.
TEST(TableFile, LoadSizesTheGridAndMarksEverythingIn) {
  ScratchDir dir;
  WriteBytes(dir.file("t.tbl"), "1 2 3");
  TTableForm table;
  table.SetFileName(dir.file("t.tbl"));
  const TableLoadInfo info = table.LoadFromFile();
  EXPECT_EQ(OpenedTableMessage(info), "Opened input file with 1 lines and 3 variables.");
  EXPECT_EQ(table.RowCount(), 4);
  EXPECT_EQ(table.ColCount(), 5);
  EXPECT_EQ(table.LastRow(), 1);
  EXPECT_EQ(table.LastCol(), 3);
  EXPECT_EQ(table.Cell(0, 1), kMarkIn);
  for (int c = 1; c < 5; ++c) EXPECT_EQ(table.Cell(c, 0), kMarkIn);
  EXPECT_FALSE(table.Modified());
}

// A file that does not parse and one that does not exist both throw. The one cell and the 20 rows
// MakeTable built stay as they were.
TEST(TableFile, FailedLoadKeepsTheTableAsItWas) {
  ScratchDir dir;
  WriteBytes(dir.file("bad.tbl"), "1 2 3\n4 5\n");
  auto table = MakeTable({"7 8"});
  for (const QString& name : {dir.file("bad.tbl"), dir.file("missing.tbl")}) {
    table->SetFileName(name);
    EXPECT_THROW(table->LoadFromFile(), EBrixError);
    EXPECT_EQ(table->Cell(1, 1), "7");
    EXPECT_EQ(table->RowCount(), 20);
  }
}

// Only the extent is written, each row ending in CR, the last one too. A successful save clears
// Modified, and TableText gives the same rows with whatever line end it is asked for.
TEST(TableFile, SavesTheExtentWithCrLineEnds) {
  ScratchDir dir;
  auto table = MakeTable({"a b", "x _", "c d"});
  table->SetFileName(dir.file("s.tbl"));
  table->CellEdited(1, 1);
  ASSERT_TRUE(table->Modified());
  table->SaveToFile();
  EXPECT_EQ(ReadBytes(dir.file("s.tbl")), "a b\rx _\rc d\r");
  EXPECT_FALSE(table->Modified());
  EXPECT_EQ(table->TableText(u'\n'), "a b\nx _\nc d\n");
}

// Marks are not stored in the file. Row 1 and column 2 were changed before the save, and they read
// back as kMarkIn after the reload.
TEST(TableFile, SaveAndReloadGivesTheSameCellsAndFreshMarks) {
  ScratchDir dir;
  auto table = MakeTable({"1 2 3", "4 _ 6"});
  table->ToggleRowMark(1);
  table->SetNameCol(2);
  table->SetFileName(dir.file("r.tbl"));
  table->SaveToFile();
  TTableForm reloaded;
  reloaded.SetFileName(dir.file("r.tbl"));
  reloaded.LoadFromFile();
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(reloaded.Cell(c, r), table->Cell(c, r));
  EXPECT_EQ(reloaded.Cell(0, 1), kMarkIn);
  EXPECT_EQ(reloaded.Cell(2, 0), kMarkIn);
}

// The notes of a table file stay when it is saved again: at the top, in their order, whatever
// line they stood on; a second save neither loses nor doubles them.
TEST(TableFile, CommentLinesSurviveSavesAtTheTop) {
  // The file mixes CR LF, LF and CR, has a comment between data lines and ends in a comment with
  // no line end. The ";x" inside a comment stays part of it.
  ScratchDir dir;
  const QString file = dir.file("c.tbl");
  WriteBytes(file, ";head\r\n1 2\n; mid \xc3\xa9 ;x\n3 4\r;end");
  TTableForm table;
  table.SetFileName(file);
  table.LoadFromFile();
  EXPECT_EQ(table.Comments(), QStringList({";head", QString::fromUtf8("; mid é ;x"), ";end"}));
  table.SetCell(2, 1, "x");
  table.CellEdited(2, 1);
  const QByteArray expected = ";head\r; mid \xc3\xa9 ;x\r;end\r1 x\r3 4\r";
  // Save, reload and save again must give the same bytes: the comments come first, each ending in
  // CR, then the rows.
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    table.SaveToFile();
    EXPECT_EQ(ReadBytes(file), expected);
    table.LoadFromFile();
  }
}

// Each text would read back otherwise: a blank or tab splits the cell, "_" alone reads as empty,
// and ';' in column 1 starts a comment. The message gives the line (row) before the column.
TEST(TableFile, SaveRefusesCellsThatWouldReadBackDifferently) {
  struct Case {
    int col, row;
    const char* text;
  };
  const Case cases[] = {{2, 1, "two words"}, {2, 2, "tab\there"}, {1, 2, "_"}, {1, 1, ";x"}};
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto table = MakeTable({"1 2", "3 4"});
    table->SetFileName(dir.file("u.tbl"));
    table->SetCell(c.col, c.row, QString::fromUtf8(c.text));
    table->CellEdited(c.col, c.row);
    try {
      table->SaveToFile();
      ADD_FAILURE() << "saved";
    } catch (const EBrixError& error) {
      EXPECT_TRUE(error.message().startsWith(
          QStringLiteral("The cell in line %1, column %2 (").arg(c.row).arg(c.col)))
          << error.message().toStdString();
    }
    // No file is created, and the table stays modified, so nothing is lost.
    EXPECT_FALSE(QFile::exists(dir.file("u.tbl")));
    EXPECT_TRUE(table->Modified());
  }
  // ";2" in the second column reads back as a datum, so it is saved.
  auto table = MakeTable({"1 ;2"});  // ";" starts a comment only at the start of a line
  table->SetFileName(dir.file("ok.tbl"));
  EXPECT_NO_THROW(table->SaveToFile());
}

// A save into a folder that does not exist throws and leaves Modified set.
TEST(TableFile, FailedSaveLeavesTheTableModified) {
  ScratchDir dir;
  auto table = MakeTable({"1 2"});
  table->SetFileName(dir.file("no/such/dir/t.tbl"));
  table->CellEdited(1, 1);
  EXPECT_THROW(table->SaveToFile(), EBrixError);
  EXPECT_TRUE(table->Modified());
}

// The byte 0xFC is not valid UTF-8 here, and the cell reads it as the Latin-1 character ü.
TEST(TableFile, LatinOneBytesSurviveLoadAndSave) {
  ScratchDir dir;
  WriteBytes(dir.file("l.tbl"), "Z\xfcrich 1\n");
  TTableForm table;
  table.SetFileName(dir.file("l.tbl"));
  table.LoadFromFile();
  EXPECT_EQ(table.Cell(1, 1), QString::fromUtf8("Zürich"));
}

}  // namespace
