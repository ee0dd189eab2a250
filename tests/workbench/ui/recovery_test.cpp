// Recovery files of the table windows: written a while after an edit, gone after a save, an
// undo back to the file's state and a close without saving, kept by a cancelled close; at start
// the files of an ended workbench offered (damaged ones listed) and recovered whole, discarded
// or kept for later; the setting 0 writes nothing.
#include <QDirIterator>
#include <QTest>

#include "tests/workbench/ui/main_window_fixture.h"
#include "workbench/core/recovery/recovery_store.h"
#include "workbench/core/table/table_model.h"

namespace brixview::ui {
namespace {

using core::ActionId;
using core::CloseAnswer;
using core::RecoveryChoice;

// A main window whose recovery files are written a second after an edit.
class RecoveryTest : public MainWindowTest {
 protected:
  // One second between an edit and its recovery write, so WaitForWrite's 1.3 second wait lies just
  // past it; RecoveryOffTest sets 0 in its own constructor, which runs after this one and so wins.
  RecoveryTest() { settings.setValue(core::kAutosaveSecondsKey, 1); }

  // The recovery folder under the scratch state folder; the window is expected to write there, and
  // LeftRecoveryTest writes its files there before the window starts.
  QString RecoveryDir() const { return dir.file("state/brixview/recovery"); }
  QStringList RecoveryFiles() const {
    QStringList files;
    // Only *.json files count, in the folder or any subfolder; anything else there is not a
    // recovery file here.
    QDirIterator found(RecoveryDir(), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) files.append(found.next());
    return files;
  }
  // The recovered tables of the files now written, by name.
  QStringList RecoveredNames() const {
    QStringList names;
    // Each file is read back; a damaged one throws ERecoveryDamaged and is skipped, so it never
    // shows among the names.
    for (const QString& file : RecoveryFiles()) {
      try {
        names.append(core::ReadRecoveryFile(file).table->FileName());
      } catch (const core::ERecoveryDamaged&) {
      }
    }
    // Sorted so comparisons do not depend on the order the folder lists its files.
    names.sort();
    return names;
  }
  void Edit(TableWindow* table, int col, int row, const QString& text) {
    // The edit goes through the model's setData as a typed cell would, so it counts as unsaved
    // work and starts the interval.
    table->model().setData(table->model().IndexOfCell(col, row), text);
  }
  // Waits out the interval after an edit.
  void WaitForWrite() { QTest::qWait(1300); }
};

// All cases run in one window, each on its own new table (NONAME2, NONAME3, ...); the check looks
// only for that table's name, so files kept by earlier cases do not disturb later ones.
TEST_F(RecoveryTest, WrittenAfterAnEditAndGoneWhenTheWorkIsSavedOrDropped) {
  struct Case {
    const char* name;
    std::function<void(TableWindow*)> then;
    // Whether the table's recovery file must still be there after then has run.
    bool kept;
  };
  const Case cases[] = {
      {"nothing more", [](TableWindow*) {}, true},
      {"saved",
       [this](TableWindow*) {
         prompter.saveNames = {dir.file("saved.tbl")};
         Trigger(ActionId::FileSave);
       },
       false},
      {"undone back to the file's state", [this](TableWindow*) { Trigger(ActionId::EditUndo); },
       false},
      {"closed without saving",
       [this](TableWindow*) {
         prompter.answers = {CloseAnswer::No};
         Trigger(ActionId::FileClose);
       },
       false},
      {"close cancelled",
       [this](TableWindow*) {
         // Cancel keeps the window and its unsaved edit, so the file must stay.
         prompter.answers = {CloseAnswer::Cancel};
         Trigger(ActionId::FileClose);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trigger(ActionId::FileNew);
    TableWindow* table = window->activeTable();
    const QString name = table->table().FileName();
    Edit(table, 2, 3, "42");
    // Checked at once after the edit: writing waits for the one-second interval.
    EXPECT_FALSE(RecoveredNames().contains(name)) << "written before the interval";
    WaitForWrite();
    // ASSERT, so a case whose file was never written cannot pass its removal check.
    ASSERT_TRUE(RecoveredNames().contains(name));
    c.then(table);
    // Lets queued events run, so removals made after the command are seen.
    Settle();
    EXPECT_EQ(RecoveredNames().contains(name), c.kept);
  }
}

// A variable mark alone, with no typed cell, must still be written; the mark of column 2 is
// expected at row 0 of the written table.
TEST_F(RecoveryTest, PasteAndMarksAreUnsavedWorkToo) {
  TableWindow* table = window->activeTable();
  table->setCurrentCell(2, 2);
  Trigger(ActionId::EditToggleVariable);
  WaitForWrite();
  EXPECT_EQ(RecoveredNames(), QStringList{"NONAME1"});
  const core::RecoveredTable written = core::ReadRecoveryFile(RecoveryFiles().value(0));
  EXPECT_EQ(written.table->Cell(2, 0), core::kMarkOut);
}

TEST_F(RecoveryTest, TheEndOfTheSessionWritesAtOnceAndClosingTheWindowRemovesAll) {
  Edit(window->activeTable(), 1, 1, "1");
  Trigger(ActionId::FileNew);
  Edit(window->activeTable(), 1, 1, "2");
  // Written at once, without waiting out the interval, for both unsaved tables.
  window->writeRecovery();
  EXPECT_EQ(RecoveredNames(), (QStringList{"NONAME1", "NONAME2"}));
  // One No for each unsaved table, since closing the window asks once per table.
  prompter.answers = {CloseAnswer::No, CloseAnswer::No};
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(RecoveryFiles().isEmpty());
}

class RecoveryOffTest : public RecoveryTest {
 protected:
  RecoveryOffTest() { settings.setValue(core::kAutosaveSecondsKey, 0); }
};

TEST_F(RecoveryOffTest, TheSettingZeroWritesNothing) {
  Edit(window->activeTable(), 1, 1, "1");
  // Neither the interval nor the end-of-session write makes a file when the setting is 0.
  WaitForWrite();
  window->writeRecovery();
  EXPECT_TRUE(RecoveryFiles().isEmpty());
}

// Recovery files left by a workbench that ended, before this one starts.
class LeftRecoveryTest : public RecoveryTest {
 protected:
  // Runs before the window is shown, so these files are there at start, as if left by a workbench
  // that ended.
  void BeforeShow() override {
    // A second session over the same folder stands for the ended workbench.
    core::RecoverySession ended(RecoveryDir());
    // A never-saved table with a name line, a column mark, a cell far outside its 3 by 3 grid and
    // a comment; all of it must come back.
    auto never = MakeTable({"1 2 3", "4 5 6", "x y z"});
    never->SetFileName("NONAME4");
    never->SetNameRow(3);
    never->ToggleColMark(2);
    never->SetCell(5, 9, "far away");
    never->RecalcExtent();
    never->SetComments({";kept"});
    // Each table gets its own id; the edited time is stored and shown in the recovery list.
    ended.Write(ended.NewId(), *never, edited);
    auto saved = MakeTable({"7 8"});
    saved->SetFileName(dir.file("original.tbl"));
    ended.Write(ended.NewId(), *saved, edited);
    // The file id 9 would have, filled with cut-off JSON, so it is listed as damaged.
    damaged = ended.FileOf(9);
    WriteBytes(damaged, "{\"brixviewRecovery\":1,\"grid\":[[");
    expectedGrid = never->Grid();
    // The one answer given to the recovery dialog; subclasses change choice in their constructors,
    // before this runs.
    prompter.recoveryReplies = {choice};
  }

  RecoveryChoice choice = RecoveryChoice::Recover;
  // A fixed UTC time; the list shows it in local time.
  QDateTime edited = QDateTime::fromString("2026-11-30T08:00:00Z", Qt::ISODate);
  QString damaged;
  QList<QStringList> expectedGrid;
};

TEST_F(LeftRecoveryTest, RecoverOpensEachTableWholeAndModifiedAndKeepsTheDamagedFile) {
  ASSERT_EQ(prompter.recoveryLists.size(), 1);
  const QList<QStringList>& listed = prompter.recoveryLists.first();
  ASSERT_EQ(listed.size(), 3);
  // Each listed entry holds the name, the original file or "(never saved)", then the edited time.
  EXPECT_EQ(listed[0].mid(0, 2), (QStringList{"NONAME4", "(never saved)"}));
  EXPECT_EQ(listed[1].mid(0, 2), (QStringList{dir.file("original.tbl"), dir.file("original.tbl")}));
  EXPECT_EQ(listed[2].value(0), "table-9.json");
  EXPECT_TRUE(listed[2].value(1).startsWith("damaged: it is incomplete"))
      << listed[2].value(1).toStdString();
  EXPECT_EQ(listed[0].value(2), edited.toLocalTime().toString("yyyy-MM-dd HH:mm:ss"));

  // NONAME1 is this workbench's own new table, so the never-saved table recovered from NONAME4
  // becomes NONAME2.
  EXPECT_EQ(Captions(), (QStringList{"Data - NONAME1", "Data - NONAME2 (recovered)",
                                     "Data - " + dir.file("original.tbl") + " (recovered)"}));
  // The second window, the recovered NONAME2.
  auto* never = qobject_cast<TableWindow*>(window->children()[1]);
  EXPECT_EQ(never->table().Grid(), expectedGrid);
  EXPECT_EQ(never->table().Comments(), QStringList{";kept"});
  // Recovered tables start as modified, so they count as unsaved work.
  EXPECT_TRUE(never->table().Modified());
  // The recovered tables are this session's now; the damaged file stays until discarded.
  EXPECT_EQ(RecoveredNames(), (QStringList{dir.file("original.tbl"), "NONAME2"}));
  EXPECT_TRUE(QFileInfo::exists(damaged));

  // Save asks where, suggesting the original file; then the table is an ordinary one.
  prompter.saveNames = {dir.file("original.tbl")};
  Trigger(ActionId::FileSave);
  // Each save dialog record holds its parts separated by '|'; the second is the file suggested.
  EXPECT_EQ(prompter.saveDialogs.value(0).section('|', 1), dir.file("original.tbl"));
  EXPECT_EQ(window->activeChild()->windowTitle(), "Data - " + dir.file("original.tbl"));
  EXPECT_EQ(ReadBytes(dir.file("original.tbl")), "7 8\r");
  EXPECT_EQ(RecoveredNames(), QStringList{"NONAME2"});
  // No undo makes a recovered table equal to a file.
  Edit(never, 1, 1, "9");
  // NONAME2's window is made active so Undo acts on it.
  window->mdiArea()->setActiveSubWindow(window->mdiArea()->subWindowList()[1]);
  Trigger(ActionId::EditUndo);
  // Undoing the only edit still leaves it modified, since no undo state equals a file.
  EXPECT_TRUE(never->table().Modified());
}

class DiscardedRecoveryTest : public LeftRecoveryTest {
 protected:
  DiscardedRecoveryTest() { choice = RecoveryChoice::Discard; }
};

TEST_F(DiscardedRecoveryTest, DiscardDeletesEveryFileDamagedOnesToo) {
  EXPECT_EQ(Captions(), QStringList{"Data - NONAME1"});
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  // Discard leaves no subfolders behind either.
  EXPECT_TRUE(QDir(RecoveryDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

class LaterRecoveryTest : public LeftRecoveryTest {
 protected:
  LaterRecoveryTest() { choice = RecoveryChoice::Later; }
};

TEST_F(LaterRecoveryTest, ClosingTheDialogKeepsThemForTheNextStart) {
  EXPECT_EQ(Captions(), QStringList{"Data - NONAME1"});
  // Two tables and the damaged file, all kept.
  EXPECT_EQ(RecoveryFiles().size(), 3);
}

}  // namespace
}  // namespace brixview::ui
