// The main window with plots: Run through a fake pipeline (captions, plot numbers, failures with
// their messages and details, cancel, a second run refused, the time limit), the View and File
// commands on a real plot window, the text output and the export.
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "tests/workbench/ui/main_window_fixture.h"
#include "workbench/ui/plot_canvas.h"
#include "workbench/ui/text_window.h"

namespace brixview::ui {
namespace {

using core::ActionId;

// The smallest table a run accepts: three observations of three variables each, so every run on it
// reaches the launcher.
const QStringList kTable = {"1 2 3", "4 5 6", "7 8 1"};

// Adds a fake launcher and clock as the pipeline, so each test picks what the run's programs do
// and when time passes, with no real process started.
class MainWindowPlots : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // This must follow the base SetUp, which builds the window; from here on Run goes through
    // these fakes, steered by launcher.behaviour, output, errorOutput and clock.Advance.
    window->setPipeline(launcher, clock);
  }
  // A table window with kTable's cells, then Run on it.
  void RunOnNewTable() {
    // AddTable takes the next NONAME name, so after the start-up's NONAME1 this table is NONAME2
    // and becomes the active child Run applies to.
    AddTable(kTable);
    Trigger(ActionId::Run);
  }
  PlotWindow* ActivePlot() const { return window->activePlot(); }
  // Calls `during` once the run has started, then presses the progress dialog's Cancel.
  void CancelRunAfter(const std::function<void()>& during) {
    // Trigger(Run) returns only once the run is over, so the timer must be armed beforehand; its
    // callback fires from the events processed while the run waits. The window as context drops
    // the callback if the window is gone.
    QTimer::singleShot(50, window.get(), [this, during] {
      during();
      // Cancel is pressed on the dialog itself, as a user would, rather than on the launcher.
      window->findChild<QProgressDialog*>()->cancel();
    });
  }

  core::FakeLauncher launcher;
  core::FakeClock clock;
};

// NONAME1 comes from start-up, NONAME2 from RunOnNewTable; both plots take their table's name and
// consecutive numbers.
TEST_F(MainWindowPlots, EachRunOpensAPlotNumberedAndNamedAfterItsTable) {
  RunOnNewTable();
  ASSERT_NE(ActivePlot(), nullptr);
  // launcher.starts ends at 2, which shows this third Run started nothing.
  Trigger(ActionId::Run);  // the plot is active now: Run applies to tables only
  // Brings NONAME2 back to the front so the next Run has a table to work on.
  window->mdiArea()->activatePreviousSubWindow();
  Trigger(ActionId::Run);
  EXPECT_EQ(Captions(), (QStringList{"Data - NONAME1", "Data - NONAME2", "Plot 1 - NONAME2",
                                     "Plot 2 - NONAME2"}));
  EXPECT_EQ(window->workbench().PlotCount(), 2);
  EXPECT_EQ(launcher.starts, 2);
  // Five points come from the result the fake launcher writes.
  EXPECT_EQ(ActivePlot()->scene().Points().size(), 5);
  EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(MainWindowPlots, NewPlotsTakeTheOptionsHeldInMemory) {
  // The arrow radius "x" fails the Options command after the point size 8 was taken.
  prompter.optionsReplies = {core::OptionsReply{"8", "x", false}};
  Trigger(ActionId::FileOptions);
  prompter.informations.clear();
  RunOnNewTable();
  ASSERT_NE(ActivePlot(), nullptr);
  EXPECT_EQ(ActivePlot()->pointSize(), 8);
  // 30 is the unchanged default radius, the same value the arrows prompt offers in
  // ViewCommandsChangeTheActivePlot.
  EXPECT_EQ(ActivePlot()->arrowRadius(), 30);
  // Still on, since the command stopped at the bad radius before reaching this flag.
  EXPECT_TRUE(ActivePlot()->proportionalArrows());
}

TEST_F(MainWindowPlots, FailuresShowTheirMessageWithThePipelinesDiagnostic) {
  struct Case {
    const char* name;
    QStringList rows;
    core::FakeLauncher::Behaviour behaviour;
    QByteArray output;
    QString errorOutput;
    QString message;
    QString detail;  // "-": shown without a detailed text
  };
  // The first two cases fail on the table itself; the last two fail in the pipeline. When the
  // pipeline ends without output, the last line of its error output goes into the message in
  // parentheses, and the whole output, without its final newline, is the detail. Output with CRLF
  // line ends comes back as the detail with LF line ends.
  const Case cases[] = {
      {"two variables", {"1 2", "3 4", "5 6"}, core::FakeLauncher::Behaviour::WriteOutput, {}, {},
       "An analysis must be based on at least three observations and three variables.", "-"},
      {"a missing value", {"1 2 3", "4 _ 6", "7 8 1"}, core::FakeLauncher::Behaviour::WriteOutput,
       {}, {},
       "", "-"},
      {"the pipeline ended without output", kTable,
       core::FakeLauncher::Behaviour::EndWithoutOutput, {}, "trel: first line\ntrel: no data\n",
       "An error has occured during the calculation: the analysis programs ended without "
       "writing their results (trel: no data).",
       "trel: first line\ntrel: no data"},
      {"a stage of the pipeline failed", kTable, core::FakeLauncher::Behaviour::WriteOutput,
       "brixel.sh: korva failed with status 1\r\nkorva: out of memory\r\n", {},
       "An error has occured during the analysis. Most likely one or more of the variables you "
       "use has the same value for all the observations. Such variables contain no new "
       "information about the observations and should be excluded from the analysis - Remove "
       "them and retry.",
       "brixel.sh: korva failed with status 1\nkorva: out of memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.errors.clear();
    prompter.details.clear();
    launcher.behaviour = c.behaviour;
    // An empty case output means a good result, so only the table or the stated failure can make
    // the run fail.
    launcher.output = c.output.isEmpty() ? core::TestData("pipeline.out") : c.output;
    launcher.errorOutput = c.errorOutput;
    const int children = ChildCount();
    AddTable(c.rows);
    Trigger(ActionId::Run);
    ASSERT_EQ(prompter.errors.size(), 1);
    // An empty message means only a part of the text is checked, the one naming the 'In' column.
    if (!QString(c.message).isEmpty()) {
      EXPECT_EQ(prompter.errors[0], c.message);
    } else {
      EXPECT_TRUE(prompter.errors[0].contains("'In' the analysis")) << prompter.errors[0].toStdString();
    }
    EXPECT_EQ(prompter.details, c.detail == "-" ? QStringList() : QStringList{c.detail});
    // A failed run leaves just the table that AddTable opened and adds no plot.
    EXPECT_EQ(ChildCount(), children + 1);  // the table only
    EXPECT_EQ(window->activePlot(), nullptr);
  }
  // No failure takes a plot number, so the next successful run would still be Plot 1.
  EXPECT_EQ(window->workbench().PlotCount(), 0);
}

TEST_F(MainWindowPlots, CancelLeavesNoWindowAndASecondRunIsRefusedMeanwhile) {
  launcher.behaviour = core::FakeLauncher::Behaviour::Hang;
  AddTable(kTable);
  // The second Run comes while the first one hangs; one launcher start proves it was refused.
  CancelRunAfter([this] { Trigger(ActionId::Run); });
  Trigger(ActionId::Run);
  EXPECT_EQ(launcher.starts, 1);
  EXPECT_TRUE(launcher.killed);
  // NONAME1 and the new table only: cancelling leaves no plot window.
  EXPECT_EQ(ChildCount(), 2);
  EXPECT_EQ(window->workbench().PlotCount(), 0);
  EXPECT_TRUE(prompter.errors.isEmpty());
  // The next run goes ahead.
  launcher.behaviour = core::FakeLauncher::Behaviour::WriteOutput;
  Trigger(ActionId::Run);
  ASSERT_NE(ActivePlot(), nullptr);
  // Plot 1, because the cancelled run took no number.
  EXPECT_EQ(ActivePlot()->windowTitle(), "Plot 1 - NONAME2");
}

TEST_F(MainWindowPlots, ClosingTheWindowWaitsForTheRun) {
  launcher.behaviour = core::FakeLauncher::Behaviour::Hang;
  AddTable(kTable);
  // Starts true so that the check below proves close() was called and refused while the run went
  // on.
  bool closed = true;
  CancelRunAfter([&] { closed = window->close(); });
  Trigger(ActionId::Run);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowPlots, TheTimeLimitComesFromTheSettings) {
  settings.values["PipelineTimeLimit"] = 5;
  // A window of its own, built after the limit was stored, so the setting is in place when this
  // window is created.
  MainWindow limited(prompter, settings, QString());
  limited.setPipeline(launcher, clock);
  limited.workbench().SetWorkDir(dir.workDir());
  limited.addChild(new TableWindow(MakeTable(kTable), prompter));
  launcher.behaviour = core::FakeLauncher::Behaviour::Hang;
  // The two advances are split so that the limit is reached only by the second, 100 ms in.
  QTimer::singleShot(50, &limited, [this] { clock.Advance(4999); });
  QTimer::singleShot(100, &limited, [this] { clock.Advance(1); });
  limited.action(ActionId::Run)->trigger();
  // The limit from the settings, 5, is the number the message reports in seconds, and the hung run
  // is killed.
  EXPECT_EQ(prompter.errors,
            QStringList{"An error has occured during the calculation: the analysis programs did "
                        "not finish within 5 seconds."});
  EXPECT_TRUE(launcher.killed);
}

TEST_F(MainWindowPlots, ViewCommandsChangeTheActivePlot) {
  PlotWindow* plot = AddPlot();
  Trigger(ActionId::ViewHideObservations);
  EXPECT_FALSE(plot->pointsShown());
  // Each toggle relabels its action to offer the opposite command.
  EXPECT_EQ(window->action(ActionId::ViewHideObservations)->text(), "Show &Observations Map");
  Trigger(ActionId::ViewHideVariables);
  EXPECT_FALSE(plot->arrowsShown());
  EXPECT_EQ(window->action(ActionId::ViewHideVariables)->text(), "Show &Variables Map");
  Trigger(ActionId::ViewHideObservations);
  EXPECT_TRUE(plot->pointsShown());
  EXPECT_EQ(window->action(ActionId::ViewHideObservations)->text(), "Hide &Observations Map");

  Trigger(ActionId::ViewHideLabels);
  EXPECT_FALSE(plot->labelsShown());
  // Hiding labels empties them in the scene itself; showing them brings the first point's label
  // back as "Ann".
  EXPECT_TRUE(plot->scene().Points()[0].label.isEmpty());
  EXPECT_EQ(window->action(ActionId::ViewHideLabels)->text(), "Show &Labels");
  Trigger(ActionId::ViewHideLabels);
  EXPECT_EQ(plot->scene().Points()[0].label, "Ann");
  EXPECT_EQ(window->action(ActionId::ViewHideLabels)->text(), "Hide &Labels");

  // One reply per prompt in order: 45 for the arrows, then a cancelled point size, a rejected
  // "big" and the accepted 9.
  prompter.inputReplies = {"45", "", "big", "9"};
  Trigger(ActionId::ViewArrowsSize);
  Trigger(ActionId::ViewPointSize);  // cancelled
  Trigger(ActionId::ViewPointSize);
  Trigger(ActionId::ViewPointSize);
  EXPECT_EQ(plot->arrowRadius(), 45);
  EXPECT_EQ(plot->pointSize(), 9);
  // Each point size prompt still offers 4, because neither the cancel nor the rejected text
  // changed the size.
  EXPECT_EQ(prompter.prompts, (QStringList{"Set Arrows Radius|Enter a new radius:|30",
                                           "Set Point Size|Enter a new radius:|4",
                                           "Set Point Size|Enter a new radius:|4",
                                           "Set Point Size|Enter a new radius:|4"}));
  EXPECT_EQ(prompter.errors, QStringList{"'big' is not a valid integer value"});

  // Only the plot changes here, not the option the window holds.
  Trigger(ActionId::ViewPropArrows);
  EXPECT_FALSE(plot->proportionalArrows());
  window->updateMenuItems();  // the check mark follows the option again
  // The check mark is read back from the held option, so it shows checked again even though this
  // plot's arrows are no longer proportional.
  EXPECT_TRUE(window->action(ActionId::ViewPropArrows)->isChecked());
}

TEST_F(MainWindowPlots, TitleAndFooterGoThroughTheirDialog) {
  PlotWindow* plot = AddPlot();
  QFont font(QStringLiteral("Serif"));
  font.setPointSize(14);
  // The first reply sets a title of two lines and a hidden footer; the nullopt cancels the second
  // dialog.
  prompter.titleFooterReplies = {TitleFooter{true, "Judges\n1977", font, false, "lawyers", font},
                                 std::nullopt};
  Trigger(ActionId::ViewTitleAndFooter);
  Trigger(ActionId::ViewTitleAndFooter);  // cancelled: nothing changes
  // titleFooters records what each dialog was opened with: empty and hidden the first time, the
  // stored values the second time.
  ASSERT_EQ(prompter.titleFooters.size(), 2);
  EXPECT_FALSE(prompter.titleFooters[0].showTitle);
  EXPECT_TRUE(prompter.titleFooters[0].title.isEmpty());
  EXPECT_EQ(prompter.titleFooters[1].title, "Judges\n1977");
  EXPECT_EQ(prompter.titleFooters[1].titleFont, font);
  // The title text is split at its newline into one line per row.
  EXPECT_EQ(plot->scene().Title().lines, QStringList({"Judges", "1977"}));
  EXPECT_TRUE(plot->scene().Title().Shown());
  EXPECT_FALSE(plot->scene().Footer().Shown());
  // A hidden footer keeps its text.
  EXPECT_EQ(plot->titleFooter().footer, "lawyers");
}

TEST_F(MainWindowPlots, ZoomOutResizeAndTheHintInTheStatusBar) {
  PlotWindow* plot = AddPlot();
  auto* canvas = plot->findChild<PlotCanvas*>();
  // A 100-pixel drag on the canvas zooms in on the dragged square.
  QTest::mousePress(canvas, Qt::LeftButton, {}, {100, 100});
  QTest::mouseMove(canvas, {200, 200});
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, {200, 200});
  ASSERT_TRUE(plot->scene().Zoomed());
  Trigger(ActionId::ViewZoomOut);
  EXPECT_FALSE(plot->scene().Zoomed());

  QMdiSubWindow* sub = window->mdiArea()->currentSubWindow();
  // Deliberately not square, so ViewRectangle has to change the plot's shape.
  sub->resize(300, 450);
  Trigger(ActionId::ViewRectangle);
  EXPECT_EQ(plot->width(), plot->height());

  // Moving the pointer onto the canvas shows the plot's fit figures in the status bar.
  QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
  QApplication::sendEvent(canvas, &enter);
  EXPECT_EQ(window->statusBar()->currentMessage(),
            "Plot's coefficient of alienation is 0.08 and average of correlations is 0.78.");
}

TEST_F(MainWindowPlots, EachZoomPastTheLimitIsShownOnceInTheErrorBox) {
  PlotWindow* plot = AddPlot();
  auto* canvas = plot->findChild<PlotCanvas*>();
  // Each drag covers 10 pixels; only the zooms past the limit add an error, each exactly once.
  for (int zoom = 0; zoom < 3; ++zoom) {  // about 3 units, then twice below one unit
    QTest::mousePress(canvas, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(canvas, {110, 110});
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, {110, 110});
  }
  EXPECT_EQ(prompter.errors, (QStringList{"It is impossible to zoom in any further.",
                                          "It is impossible to zoom in any further."}));
}

TEST_F(MainWindowPlots, SaveAndSaveAsCaptionTheWindowsAfterTheirFile) {
  struct Case {
    const char* name;
    bool text;
    const char* firstFilter;
    const char* file;
    const char* prefix;
    const char* otherFile;  // the name given to Save As
  };
  // firstFilter is the first entry of the save dialog's filter list for each kind of window;
  // otherFile without an extension shows the plot's default format.
  const Case cases[] = {
      {"plot", false, "Bitmap Files (*.bmp)", "map.png", "Plot - ", "other"},
      {"text output", true, "Text Files (*.txt)", "report.txt", "Text - ", "other.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.saveDialogs.clear();
    AddPlot("Plot 3 - /d/t.tbl");
    // The text output of the new plot is the window saved in that case.
    if (c.text) Trigger(ActionId::ViewTextOutput);
    ChildWindow* child = window->activeChild();
    const QString unsaved = child->windowTitle();
    const QString path = dir.file(c.file);
    // One name per dialog: a cancel, the first file, then the Save As name.
    prompter.saveNames = {"", path, dir.file(c.otherFile)};
    Trigger(ActionId::FileSave);  // the dialog, cancelled
    EXPECT_EQ(child->windowTitle(), unsaved);
    Trigger(ActionId::FileSave);  // the dialog again
    EXPECT_EQ(child->windowTitle(), c.prefix + path);
    // The bytes are kept so that the save without a dialog can be shown to rewrite the same file.
    const QByteArray written = ReadBytes(path);
    EXPECT_FALSE(written.isEmpty());
    QFile::remove(path);
    Trigger(ActionId::FileSave);  // no dialog now: the same file again
    EXPECT_EQ(ReadBytes(path), written);
    Trigger(ActionId::FileSaveAs);
    // Each dialog is recorded as filter|suggested name; the suggestion is empty until the window
    // has a file.
    EXPECT_EQ(prompter.saveDialogs,
              (QStringList{c.firstFilter + QStringLiteral("|"), c.firstFilter + QStringLiteral("|"),
                           c.firstFilter + QStringLiteral("|") + path}));
  }
  // A plot keeps its format; a name without an extension is a bitmap.
  EXPECT_TRUE(ReadBytes(dir.file("map.png")).startsWith("\x89PNG"));
  // The name "other" without an extension was written as other.bmp.
  EXPECT_TRUE(ReadBytes(dir.file("other.bmp")).startsWith("BM"));
  EXPECT_TRUE(ReadBytes(dir.file("other.txt")).startsWith("Observations Map\r\n"));
}

TEST_F(MainWindowPlots, ExportOffersTheCaptionsPrefixAndWritesTheFilesInOrder) {
  // The plot's caption carries the prefix the export dialog suggests.
  const QString prefix = dir.file("judges.tbl");
  AddPlot("Plot 12 - " + prefix);
  // Lists which of the export's files exist, in the order they are written.
  const auto written = [&] {
    QStringList found;
    for (const char* extension : {".bmp", ".txt", ".obs", ".var", ".coa"})
      if (QFileInfo(prefix + extension).isFile()) found.append(extension);
    return found.join(u' ');
  };
  // The ".txt" cannot be written: the bitmap before it stays, nothing after it is written.
  QDir().mkdir(prefix + ".txt");
  // One OK with the prefix, one cancel, then an OK for machine-readable files only under another
  // prefix.
  prompter.exportReplies = {ExportChoice{prefix, false}, std::nullopt,
                            ExportChoice{dir.file("machine"), true}};
  Trigger(ActionId::FileSaveAnalysisOutput);
  EXPECT_EQ(written(), ".bmp");
  ASSERT_EQ(prompter.errors.size(), 1);
  EXPECT_TRUE(prompter.errors[0].contains(prefix + ".txt")) << prompter.errors[0].toStdString();
  QDir().rmdir(prefix + ".txt");
  QFile::remove(prefix + ".bmp");

  Trigger(ActionId::FileSaveAnalysisOutput);  // cancelled: nothing written
  Trigger(ActionId::FileSaveAnalysisOutput);
  EXPECT_EQ(written(), "");
  // The machine-readable choice writes only these three files, with no bitmap.
  for (const char* extension : {".obs", ".var", ".coa"})
    EXPECT_TRUE(QFileInfo::exists(dir.file("machine") + extension)) << extension;
  EXPECT_FALSE(QFileInfo::exists(dir.file("machine.bmp")));
  ASSERT_EQ(prompter.exportChoices.size(), 3);
  EXPECT_EQ(prompter.exportChoices[0].prefix, prefix);
  EXPECT_FALSE(prompter.exportChoices[0].onlyMachineReadable);
  // The check box keeps its state after OK only.
  EXPECT_FALSE(prompter.exportChoices[2].onlyMachineReadable);
  // A cancel for the fourth dialog, so that TearDown finds no reply left over.
  prompter.exportReplies = {std::nullopt};
  Trigger(ActionId::FileSaveAnalysisOutput);
  // The OK with the box checked kept it checked for the next dialog.
  EXPECT_TRUE(prompter.exportChoices[3].onlyMachineReadable);
}

TEST_F(MainWindowPlots, TextOutputShowsTheReportOfTheActivePlot) {
  PlotWindow* plot = AddPlot("Plot 1 - judges.tbl");
  Trigger(ActionId::ViewTextOutput);
  auto* text = qobject_cast<TextWindow*>(window->activeChild());
  ASSERT_NE(text, nullptr);
  // The text window takes the plot's number and table name under the prefix "Text".
  EXPECT_EQ(text->windowTitle(), "Text 1 - judges.tbl");
  EXPECT_EQ(text->lines(), plot->textReport());
  EXPECT_EQ(text->size(), TextWindow::kInitialSize);
  // The View menu is hidden while a text window is active.
  EXPECT_FALSE(window->menu("ViewMenu")->menuAction()->isVisible());

  text->editor()->selectAll();
  // The edit is made in the text window's own copy of the report.
  text->editor()->insertPlainText("edited");
  Trigger(ActionId::FileCopyAll);
  EXPECT_EQ(QApplication::clipboard()->text(), "edited");
  // The plot's report is untouched by the edit to the text window.
  EXPECT_EQ(plot->textReport().first(), "Observations Map");
}

TEST_F(MainWindowPlots, CopyAllAndPrintTheChart) {
  PlotWindow* plot = AddPlot();
  Trigger(ActionId::FileCopyAll);
  const QImage copied = QApplication::clipboard()->image();
  // Copy All places the chart at the plot's chart size, with a white background at its corner.
  EXPECT_EQ(copied.size(), plot->chartSize());
  EXPECT_EQ(copied.pixelColor(0, 0), QColor(Qt::white));

  // An empty name cancels the first print; the second prints to a PDF file.
  prompter.printFiles = {"", dir.file("plot.pdf")};
  Trigger(ActionId::FilePrint);  // cancelled
  EXPECT_FALSE(QFileInfo::exists(dir.file("plot.pdf")));
  Trigger(ActionId::FilePrint);
  EXPECT_TRUE(ReadBytes(dir.file("plot.pdf")).startsWith("%PDF"));
  // Both prints opened the dialog, the cancelled one included.
  EXPECT_EQ(prompter.printDialogs, 2);
}

}  // namespace
}  // namespace brixview::ui
