// The main window: its commands with their captions, hints, shortcuts and enabled states for
// each kind of active child, the menus and toolbars it shows, options, bar layout, start-up and
// the Window and Help commands.
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>

#include "tests/workbench/ui/main_window_fixture.h"
#include "workbench/core/settings_store.h"
#include "workbench/ui/guide_window.h"

namespace brixview::ui {
namespace {

using core::ActionId;

// The command table as the user sees it; rule: "" always, A, E, T, P, U (an edit to undo),
// R (an undone edit to redo).
struct ActionRow {
  ActionId id;
  const char* caption;
  const char* hint;
  const char* shortcut;
  // A single letter from the rule list above. An empty string means the command is always enabled.
  const char* rule;
};
// The table must hold one row per action: the first test compares its size with kActionCount.
const ActionRow kActions[] = {
    {ActionId::FileNew, "&New", "New Table", "Ctrl+N", ""},
    {ActionId::FileOpen, "&Open...", "Open Existing Table", "Ctrl+O", ""},
    {ActionId::FileClose, "&Close", "Close Table", "Ctrl+W", "A"},
    {ActionId::FileSave, "&Save", "Save Table", "Ctrl+S", "A"},
    {ActionId::FileSaveAs, "Save &As...", "Save table under new name", "", "A"},
    {ActionId::FileSaveAnalysisOutput, "&Export Output...", "", "", "P"},
    {ActionId::FileCopyAll, "&Copy All", "Copy All to Clipboard", "Ctrl+Y", "A"},
    {ActionId::FilePrint, "&Print...", "Print", "Ctrl+P", "A"},
    {ActionId::FileOptions, "Op&tions...", "", "", ""},
    {ActionId::FileExit, "E&xit", "Exit", "", ""},
    {ActionId::EditUndo, "&Undo", "Undo", "Ctrl+Z", "U"},
    {ActionId::EditRedo, "&Redo", "Redo", "Ctrl+Shift+Z", "R"},
    {ActionId::EditCut, "Cu&t", "Cut", "Ctrl+X", "E"},
    {ActionId::EditCopy, "&Copy", "Copy", "Ctrl+C", "E"},
    {ActionId::EditPaste, "&Paste", "Paste", "Ctrl+V", "E"},
    {ActionId::EditToggleVariable, "T&oggle Variable Analysis", "Toggle Variable Analysis",
     "Ctrl+A", "T"},
    {ActionId::EditToggleObservation, "&Toggle Observation Analysis", "Toggle Observation Analysis",
     "Ctrl+B", "T"},
    {ActionId::EditVariableNames, "Set Line for &Variable Names",
     "Set Current Line for Variable Names", "", "T"},
    {ActionId::EditObservationNames, "Set Column for &Observation Names",
     "Set Current Column for Observation Names", "", "T"},
    {ActionId::EditObservationColors, "Set Column for O&bservation Colors",
     "Set Current Column for Observation Colors", "", "T"},
    {ActionId::EditAddLines, "Add &Lines...", "Add Lines", "", ""},
    {ActionId::EditDeleteLines, "&Delete Lines...", "Delete Lines", "", ""},
    {ActionId::EditAddColumns, "Add Columns...", "Add Columns", "", ""},
    {ActionId::EditDeleteColumns, "D&elete Columns...", "Delete Columns", "", ""},
    {ActionId::Run, "Run", "Run", "Ctrl+R", "T"},
    {ActionId::RunCorrelationsMatrix, "&Correlations Matrix", "", "", "T"},
    {ActionId::ViewHideObservations, "Hide &Observations Map", "Toggle display of observations map",
     "", ""},
    {ActionId::ViewHideVariables, "Hide &Variables Map", "Toggle display of variables map", "", ""},
    {ActionId::ViewHideLabels, "Hide &Labels", "", "", ""},
    {ActionId::ViewTitleAndFooter, "&Title and Footer...", "", "", "P"},
    {ActionId::ViewArrowsSize, "Set &Arrows Size...", "", "", ""},
    {ActionId::ViewPointSize, "&Set Point Size...", "", "", ""},
    {ActionId::ViewPropArrows, "&Proportional Arrows", "", "", ""},
    {ActionId::ViewRectangle, "&Resize as Rectangle...", "Resize plot as a rectangle", "", ""},
    {ActionId::ViewZoomOut, "&Zoom Out", "Zoom out", "Ctrl+Z", "P"},
    {ActionId::ViewTextOutput, "Produce &Text Output", "View results in a textual form", "Ctrl+T",
     "P"},
    {ActionId::WindowCascade, "&Cascade", "", "", ""},
    {ActionId::WindowTileHorizontal, "Tile &Horizantally", "", "", ""},
    {ActionId::WindowTileVertical, "Tile &Vertically", "", "", ""},
    {ActionId::WindowArrange, "&Arrange Items", "", "", ""},
    {ActionId::WindowMinimizeAll, "&Minimize All", "", "", ""},
    {ActionId::HelpGuide, "User &Guide", "Show the user guide", "F1", ""},
    {ActionId::HelpColorCodes, "&Color Codes...", "Color Codes", "", ""},
    {ActionId::HelpAbout, "&About...", "About Visual Brixel", "", ""},
};

enum class Active { None, Table, Correlations, Plot, Text };

class MainWindowActions : public MainWindowTest {
 protected:
  // Makes a child of the given kind the active one (none: every child closed).
  void Activate(Active active) {
    // Each case builds on the fixture's window as it stands, so repeated calls in one test pile up
    // children. Only None removes them.
    switch (active) {
      case Active::None:
        window->mdiArea()->closeAllSubWindows();
        Settle();
        break;
      case Active::Table:
        // Relies on the start-up NONAME1 still being the active child.
        break;  // NONAME1 of the start-up
      case Active::Correlations:
        // Three observations and three variables is the smallest table that yields a correlations
        // matrix.
        AddTable({"1 2 3", "2 1 5", "3 5 2"});
        Trigger(ActionId::RunCorrelationsMatrix);
        break;
      case Active::Plot:
        AddPlot();
        break;
      case Active::Text:
        AddPlot();
        Trigger(ActionId::ViewTextOutput);
        break;
    }
  }
};

TEST_F(MainWindowActions, EveryCommandHasItsCaptionHintShortcutIconAndEnabledRule) {
  ASSERT_EQ(std::size(kActions), static_cast<size_t>(core::kActionCount));
  struct KindCase {
    Active active;
    const char* name;
    const char* enabledRules;  // the rules that hold
  };
  // The order matters because Activate runs on one window. Table must come first, while NONAME1 is
  // still active. None must come last, since it closes every child.
  const KindCase kinds[] = {{Active::Table, "table", "AET"},
                            {Active::Correlations, "correlations matrix", "AE"},
                            {Active::Plot, "plot", "AP"},
                            {Active::Text, "text output", "A"},
                            {Active::None, "none", ""}};
  for (const KindCase& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Activate(kind.active);
    for (const ActionRow& row : kActions) {
      SCOPED_TRACE(row.caption);
      const QAction* action = window->action(row.id);
      EXPECT_EQ(action->text(), row.caption);
      EXPECT_EQ(action->statusTip(), row.hint);
      // A row with no hint leaves the tooltip unchecked.
      if (*row.hint) {
        EXPECT_EQ(action->toolTip(), row.hint);
      }
      // An empty shortcut string gives an empty QKeySequence, so those rows require no shortcut.
      EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
      EXPECT_FALSE(action->icon().isNull());
      // An empty rule means always enabled. Otherwise the rule letter must be among the kind's
      // letters. For example, Cut has rule E, which is not in "AP", so it is disabled under a
      // plot. U and R appear in no kind's list because no edit is made, so Undo and Redo are
      // expected to stay disabled throughout.
      const bool enabled = !*row.rule || QByteArray(kind.enabledRules).contains(row.rule);
      EXPECT_EQ(action->isEnabled(), enabled);
    }
  }
}

TEST_F(MainWindowActions, MenusAndToolbarsFollowTheActiveChild) {
  struct Case {
    Active active;
    const char* name;
    bool editShown, viewShown;
  };
  // As in the command test, Table must be first and None last for the same reasons.
  const Case cases[] = {{Active::Table, "table", true, false},
                        {Active::Plot, "plot", false, true},
                        {Active::Correlations, "correlations matrix", true, false},
                        {Active::Text, "text output", false, false},
                        {Active::None, "none", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Activate(c.active);
    // The Edit and Run menus and the Edit toolbar share one flag, so they always show or hide
    // together.
    EXPECT_EQ(window->menu("EditMenu")->menuAction()->isVisible(), c.editShown);
    EXPECT_EQ(window->menu("RunMenu")->menuAction()->isVisible(), c.editShown);
    EXPECT_EQ(window->toolBar("Edit")->isVisible(), c.editShown);
    EXPECT_EQ(window->menu("ViewMenu")->menuAction()->isVisible(), c.viewShown);
    EXPECT_EQ(window->toolBar("View")->isVisible(), c.viewShown);
    EXPECT_TRUE(window->menu("FileMenu")->menuAction()->isVisible());
    EXPECT_TRUE(window->toolBar("Standard")->isVisible());
  }
}

// Joins a menu's or toolbar's action texts with |, writing each separator as -, for example
// "Run|-|&Correlations Matrix".
QString Layout(const QWidget* bar) {
  QStringList entries;
  for (const QAction* action : bar->actions())
    entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
  return entries.join(u'|');
}

TEST_F(MainWindowTest, MenusAndToolbarsListTheirCommandsInOrder) {
  QStringList menus;
  for (const QAction* menu : window->menuBar()->actions()) menus.append(menu->text());
  EXPECT_EQ(menus.join(u'|'), "&File|&Edit|&Run|&View|&Window|&Help");
  const struct {
    const char* name;
    const char* layout;
  } menuCases[] = {
      {"FileMenu",
       "&New|&Open...|Open &Recent|&Close|-|&Save|Save &As...|&Export Output...|-|"
       "&Copy All|&Print...|-|Op&tions...|-|E&xit"},
      {"EditMenu",
       "&Undo|&Redo|-|Cu&t|&Copy|&Paste|-|T&oggle Variable Analysis|"
       "&Toggle Observation Analysis|-|"
       "Set Line for &Variable Names|Set Column for &Observation Names|"
       "Set Column for O&bservation Colors|-|Add &Lines...|&Delete Lines...|"
       "Add Columns...|D&elete Columns..."},
      {"RunMenu", "Run|-|&Correlations Matrix"},
      {"ViewMenu",
       "Hide &Observations Map|Hide &Variables Map|Hide &Labels|-|"
       "&Title and Footer...|Set &Arrows Size...|&Set Point Size...|"
       "&Proportional Arrows|-|&Resize as Rectangle...|&Zoom Out|-|"
       "Produce &Text Output"},
      {"WindowMenu", "&Cascade|Tile &Horizantally|Tile &Vertically|&Arrange Items|&Minimize All"},
      {"HelpMenu", "User &Guide|&Color Codes...|-|&About..."},
  };
  for (const auto& c : menuCases) EXPECT_EQ(Layout(window->menu(c.name)), c.layout) << c.name;
  const struct {
    const char* name;
    const char* layout;
  } barCases[] = {
      {"Standard", "&New|&Open...|&Save|-|&Print...|-|&Copy All"},
      {"Edit",
       "Run|-|Cu&t|&Copy|&Paste|-|T&oggle Variable Analysis|"
       "&Toggle Observation Analysis|-|Set Line for &Variable Names|"
       "Set Column for &Observation Names|Set Column for O&bservation Colors"},
      {"View",
       "Hide &Variables Map|Hide &Observations Map|Hide &Labels|-|"
       "&Resize as Rectangle...|&Zoom Out|-|Produce &Text Output"},
  };
  for (const auto& c : barCases) {
    QToolBar* bar = window->toolBar(c.name);
    EXPECT_EQ(Layout(bar), c.layout) << c.name;
    // Each toolbar's title is the same as the name it is looked up by.
    EXPECT_EQ(bar->windowTitle(), c.name);
    EXPECT_TRUE(bar->isMovable());
  }
}

TEST_F(MainWindowTest, FrameHasItsCaptionSizeAndHints) {
  EXPECT_EQ(window->windowTitle(), "Visual Brixel");
  EXPECT_EQ(window->size(), QSize(791, 597));
  // Showing the action's status text puts its hint on the status bar.
  window->action(ActionId::FileNew)->showStatusText(window.get());
  EXPECT_EQ(window->statusBar()->currentMessage(), "New Table");
}

// The first reply has a non-numeric arrow size. The point size 8 read before it is kept, but the
// arrow size stays 30. Nothing is written to the settings, and SearchHarder is not applied. The
// nullopt reply cancels the dialog. The third reply is stored: the point size as 6, the
// proportional flag as 0 and SearchHarder as true. It also unchecks Proportional Arrows.
TEST_F(MainWindowTest, OptionsCommandKeepsWhatItTookBeforeAFailure) {
  prompter.optionsReplies = {core::OptionsReply{"8", "x", false, true}, std::nullopt,
                             core::OptionsReply{"6", "20", false, true}};
  Trigger(ActionId::FileOptions);
  EXPECT_EQ(prompter.informations, QStringList{"An error occured while saving options"});
  EXPECT_EQ(window->plotOptions().pointSize, 8);
  EXPECT_EQ(window->plotOptions().arrowSize, 30);
  EXPECT_TRUE(settings.values.isEmpty());
  EXPECT_FALSE(window->workbench().SearchHarder());

  Trigger(ActionId::FileOptions);  // cancelled
  Trigger(ActionId::FileOptions);
  EXPECT_EQ(settings.values.value("DefaultPointSize"), 6);
  EXPECT_EQ(settings.values.value("ProportionalArrows"), 0);
  EXPECT_EQ(settings.values.value("SearchHarder"), true);
  EXPECT_FALSE(window->action(ActionId::ViewPropArrows)->isChecked());
  EXPECT_TRUE(window->workbench().SearchHarder());  // the next run's script searches harder
}

TEST_F(MainWindowTest, OptionsAreReadAtStart) {
  // Settings are stored as strings here and converted on reading. The second window shares the
  // same prompter and store.
  settings.values = {{"DefaultPointSize", "7"},
                     {"DefaultArrowSize", "25"},
                     {"ProportionalArrows", "0"},
                     {"SearchHarder", "true"}};
  MainWindow second(prompter, settings, QString());
  EXPECT_EQ(second.plotOptions().pointSize, 7);
  EXPECT_FALSE(second.action(ActionId::ViewPropArrows)->isChecked());
  EXPECT_TRUE(second.workbench().SearchHarder());
}

TEST_F(MainWindowTest, BarLayoutIsSavedOnCloseAndRestored) {
  // Moving the Standard bar to the left area gives a state that differs from the default layout.
  window->addToolBar(Qt::LeftToolBarArea, window->toolBar("Standard"));
  ASSERT_TRUE(window->close());
  // Closing the window writes the bar state under Bars/State, and a new window built on the same
  // store puts the bar back in the left area.
  EXPECT_TRUE(settings.values.contains("Bars/State"));
  MainWindow second(prompter, settings, QString());
  EXPECT_EQ(second.toolBarArea(second.toolBar("Standard")), Qt::LeftToolBarArea);
}

TEST_F(MainWindowTest, HelpCommands) {
  Trigger(ActionId::HelpColorCodes);
  ASSERT_EQ(prompter.informations.size(), 1);
  EXPECT_EQ(prompter.informations[0],
            "There are 16 available colors:\n"
            "1 - Blue, 2 - Red, 3 - Green, 4 - Yellow, 5 - Maroon, 6 - White,\n"
            "7 - Dark Gray, 8 - Purple, 9 - Navy, 10 - Silver, 11 - Olive,\n"
            "12 - Teal,13 - Fuchsia, 14 - Aqua, 15 - Lime, 16 - Black");
  Trigger(ActionId::HelpAbout);
  // The About box is only counted by the fake prompter.
  EXPECT_EQ(prompter.aboutBoxes, 1);
}

// The guide compiled into the program: one window however often it is asked for, every image
// found and every link inside the page leading to an anchor of it.
TEST_F(MainWindowTest, UserGuideShowsInsideTheProgramWithItsPicturesAndLinks) {
  // Asking twice must reuse the one guide window rather than open a second.
  Trigger(ActionId::HelpGuide);
  Trigger(ActionId::HelpGuide);
  const QList<GuideWindow*> guides = window->findChildren<GuideWindow*>();
  ASSERT_EQ(guides.size(), 1);
  EXPECT_TRUE(guides[0]->isVisible());
  QTextBrowser* browser = guides[0]->browser();
  EXPECT_EQ(browser->documentTitle(), "Visual Brixel User Guide");
  QStringList images, links, anchors;
  // Walks every text fragment of the guide, collecting image names, link targets and anchor names.
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) images.append(format.toImageFormat().name());
      if (!format.anchorHref().isEmpty()) links.append(format.anchorHref());
      anchors += format.anchorNames();
    }
  }
  EXPECT_GE(images.size(), 3);
  for (const QString& image : images) {
    // Each image is loaded through the browser's own resource lookup, and a null result means it
    // was not found.
    const QVariant loaded = browser->loadResource(QTextDocument::ImageResource, QUrl(image));
    EXPECT_FALSE(loaded.isNull()) << image.toStdString();
  }
  EXPECT_FALSE(links.isEmpty());
  for (const QString& link : links) {
    // Only links inside the page, starting with #, are checked against the collected anchors.
    if (link.startsWith(u'#')) {
      EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
    }
  }
}

TEST_F(MainWindowTest, WindowCommandsTileMinimiseAndListTheChildren) {
  Trigger(ActionId::FileNew);
  Trigger(ActionId::FileNew);
  // Geometries are compared with the viewport's rectangle. For a height of 600, the first
  // horizontal tile is (0, 0, width, 200).
  const QRect area = window->mdiArea()->viewport()->rect();
  Trigger(ActionId::WindowTileHorizontal);
  const QList<QMdiSubWindow*> subs = window->mdiArea()->subWindowList(QMdiArea::CreationOrder);
  ASSERT_EQ(subs.size(), 3);
  EXPECT_EQ(subs[0]->geometry(), QRect(0, 0, area.width(), area.height() / 3));
  EXPECT_EQ(subs[2]->geometry().bottom(), area.bottom());
  Trigger(ActionId::WindowTileVertical);
  // Tiled vertically, each window takes the full height, and the second starts one third of the
  // width in.
  EXPECT_EQ(subs[1]->geometry().height(), area.height());
  EXPECT_EQ(subs[1]->geometry().left(), area.width() / 3);

  QMenu* menu = window->menu("WindowMenu");
  emit menu->aboutToShow();
  // The window list follows a separator and numbers each child as &n plus its caption, in creation
  // order.
  emit menu->aboutToShow();  // the list is rebuilt, not appended
  EXPECT_EQ(Layout(menu),
            "&Cascade|Tile &Horizantally|Tile &Vertically|&Arrange Items|&Minimize All|-|"
            "&1 Data - NONAME1|&2 Data - NONAME2|&3 Data - NONAME3");
  Trigger(ActionId::WindowMinimizeAll);
  for (QMdiSubWindow* sub : subs) EXPECT_TRUE(sub->isMinimized());
  Trigger(ActionId::WindowArrange);
  // Arranging minimised windows puts them along the bottom edge of the area.
  EXPECT_EQ(subs[0]->geometry().bottom(), area.bottom());
}

TEST(MainWindowStartUp, RefusedWorkDirectoryIsShownAndNoTableIsCreated) {
  ScratchDir dir;
  WriteBytes(dir.file("not-a-directory"), "x");
  // The work directory variable points at a plain file, so installing the programs must fail.
  qputenv("BRIXVIEW_WORKDIR", QFile::encodeName(dir.file("not-a-directory")));
  MemorySettings settings;
  FakePrompter prompter;
  MainWindow window(prompter, settings, QString());
  // Start-up ends with startUpFinished after the window is shown. The test waits up to five
  // seconds for it before checking that one error was shown, no table was opened and no work
  // directory was kept.
  QSignalSpy started(&window, &MainWindow::startUpFinished);
  window.show();
  ASSERT_TRUE(started.wait(5000));
  ASSERT_EQ(prompter.errors.size(), 1);
  EXPECT_TRUE(prompter.errors[0].contains("it is not a directory"));
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
  EXPECT_TRUE(window.workbench().WorkDir().isEmpty());
}

TEST_F(MainWindowTest, StartUpInstallsTheProgramsAndOpensANewTable) {
  EXPECT_EQ(window->workbench().WorkDir(), dir.workDir());
  // A working start-up copies the pipeline programs, korva among them, into the work directory. It
  // opens NONAME1 and leaves the status bar empty.
  EXPECT_TRUE(QFileInfo::exists(dir.file("korva")));
  EXPECT_EQ(Captions(), QStringList{"Data - NONAME1"});
  EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
}

}  // namespace
}  // namespace brixview::ui
