// Loading workbooks and statistics files into the table: each twin of survey.csv gives the
// same grid, marks included; a workbook of several sheets asks for one; a bad file of any kind
// leaves the table as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/files/zip_package.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

// When the file cannot be opened, ReadBytes records a failure and the fixture comes back empty.
QByteArray Fixture(const QString& name) {
  return TestData(QStringLiteral("tables/") + name);
}

// The package with the named part cut in half.
QByteArray WithPartCut(const QByteArray& package, const QByteArray& name) {
  // Unpacks all parts, shortens the matching one and packs them again, so only that part's content
  // is broken; a name that matches no part changes nothing.
  QList<ZipPart> parts = ReadZipParts(package, 1 << 30);
  // A part of 1001 bytes loses 500 and keeps 501.
  for (ZipPart& part : parts)
    if (part.name == name) part.data.chop(part.data.size() / 2);
  return StoredZip(parts);
}

// Loads a fixture from a copy in the scratch folder under the given name.
std::unique_ptr<TTableForm> Loaded(const ScratchDir& dir, const QString& fixture,
                                   const QString& as, const LoadChoices& choices = {}) {
  // The fixture is written under the name `as`, so the suffix of that name, not the fixture's,
  // picks the reader; a load that throws fails the calling test.
  WriteBytes(dir.file(as), Fixture(fixture));
  auto table = std::make_unique<TTableForm>();
  table->SetFileName(dir.file(as));
  table->LoadFromFile(choices);
  return table;
}

TEST(TableLoading, EveryTwinReadsAsTheSeparatedFile) {
  ScratchDir dir;
  const auto csv = Loaded(dir, "survey.csv", "survey.csv");
  // The name line and column are marked, the column of group words is out.
  EXPECT_EQ(csv->Grid()[0], QStringList({"", "Name", "In", "In", "Out", "In", "In", "In", "In"}));
  EXPECT_EQ(csv->Cell(0, 1), kMarkName);
  for (const char* twin : {"survey.xlsx", "survey.ods", "survey.sav", "survey.dta"}) {
    SCOPED_TRACE(twin);
    // The suffix counts in any case.
    const auto table = Loaded(dir, twin, QString(twin).toUpper());
    EXPECT_EQ(table->Grid(), csv->Grid());
    EXPECT_EQ(table->LastRow(), csv->LastRow());
    EXPECT_EQ(table->LastCol(), csv->LastCol());
    // These formats load unmodified yet with the file flagged read-only.
    EXPECT_FALSE(table->Modified());
    EXPECT_TRUE(table->ReadOnlyFile());
  }
}

TEST(TableLoading, AWorkbookOfSeveralSheetsAsksForOne) {
  ScratchDir dir;
  QStringList offered;
  // The chooser records the sheet descriptions it is shown and returns `answer`: an index into
  // them, or nothing to cancel.
  const auto choose = [&offered](std::optional<int> answer) {
    return LoadChoices{[&offered, answer](const QStringList& sheets) {
      offered = sheets;
      return answer;
    }};
  };
  const auto notes = Loaded(dir, "survey.xlsx", "s.xlsx", choose(1));
  EXPECT_EQ(offered, QStringList({"Survey (5 lines, 7 columns)", "Notes (1 lines, 2 columns)"}));
  // Cell takes the column first: the one line of Notes holds "source" in column 1 and "made up" in
  // column 2.
  EXPECT_EQ(notes->Cell(1, 1), "source");
  EXPECT_EQ(notes->Cell(2, 1), "made up");

  WriteBytes(dir.file("s.xlsx"), Fixture("survey.xlsx"));
  TTableForm table;
  table.SetFileName(dir.file("s.xlsx"));
  // A cancelled choice gives back an empty optional without throwing.
  EXPECT_FALSE(table.LoadFromFile(choose(std::nullopt)).has_value());
  EXPECT_EQ(table.Cell(1, 1), "");  // a cancelled choice leaves the table as it was

  // One sheet with cells: nothing to ask.
  offered.clear();
  // The chooser would cancel if it were asked, so an empty `offered` shows that it was never
  // called.
  Loaded(dir, "survey.ods", "s.ods", choose(std::nullopt));
  EXPECT_TRUE(offered.isEmpty());
}

TEST(TableLoading, ATableFileIsRecognisedOnlyWhenAsked) {
  ScratchDir dir;
  WriteBytes(dir.file("named.tbl"), "Name x y kind\nA 1 2 big\nB 3 4 small\nC 5 7 big\n");
  TTableForm table;
  table.SetFileName(dir.file("named.tbl"));
  table.LoadFromFile();
  EXPECT_EQ(table.Grid()[0], QStringList({"", "In", "In", "In", "In", "In"}));
  table.LoadFromFile(LoadChoices{{}, true});
  EXPECT_EQ(table.Grid()[0], QStringList({"", "Name", "In", "In", "Out", "In"}));
  EXPECT_EQ(table.FindNameRow(), 1);
}

// Every kind of bad file: a message that names the file and what is wrong, and the table as it
// was.
TEST(TableLoading, BadFilesAreRefusedNamingTheFileAndTheTrouble) {
  ScratchDir dir;
  const QByteArray xlsx = Fixture("survey.xlsx");
  const QByteArray sav = Fixture("survey.sav");
  const QByteArray dta = Fixture("survey.dta");
  // Writing 40 bytes over 40 keeps the package's length, so nothing moves and only packed content
  // is spoiled.
  QByteArray corruptPart = xlsx;
  corruptPart.replace(100, 40, QByteArray(40, '\x55'));  // inside the first part's packed bytes
  // `why` is the start of the reason that follows the file name; reasons that end in "(" or "line
  // " leave the rest of the wording unchecked.
  struct Case {
    const char* file;
    QByteArray bytes;
    const char* why;
  };
  // A zip archive keeps its list of parts at its end, so cutting one short drops that list; bytes
  // of another kind are refused as not being of the suffix's kind.
  const Case cases[] = {
      {"empty.xlsx", "", "the file is empty"},
      {"empty.sav", "", "the file is empty"},
      {"truncated.xlsx", xlsx.left(xlsx.size() / 2),
       "the .xlsx workbook is damaged (its list of parts is missing)"},
      {"truncated.ods", Fixture("survey.ods").left(900),
       "the .ods workbook is damaged (its list of parts is missing)"},
      {"encrypted.xlsx", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(600, 0),
       "the workbook is encrypted (protected by a password) or in an older binary format, which "
       "cannot be read"},
      {"text.xlsx", "name,x\nA,1\n", "the file is not an .xlsx workbook"},
      {"workbook.ods", xlsx, "the file is not an .ods workbook"},
      {"spreadsheet.xlsx", Fixture("survey.ods"), "the file is not an .xlsx workbook"},
      {"no_cells.xlsx", Fixture("no_cells.xlsx"), "the workbook holds no cell"},
      {"far_cell.xlsx", Fixture("far_cell.xlsx"),
       "sheet \"Sheet\" reaches line 1048576 and column 16384, more than 4194304 cells"},
      {"lying_size.xlsx", Fixture("lying_size.xlsx"), "the workbook unpacks to more than 512 MiB"},
      {"repeated_rows.ods", Fixture("repeated_rows.ods"),
       "the workbook holds more than 4194304 cells"},
      {"repeated_text.ods", Fixture("repeated_text.ods"),
       "the rows that the workbook repeats, written out, take more than 33554432 characters"},
      {"corrupt_part.xlsx", corruptPart, "the .xlsx workbook is damaged ("},
      {"broken_part.xlsx", WithPartCut(xlsx, "xl/styles.xml"),
       "the .xlsx workbook is damaged (xl/styles.xml is not well-formed XML, line "},
      {"disagreeing.xlsx", Fixture("disagreeing.xlsx"),
       "the .xlsx workbook is damaged (its list of parts and its parts disagree)"},
      {"truncated.sav", sav.left(sav.size() - 40),
       "the .sav data file is damaged (File did not contain the expected number of rows)"},
      {"statistics.dta", sav, "the file is not a .dta data file"},
      {"statistics.sav", dta, "the file is not a .sav data file"},
      {"truncated.dta", dta.left(dta.size() / 2), "the .dta data file is damaged ("},
      {"encrypted.sav", "ENCRYPTEDSAV" + QByteArray(100, 'x'),
       "the data file is encrypted (protected by a password) and cannot be read"},
  };
  const auto table = Loaded(dir, "survey.sav", "good.sav");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteBytes(dir.file(c.file), c.bytes);
    table->SetFileName(dir.file(c.file));
    std::string message;
    try {
      table->LoadFromFile();
    } catch (const EBrixError& error) {
      message = error.message().toStdString();
    }
    // rfind from position 0 gives 0 only when the message starts with the prefix; a load that
    // throws nothing leaves the message empty and fails here.
    EXPECT_EQ(message.rfind("Cannot read the table " + dir.file(c.file).toStdString() + ": " + c.why,
                            0),
              0u)
        << message;
    EXPECT_EQ(table->Cell(1, 2), "ann");
    EXPECT_EQ(table->FindNameCol(), 1);
  }
  QDir().mkdir(dir.file("folder.ods"));
  table->SetFileName(dir.file("folder.ods"));
  EXPECT_THROW(table->LoadFromFile(), EBrixError);
}

}  // namespace
