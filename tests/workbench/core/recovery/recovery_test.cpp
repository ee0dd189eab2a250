// Recovery files: a table's every cell, mark and field read back as written; damaged files
// refused with a reason; the files of a running session never offered, those of an ended one
// offered once and claimed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/workbench/test_support.h"
#include "workbench/core/recovery/recovery_file.h"
#include "workbench/core/recovery/recovery_store.h"
#include "workbench/core/table/table_model.h"

using namespace brixview::core;

namespace {

// The time carries milliseconds, so the round trip also checks that the last edit time keeps them.
const QDateTime kEdited = QDateTime::fromString("2026-12-12T10:20:30.456Z", Qt::ISODateWithMs);

// A table with every kind of mark and the cells a table file could not hold.
std::unique_ptr<TTableForm> OddTable(const QString& name) {
  // The cells are chosen to test what a table file could not hold: a space and a tab, a lone "_",
  // and non-ASCII text with quotes and a backslash.
  auto table = MakeTable({"a b c", "1 _ 3", "4 5 6"});
  table->SetFileName(name);
  table->SetCell(2, 2, QStringLiteral("two words\tand a tab"));
  table->SetCell(3, 1, QStringLiteral("_"));
  // This cell lies outside the 3 by 3 grid. RecalcExtent then grows the extent to cover it, which
  // the read-back test sees as LastCol 4 and LastRow 7.
  table->SetCell(4, 7, QString::fromUtf8("Zürich \"q\" \\"));
  table->RecalcExtent();
  table->SetNameRow(1);
  table->SetNameCol(1);
  table->SetColorCol(3);
  table->ToggleRowMark(3);
  table->SetComments({";note", QString::fromUtf8("; été")});
  return table;
}

TEST(RecoveryFile, ReadsBackEveryCellMarkAndField) {
  struct Case {
    const char* name;
    QString fileName;
    int tag;
    QString originalFile;
  };
  // The original file is empty for tables named NONAME and for the matrix. It equals the file name
  // only for the real paths.
  const Case cases[] = {
      {"a table never saved", "NONAME3", TTableForm::kDataTableTag, ""},
      {"a table file", "/d/t.tbl", TTableForm::kDataTableTag, "/d/t.tbl"},
      {"a semicolon file", "/d/t.csv", TTableForm::kDataTableTag, "/d/t.csv"},
      {"a correlations matrix", "NONAME7", TTableForm::kCorrelationsTag, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto table = OddTable(c.fileName);
    table->SetTag(c.tag);
    // The semicolon case gives the format a non-default separator, so that the separator's round
    // trip is tested too.
    if (c.fileName.endsWith(".csv")) table->SetFormat({u';'});
    const RecoveredTable back = ParseRecovery(RecoveryBytes(*table, kEdited));
    EXPECT_EQ(back.table->Grid(), table->Grid());
    EXPECT_EQ(back.table->FileName(), table->FileName());
    EXPECT_EQ(back.table->Format(), table->Format());
    EXPECT_EQ(back.table->Tag(), c.tag);
    EXPECT_EQ(back.table->Comments(), table->Comments());
    EXPECT_EQ(back.table->LastRow(), 7);
    EXPECT_EQ(back.table->LastCol(), 4);
    // A recovered table always comes back modified, so it counts as work that still needs saving.
    EXPECT_TRUE(back.table->Modified());
    EXPECT_EQ(back.originalFile, c.originalFile);
    EXPECT_EQ(back.lastEdit, kEdited);
  }
}

TEST(RecoveryFile, DamagedFilesAreRefusedWithAReason) {
  const QByteArray good = RecoveryBytes(*OddTable("/d/t.tbl"), kEdited);
  // Each use copies the good bytes and replaces one fragment. The check that the fragment is
  // present makes a mistyped fragment fail the case, instead of quietly testing an undamaged file.
  const auto edited = [&good](const char* from, const char* to) {
    QByteArray bytes = good;
    EXPECT_TRUE(bytes.contains(from)) << from;
    return bytes.replace(from, to);
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reason;
  };
  // Each reason is matched as a substring of the error message, not as the whole text.
  const Case cases[] = {
      {"empty", "", "it is incomplete or not a recovery file"},
      {"cut short", good.left(good.size() / 2), "it is incomplete or not a recovery file"},
      {"cut at its last byte", good.left(good.size() - 2), "it is incomplete"},
      {"not JSON", "1 2 3\n", "it is incomplete or not a recovery file"},
      {"a JSON list", "[1, 2]", "it is not a recovery file"},
      {"a later version", edited("\"brixviewRecovery\":1", "\"brixviewRecovery\":2"),
       "it was written by a later version"},
      {"a line too few", edited("\"rows\":20", "\"rows\":21"), "the grid does not have its lines"},
      {"a number for a cell", edited("\"4\",\"5\"", "\"4\",5"), "the grid holds something else"},
      {"a cell too few", edited("\"4\",\"5\",", "\"4\","), "a line of the grid does not have"},
      {"an extent that disagrees", edited("\"lastRow\":7", "\"lastRow\":6"),
       "its extent does not match its cells"},
      {"an unknown separator", edited("\"separator\":\"\"", "\"separator\":\"x\""),
       "the separator is unknown"},
      {"no name", edited("\"name\":\"/d/t.tbl\"", "\"name\":\"\""), "the table has no name"},
      {"a kind that is no table", edited("\"kind\":1", "\"kind\":2"), "\"kind\" is out of range"},
      {"a bad time", edited("2026-12-12T", "yesterday"), "the time of its last edit is wrong"},
  };
  // A parse that returns counts as a failure. Any exception other than ERecoveryDamaged leaves the
  // test uncaught.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ParseRecovery(c.bytes);
      ADD_FAILURE() << "read";
    } catch (const ERecoveryDamaged& error) {
      EXPECT_TRUE(error.message().contains(c.reason)) << error.message().toStdString();
    }
  }
}

TEST(RecoverySettings, AutosaveSecondsDefaultsToThirtyAndZeroTurnsItOff) {
  const struct {
    QVariant stored;
    int seconds;
  } cases[] = {{{}, 30}, {0, 0}, {"5", 5}, {-3, 30}, {"soon", 30}};
  for (const auto& c : cases) {
    MemorySettings settings;
    if (c.stored.isValid()) settings.setValue(kAutosaveSecondsKey, c.stored);
    EXPECT_EQ(AutosaveSeconds(settings), c.seconds) << c.stored.toString().toStdString();
  }
}

// Paste, marks and lines leave Modified alone, yet they are unsaved work all the same.
TEST(RecoveryUnsavedChanges, EveryEditCountsUntilSavedOrUndone) {
  ScratchDir dir;
  auto table = MakeTable({"1 2", "3 4"});
  TableModel model(*table);
  EXPECT_FALSE(model.HasUnsavedChanges());
  // The paste leaves Modified false, yet HasUnsavedChanges turns true. Undoing it returns to the
  // clean point, so HasUnsavedChanges becomes false again.
  model.Edit([](TTableForm& t) { t.PasteText("7\t8\n", 1, 1); });
  EXPECT_FALSE(table->Modified());
  EXPECT_TRUE(model.HasUnsavedChanges());
  model.Undo();
  EXPECT_FALSE(model.HasUnsavedChanges());
  model.Edit([](TTableForm& t) { t.ToggleRowMark(1); });
  table->SetFileName(dir.file("t.tbl"));
  table->SaveToFile();
  // MarkSaved follows the real save, so the state after the save becomes the new clean point.
  model.MarkSaved();
  EXPECT_FALSE(model.HasUnsavedChanges());
  // A recovered table: nothing short of a save makes it equal to its file.
  model.MarkUnsaved();
  EXPECT_TRUE(model.HasUnsavedChanges());
  // Because MarkUnsaved dropped the clean point, an edit and its undo do not bring
  // HasUnsavedChanges back to false.
  model.Edit([](TTableForm& t) { t.ToggleColMark(1); });
  model.Undo();
  EXPECT_TRUE(model.HasUnsavedChanges());
}

class RecoveryStoreTest : public testing::Test {
 protected:
  QString Dir() const { return scratch.file("state/brixview/recovery"); }
  // The names are listed in entry order, with "damaged" for any entry that has no recovered table.
  QStringList Names(const LeftRecovery& left) const {
    QStringList names;
    for (const RecoveryEntry& entry : left.Entries())
      names.append(entry.recovered ? entry.recovered->table->FileName() : "damaged");
    return names;
  }
  ScratchDir scratch;
};

// While the session object is alive, its files are not offered. The folder also gives no read
// permission to group or others.
TEST_F(RecoveryStoreTest, FilesOfARunningSessionAreNeverOffered) {
  RecoverySession session(Dir());
  session.Write(session.NewId(), *OddTable("NONAME1"), kEdited);
  EXPECT_TRUE(LeftRecovery(Dir()).Entries().isEmpty());
  EXPECT_EQ(QFileInfo(Dir()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(RecoveryStoreTest, FilesOfAnEndedSessionAreOfferedToOneClaimantAtATime) {
  QString damagedFile;
  {
    RecoverySession ended(Dir());
    const int first = ended.NewId();
    const int second = ended.NewId();
    const int removed = ended.NewId();
    ended.Write(first, *OddTable("NONAME1"), kEdited);
    ended.Write(second, *OddTable("/d/b.tbl"), kEdited);
    ended.Write(removed, *OddTable("/d/saved.tbl"), kEdited);
    // A file removed during the session is never offered afterwards.
    ended.Remove(removed);
    // The id is one that NewId never issued. The file gets a JSON start that is cut short, so it
    // reads as incomplete.
    damagedFile = ended.FileOf(second + 10);
    WriteBytes(damagedFile, "{\"brixviewRecovery\":1,");
  }  // the process ends: its lock goes, its files stay
  {
    LeftRecovery claimed(Dir());
    // The damaged file is offered in the list like the other entries, not skipped.
    EXPECT_EQ(Names(claimed), QStringList({"NONAME1", "damaged", "/d/b.tbl"}));
    EXPECT_TRUE(claimed.Entries()[1].problem.contains("incomplete"));
    // A damaged entry shows its own file name first and then a text starting with "damaged: ". A
    // table never saved shows "(never saved)", and a saved one shows its path.
    EXPECT_EQ(RecoveryEntryTexts(claimed.Entries()[1]).value(0), QFileInfo(damagedFile).fileName());
    EXPECT_TRUE(RecoveryEntryTexts(claimed.Entries()[1]).value(1).startsWith("damaged: "));
    EXPECT_EQ(RecoveryEntryTexts(claimed.Entries()[0]).value(1), "(never saved)");
    EXPECT_EQ(RecoveryEntryTexts(claimed.Entries()[2]).value(1), "/d/b.tbl");
    // A workbench starting meanwhile sees nothing to offer.
    EXPECT_TRUE(LeftRecovery(Dir()).Entries().isEmpty());
    // Only this entry's file is removed, so the other two are offered again once claimed goes out
    // of scope.
    claimed.Remove(claimed.Entries()[0]);
  }
  // What was not removed is offered again; once all is gone, the folder goes too.
  {
    LeftRecovery again(Dir());
    EXPECT_EQ(Names(again), QStringList({"damaged", "/d/b.tbl"}));
    for (const RecoveryEntry& entry : again.Entries()) again.Remove(entry);
  }
  // The check passes when the folder holds no subfolder or no longer exists.
  EXPECT_TRUE(QDir(Dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(RecoveryStoreTest, AFolderLinkedInPlaceIsRefused) {
  QDir().mkpath(scratch.file("elsewhere"));
  QDir().mkpath(scratch.file("state/brixview"));
  // The recovery folder is a link to another folder. Writing through it must throw, and nothing
  // may appear in the link's target.
  ASSERT_TRUE(QFile::link(scratch.file("elsewhere"), Dir()));
  RecoverySession session(Dir());
  EXPECT_THROW(session.Write(session.NewId(), *OddTable("NONAME1"), kEdited), EBrixError);
  EXPECT_TRUE(QDir(scratch.file("elsewhere")).isEmpty());
}

}  // namespace
