// The decisions behind the table commands: Save or Save As, failed saves, the close query,
// number replies, the printed title, the start request, the file dialogs' filters and the window
// layouts.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "workbench/core/app/table_commands.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/app/start_request.h"
#include "workbench/core/app/window_layout.h"
#include "workbench/core/errors.h"
#include "workbench/core/files/table_format.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

// Only a name that starts with "NONAME" and a number needs one chosen. The match is case-sensitive
// and anchored at the start, so a path containing NONAME1 or a lower-case "noname1" counts as a
// real name.
TEST(TableCommands, SaveAsksForANameOnlyWhileTheTableHasNone) {
  const struct {
    const char* name;
    bool needsName;
  } cases[] = {{"NONAME3", true},
               {"NONAME12 - Correlations Matrix of Data - /t/a.tbl", true},
               {"NONAM", false},
               {"/home/u/NONAME1.tbl", false},
               {"noname1", false}};
  for (const auto& c : cases) EXPECT_EQ(SaveNeedsName(c.name), c.needsName) << c.name;
}

// Save dialogs that answer from lists and record what they were shown.
struct ScriptedDialogs {
  // Each call takes the next reply, so one script serves several SaveTable calls in order. When
  // the list runs out, the dialog answers as if cancelled.
  QStringList names;     // replies of the save dialog, in order ("" = cancel)
  // When this list is empty, an offer of Save As is declined.
  QList<bool> offers;    // replies to a failed save's offer of Save As
  QStringList messages;  // messages of failed saves
  // The lambdas capture this, so a ScriptedDialogs must outlive every SaveDialogs taken from it.
  SaveDialogs dialogs() {
    return {[this] { return names.isEmpty() ? QString() : names.takeFirst(); },
            [this](const QString& message) {
              messages.append(message);
              return !offers.isEmpty() && offers.takeFirst();
            }};
  }
};

// A table read from a workbook or a statistics file is saved under a new name, a comma
// separated file beside it by default; the dialog's title says why. Other tables keep theirs.
TEST(TableCommands, ReadOnlyKindsSaveAsACommaSeparatedFile) {
  // Only the last extension is replaced ("book.v2.xlsx" gives "book.v2.csv"), and upper-case "SAV"
  // counts too. Writable kinds keep their own path with no reason text, and an unnamed table gets
  // no suggestion.
  const struct {
    const char* name;
    const char* suggested;
    const char* reason;
  } cases[] = {
      {"/d/survey.SAV", "/d/survey.csv",
       "Save As - survey.SAV is read but never written: save the table as a comma separated file"},
      {"/d/book.v2.xlsx", "/d/book.v2.csv",
       "Save As - book.v2.xlsx is read but never written: save the table as a comma separated "
       "file"},
      {"/d/a.ods", "/d/a.csv",
       "Save As - a.ods is read but never written: save the table as a comma separated file"},
      {"/d/t.tbl", "/d/t.tbl", ""},
      {"/d/t.tsv", "/d/t.tsv", ""},
      {"NONAME2", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTableForm table;
    table.SetFileName(c.name);
    EXPECT_EQ(SuggestedSavePath(table), c.suggested);
    EXPECT_EQ(ReadOnlySaveReason(table), c.reason);
    // The save dialog starts on the separated files' filter.
    if (QString(c.suggested).endsWith(".csv")) {
      EXPECT_EQ(FilterForName({kDataTablesFilter, kSeparatedFilter}, c.suggested),
                kSeparatedFilter);
    }
  }

  // A real statistics file is loaded, so SaveTable takes the read-only path and the source file
  // can be checked as untouched afterwards.
  ScratchDir dir;
  WriteBytes(dir.file("s.dta"), TestData("tables/survey.dta"));
  TTableForm table;
  table.SetFileName(dir.file("s.dta"));
  table.LoadFromFile();
  const QByteArray original = ReadBytes(dir.file("s.dta"));
  // Save asks for a name even though the table has one; cancelled, nothing is written.
  ScriptedDialogs cancelled;
  EXPECT_EQ(SaveTable(table, false, cancelled.dialogs()), SaveOutcome::Cancelled);
  // A name of a kind that cannot be written is refused, and Save As offered again.
  ScriptedDialogs dialogs{{dir.file("copy.xlsx"), dir.file("copy.csv")}, {true}};
  EXPECT_EQ(SaveTable(table, false, dialogs.dialogs()), SaveOutcome::Saved);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("A table cannot be saved as " + dir.file("copy.xlsx")));
  EXPECT_FALSE(QFileInfo::exists(dir.file("copy.xlsx")));
  EXPECT_TRUE(ReadBytes(dir.file("copy.csv")).startsWith("name,height,weight,group,"));
  EXPECT_EQ(ReadBytes(dir.file("s.dta")), original);
}

TEST(TableCommands, SaveWritesAChosenNameOrKeepsTheTableUnsaved) {
  ScratchDir dir;
  // CellEdited marks the table modified without changing its "1 2".
  auto table = MakeTable({"1 2"});
  table->SetFileName("NONAME1");
  table->CellEdited(1, 1);
  // The first save gets "" and is cancelled; the second gets a.tbl.
  ScriptedDialogs dialogs{{"", dir.file("a.tbl")}, {}, {}};
  EXPECT_EQ(SaveTable(*table, false, dialogs.dialogs()), SaveOutcome::Cancelled);
  EXPECT_EQ(table->FileName(), "NONAME1");
  EXPECT_EQ(SaveTable(*table, false, dialogs.dialogs()), SaveOutcome::Saved);
  EXPECT_EQ(table->FileName(), dir.file("a.tbl"));
  EXPECT_FALSE(table->Modified());
  // The row is written with a lone carriage return as its line end.
  EXPECT_EQ(ReadBytes(dir.file("a.tbl")), "1 2\r");
  table->SetCell(1, 1, "3");
  // The names list is empty now, so a dialog would have cancelled; Saved shows none was asked.
  EXPECT_EQ(SaveTable(*table, false, dialogs.dialogs()), SaveOutcome::Saved);  // no dialog now
  EXPECT_EQ(ReadBytes(dir.file("a.tbl")), "3 2\r");
}

TEST(TableCommands, SaveThatWouldLoseDataIsRefusedAndOffersSaveAs) {
  ScratchDir dir;
  auto table = MakeTable({"1 2"});
  // A cell with a space in it cannot be written to a .tbl without changing the data, so the save
  // is refused before any file is made.
  table->SetCell(1, 1, "two words");
  table->SetFileName(dir.file("a.tbl"));
  table->CellEdited(1, 1);
  ScriptedDialogs declined{{}, {false}, {}};
  EXPECT_EQ(SaveTable(*table, false, declined.dialogs()), SaveOutcome::Failed);
  ASSERT_EQ(declined.messages.size(), 1);
  EXPECT_TRUE(declined.messages[0].startsWith("The cell in line 1, column 1"));
  EXPECT_TRUE(table->Modified());
  EXPECT_FALSE(QFileInfo::exists(dir.file("a.tbl")));

  // Save As under another name meets the same cell; cancelling the offer again keeps the name.
  ScriptedDialogs accepted{{dir.file("b.tbl"), ""}, {true, true}, {}};
  EXPECT_EQ(SaveTable(*table, false, accepted.dialogs()), SaveOutcome::Failed);
  EXPECT_EQ(accepted.messages.size(), 2);
  EXPECT_EQ(table->FileName(), dir.file("a.tbl"));
  EXPECT_TRUE(table->Modified());
}

TEST(TableCommands, FailedWriteCanBeSavedElsewhere) {
  ScratchDir dir;
  auto table = MakeTable({"1 2"});
  // The directory does not exist, so the write fails. The accepted offer leads to b.tbl, which
  // becomes the table's name.
  table->SetFileName(dir.file("missing/a.tbl"));
  ScriptedDialogs dialogs{{dir.file("b.tbl")}, {true}, {}};
  EXPECT_EQ(SaveTable(*table, false, dialogs.dialogs()), SaveOutcome::Saved);
  EXPECT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(table->FileName(), dir.file("b.tbl"));
}

// An unmodified table closes without asking. Yes closes even when the save dialog is cancelled,
// but a failed save keeps the window open.
TEST(TableCommands, CloseQueryOutcomes) {
  struct Case {
    const char* name;
    bool modified;
    CloseAnswer answer;
    SaveOutcome save;
    bool asked, saved, closes;
  };
  const Case cases[] = {
      {"unmodified", false, CloseAnswer::Cancel, SaveOutcome::Saved, false, false, true},
      {"cancel", true, CloseAnswer::Cancel, SaveOutcome::Saved, true, false, false},
      {"no", true, CloseAnswer::No, SaveOutcome::Saved, true, false, true},
      {"yes, saved", true, CloseAnswer::Yes, SaveOutcome::Saved, true, true, true},
      {"yes, save dialog cancelled", true, CloseAnswer::Yes, SaveOutcome::Cancelled, true, true,
       true},
      {"yes, save failed", true, CloseAnswer::Yes, SaveOutcome::Failed, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString question;
    bool saved = false;
    const bool closes = CloseQuery(
        c.modified, "NONAME2",
        [&](const QString& q) {
          question = q;
          return c.answer;
        },
        [&] {
          saved = true;
          return c.save;
        });
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(question, c.asked ? "Save changes to NONAME2?" : "");
  }
}

// An empty reply means no number, and surrounding spaces are trimmed. Anything else that is not a
// plain integer throws EConvertError naming the reply: a fraction, trailing text, a lone sign, a
// value too large, or the last reply, given as UTF-8 bytes.
TEST(TableCommands, NumberReplies) {
  EXPECT_EQ(NumberFromReply(""), std::nullopt);
  EXPECT_EQ(NumberFromReply("3"), 3);
  EXPECT_EQ(NumberFromReply(" -2 "), -2);
  for (const char* reply : {"x", "1.5", "2x", "+", "99999999999", "\xd9\xa3"}) {
    try {
      NumberFromReply(QString::fromUtf8(reply));
      // Reached only when no exception is thrown.
      ADD_FAILURE() << reply;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.message(), "'" + QString::fromUtf8(reply) + "' is not a valid integer value");
    }
  }
  // The prompt is looked up by action id.
  EXPECT_EQ(PromptFor(ActionId::EditDeleteColumns).prompt,
            "How many columns do you wish to delete?");
}

TEST(TableCommands, PrintTitleNamesTheTable) {
  TTableForm table;
  table.SetFileName("/d/x.tbl");
  EXPECT_EQ(PrintTitle(table), "Visual Brixel Data - /d/x.tbl");
}

// Every argument must pass isFile for the files to open. One that fails makes the whole request an
// unknown option with no files. "-FULLBATCH" is not the lower-case batch option, and in fast batch
// the .tbl argument is not listed as a file.
TEST(StartRequest, FilesOpenAndAnythingElseIsAnUnknownOption) {
  const auto isFile = [](const QString& arg) { return arg.endsWith(".tbl"); };
  struct Case {
    QStringList arguments;
    StartMode mode;
    QStringList files;
  };
  const Case cases[] = {
      {{}, StartMode::Interactive, {}},
      {{"a.tbl", "b.tbl"}, StartMode::Interactive, {"a.tbl", "b.tbl"}},
      {{"a.tbl", "-x"}, StartMode::UnknownOption, {}},
      {{"-FULLBATCH", "d"}, StartMode::UnknownOption, {}},
      {{"-fastbatch", "d.tbl"}, StartMode::FastBatch, {}},
  };
  for (const Case& c : cases) {
    const StartRequest request = ParseStartRequest(c.arguments, isFile);
    EXPECT_EQ(request.command.mode, c.mode) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(request.files, c.files);
  }
}

// Pictures default to Bmp. A list is read case-insensitively, with repeats dropped in first-seen
// order, and a later -image replaces an earlier one. An unknown or empty format clears the list. A
// missing list or a stray argument keeps Bmp and sets the error, and fast batch takes no -image.
TEST(StartRequest, BatchesTakeThePicturesToDrawAndNothingElse) {
  using F = PlotFileFormat;
  struct Case {
    QStringList arguments;
    QList<F> pictures;
    QString error;
  };
  const Case cases[] = {
      {{"-fullbatch", "d"}, {F::Bmp}, ""},
      {{"-fullbatch", "d", "-image", "svg,png,PDF,svg"}, {F::Svg, F::Png, F::Pdf}, ""},
      {{"-fullbatch", "d", "-image", "png", "-image", "bmp"}, {F::Bmp}, ""},
      {{"-fullbatch", "d", "-image", "gif"}, {}, "brixview: 'gif' is not a picture format."},
      {{"-fullbatch", "d", "-image", "png,"}, {}, "brixview: '' is not a picture format."},
      {{"-fullbatch", "d", "-image"}, {F::Bmp}, "brixview: -image needs a list of formats."},
      {{"-fullbatch", "d", "-x"}, {F::Bmp}, "brixview: unknown argument '-x'."},
      {{"-fastbatch", "d", "-image", "png"}, {F::Bmp}, "brixview: unknown argument '-image'."},
  };
  for (const Case& c : cases) {
    const StartRequest request = ParseStartRequest(c.arguments, [](const QString&) { return false; });
    EXPECT_EQ(request.pictures, c.pictures) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(request.argumentError, c.error);
  }
}

// --help and --version come first, before files and batch options; anywhere else, or spelt
// otherwise, they are unknown options.
TEST(StartRequest, HelpAndVersionAsTheFirstArgument) {
  const auto isFile = [](const QString&) { return true; };
  struct Case {
    QStringList arguments;
    ProgramInfo info;
    StartMode mode;
  };
  const Case cases[] = {
      {{"--help"}, ProgramInfo::Help, StartMode::Interactive},
      {{"--version"}, ProgramInfo::Version, StartMode::Interactive},
      {{"--help", "-fastbatch", "d"}, ProgramInfo::Help, StartMode::Interactive},
      {{"-fastbatch", "--help"}, ProgramInfo::None, StartMode::FastBatch},
      {{"--HELP"}, ProgramInfo::None, StartMode::Interactive},  // a file of that name
      {{"a.tbl", "--version"}, ProgramInfo::None, StartMode::Interactive},
  };
  for (const Case& c : cases) {
    const StartRequest request = ParseStartRequest(c.arguments, isFile);
    EXPECT_EQ(request.info, c.info) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(request.command.mode, c.mode) << c.arguments.join(' ').toStdString();
  }
  const auto noFile = [](const QString&) { return false; };
  // With no file of that name, the single-dash spellings are unknown options and give no
  // information request.
  EXPECT_EQ(ParseStartRequest({"-help"}, noFile).command.mode, StartMode::UnknownOption);
  EXPECT_EQ(ParseStartRequest({"-version"}, noFile).info, ProgramInfo::None);
}

// The command line as brixview reads it, with files that exist or not.
TEST(StartRequest, ExistingFilesOpenAndAMissingOneIsAnUnknownOption) {
  ScratchDir dir;
  WriteBytes(dir.file("deaths.csv"), "a,b\n1,2\n");
  WriteBytes(dir.file("trees.tbl"), "1 2\n");
  // Only existing regular files count, so a missing file, a folder or an option makes the request
  // an unknown option.
  const auto isFile = [](const QString& arg) { return QFileInfo(arg).isFile(); };
  const QString csv = dir.file("deaths.csv");
  const QString tbl = dir.file("trees.tbl");
  struct Case {
    const char* name;
    QStringList arguments;
    StartMode mode;
  };
  const Case cases[] = {
      {"two files", {csv, tbl}, StartMode::Interactive},
      {"a missing file", {csv, dir.file("gone.csv")}, StartMode::UnknownOption},
      {"a folder", {dir.path()}, StartMode::UnknownOption},
      {"an unknown option", {"--verbose"}, StartMode::UnknownOption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StartRequest request = ParseStartRequest(c.arguments, isFile);
    EXPECT_EQ(request.command.mode, c.mode);
    // Files are listed only when every argument opened.
    EXPECT_EQ(request.files, c.mode == StartMode::Interactive ? c.arguments : QStringList());
  }
}

// Save As starts on the filter of the table's own kind of file, and a name typed without an
// extension gets the one of the filter chosen.
TEST(FileDialogFilters, SaveAsFiltersAndTheirExtensions) {
  const QStringList save = {kDataTablesFilter, kSeparatedFilter, "All File (*)"};
  EXPECT_EQ(kTableFileFilters.split(";;"),
            (QStringList{"All tables (*.tbl *.csv *.tsv *.xlsx *.ods *.sav *.dta)",
                         "Data Tables (*.tbl)", "Comma or tab separated (*.csv *.tsv)",
                         "Spreadsheets (*.xlsx *.ods)", "Statistics data files (*.sav *.dta)",
                         "All files (*)"}));
  struct Case {
    const char* fileName;
    QString filter;
  };
  // The extension is matched case-insensitively ("Deaths.CSV"). A name no filter claims falls to
  // the list's catch-all "All File (*)".
  const Case names[] = {{"/d/t.tbl", kDataTablesFilter},
                        {"/d/Deaths.CSV", kSeparatedFilter},
                        {"/d/x.tsv", kSeparatedFilter},
                        {"/d/notes.txt", "All File (*)"}};
  for (const Case& c : names) EXPECT_EQ(FilterForName(save, c.fileName), c.filter) << c.fileName;
  // With no matching filter and no catch-all in the list, the result is empty.
  EXPECT_EQ(FilterForName({kDataTablesFilter}, "/d/x.csv"), "");
  // The suffix comes from the filter's first pattern. The second argument is used only when the
  // filter names no extension, as with "*".
  EXPECT_EQ(DefaultSuffixOf(kSeparatedFilter, "tbl"), "csv");
  EXPECT_EQ(DefaultSuffixOf(kDataTablesFilter, "x"), "tbl");
  EXPECT_EQ(DefaultSuffixOf("All File (*)", "tbl"), "tbl");
  EXPECT_EQ(DefaultSuffixOf("Bitmap Files (*.bmp)", ""), "bmp");
}

TEST(WindowLayout, TilesFillTheAreaAndSquaresGrow) {
  const QList<QRect> above = TileOneAboveTheOther(QRect(0, 0, 300, 100), 3);
  // 100 / 3 gives 33 rows each, and the last tile takes the remainder, 34.
  EXPECT_EQ(above, (QList<QRect>{{0, 0, 300, 33}, {0, 33, 300, 33}, {0, 66, 300, 34}}));
  const QList<QRect> beside = TileSideBySide(QRect(10, 0, 100, 50), 2);
  EXPECT_EQ(beside, (QList<QRect>{{10, 0, 50, 50}, {60, 0, 50, 50}}));
  // Icons fill rows from the bottom-left. The bottom row starts at y = 100 − 20 = 80, and 250 fits
  // two icons of 100, so the third starts the row above at y = 60.
  const QList<QRect> icons = ArrangeIcons(QRect(0, 0, 250, 100), QSize(100, 20), 3);
  EXPECT_EQ(icons, (QList<QRect>{{0, 80, 100, 20}, {100, 80, 100, 20}, {0, 60, 100, 20}}));
  // The square takes the larger side of the size.
  EXPECT_EQ(SquareSize(QSize(200, 300)), QSize(300, 300));
  EXPECT_EQ(SquareSize(QSize(300, 200)), QSize(300, 300));
}

}  // namespace
