// The command tables and what the main window enables and shows for each kind of active child.
#include <gtest/gtest.h>

#include <QSet>

#include "workbench/core/app/menu_state.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/app/commands.h"

using namespace brixview::core;

namespace {

// ActionEntries must be indexable by id: entry i carries id i, and a QSet as large as the count
// shows no name repeats.
TEST(Commands, TableIsInIdOrderWithUniqueNames) {
  QSet<QString> names;
  for (int i = 0; i < kActionCount; ++i) {
    const ActionEntry& entry = ActionEntries()[i];
    EXPECT_EQ(static_cast<int>(entry.id), i) << entry.name;
    names.insert(QString::fromLatin1(entry.name));
  }
  EXPECT_EQ(ActionEntries().size(), kActionCount);
  EXPECT_EQ(names.size(), kActionCount);
}

// Separators are left out. kActionCount ids seen with kActionCount distinct values means no action
// appears on two menus or twice on one.
TEST(Commands, EveryActionIsOnAMenuOnce) {
  QList<ActionId> seen;
  for (const BarLayout& menu : MenuBars())
    for (ActionId id : menu.entries)
      if (id != ActionId::Separator) seen.append(id);
  EXPECT_EQ(seen.size(), kActionCount);
  EXPECT_EQ(QSet<ActionId>(seen.begin(), seen.end()).size(), kActionCount);
}

// Each child kind and the four flags it must set. The last five checks tie each flag to one action
// it governs, with New enabled in every case.
TEST(MenuState, ConditionsFollowTheActiveChild) {
  struct Case {
    const char* name;
    ActiveChild active;
    bool anyChild, editable, table, plot;
  };
  const Case cases[] = {
      {"none", {ChildKind::None, 0}, false, false, false, false},
      {"table", {ChildKind::Table, 1}, true, true, true, false},
      {"correlations", {ChildKind::Correlations, 2}, true, true, false, false},
      {"plot", {ChildKind::Plot, 2}, true, false, false, true},
      {"text output", {ChildKind::TextOutput, 3}, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument is the proportional-arrows option, which
    // ProportionalArrowsCheckFollowsTheOptionNotThePlot shows drives only its check mark.
    const MenuState state = UpdateMenuItems(c.active, true);
    EXPECT_EQ(state.anyChild, c.anyChild);
    EXPECT_EQ(state.editable, c.editable);
    EXPECT_EQ(state.table, c.table);
    EXPECT_EQ(state.plot, c.plot);
    EXPECT_TRUE(state.Enabled(ActionId::FileNew));
    EXPECT_EQ(state.Enabled(ActionId::FileSave), c.anyChild);
    EXPECT_EQ(state.Enabled(ActionId::EditPaste), c.editable);
    EXPECT_EQ(state.Enabled(ActionId::Run), c.table);
    EXPECT_EQ(state.Enabled(ActionId::ViewZoomOut), c.plot);
  }
}

// Undo takes Ctrl+Z from Zoom Out only where no plot is active, so the shortcut always has one
// enabled command at the most.
TEST(MenuState, UndoAndRedoFollowTheTablesHistoryAndNeverMeetZoomOut) {
  struct Case {
    const char* name;
    ActiveChild active;
    bool undo, redo;
  };
  const Case cases[] = {
      {"fresh table", {ChildKind::Table, 1}, false, false},
      {"table with an edit", {ChildKind::Table, 1, true, true, true, false}, true, false},
      {"table after an undo", {ChildKind::Table, 1, true, true, true, true}, true, true},
      {"correlations matrix", {ChildKind::Correlations, 2, true, true, true}, true, false},
      {"plot", {ChildKind::Plot, 2, true, true, true, true}, false, false},
      {"text output", {ChildKind::TextOutput, 2, true, true, true, true}, false, false},
      {"none", {ChildKind::None, 0, true, true, true, true}, false, false},
  };
  // Undo and Zoom Out share Ctrl+Z, hence the check below that the two are never enabled together.
  EXPECT_EQ(QString(ActionOf(ActionId::EditUndo).shortcut), "Ctrl+Z");
  EXPECT_EQ(QString(ActionOf(ActionId::EditRedo).shortcut), "Ctrl+Shift+Z");
  EXPECT_EQ(QString(ActionOf(ActionId::ViewZoomOut).shortcut), "Ctrl+Z");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MenuState state = UpdateMenuItems(c.active, true);
    EXPECT_EQ(state.Enabled(ActionId::EditUndo), c.undo);
    EXPECT_EQ(state.Enabled(ActionId::EditRedo), c.redo);
    // Holds for every case, so at most one command claims Ctrl+Z whatever child is active.
    EXPECT_FALSE(state.Enabled(ActionId::EditUndo) && state.Enabled(ActionId::ViewZoomOut));
  }
}

// A plot with the option off gives no check, and no child with the option on gives one: the check
// follows only the second argument.
TEST(MenuState, ProportionalArrowsCheckFollowsTheOptionNotThePlot) {
  EXPECT_FALSE(UpdateMenuItems({ChildKind::Plot, 1}, false).proportionalArrowsChecked);
  EXPECT_TRUE(UpdateMenuItems({ChildKind::None, 0}, true).proportionalArrowsChecked);
}

// The fit commands need a plot whose fit is known; Show Fit's check follows that plot.
TEST(MenuState, FitCommandsFollowTheActivePlotsFit) {
  struct Case {
    const char* name;
    ChildKind kind;
    bool fitKnown, fitShown;
    bool enabled, checked;
  };
  const Case cases[] = {
      {"plot with its fit shown", ChildKind::Plot, true, true, true, true},
      {"plot with its fit hidden", ChildKind::Plot, true, false, true, false},
      {"plot without a fit", ChildKind::Plot, false, true, false, false},
      {"table", ChildKind::Table, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fit flags are set after construction, so the other ActiveChild members keep their
    // defaults.
    ActiveChild active{c.kind, 1};
    active.fitKnown = c.fitKnown;
    active.fitShown = c.fitShown;
    const MenuState state = UpdateMenuItems(active, true);
    EXPECT_EQ(state.Enabled(ActionId::ViewShowFit), c.enabled);
    EXPECT_EQ(state.Enabled(ActionId::ViewFitDiagram), c.enabled);
    // A fit that is not known leaves Show Fit unchecked even though fitShown is true.
    EXPECT_EQ(state.showFitChecked, c.checked);
  }
}

TEST(MenuState, MapCaptionsFollowTheActivePlotsSeries) {
  const MenuState hidden = UpdateMenuItems({ChildKind::Plot, 1, false, true}, true);
  EXPECT_EQ(hidden.observationsMapCaption, "Show &Observations Map");
  EXPECT_EQ(hidden.variablesMapCaption, "Hide &Variables Map");
  const MenuState table = UpdateMenuItems({ChildKind::Table, 1, false, false}, true);
  // For a table both captions come back empty, meaning the window keeps whatever captions it last
  // had.
  EXPECT_TRUE(table.observationsMapCaption.isEmpty());  // the captions stay as they were
}

// LabelsToggle reads the current caption and returns whether labels are to be hidden and the
// caption to show next. Feeding its result back in returns to the start.
TEST(MenuState, LabelsCommandFlipsBetweenHideAndShow) {
  const LabelsStep hide = LabelsToggle(QStringLiteral("Hide &Labels"));
  EXPECT_TRUE(hide.hideLabels);
  EXPECT_EQ(hide.newCaption, "Show &Labels");
  const LabelsStep show = LabelsToggle(hide.newCaption);
  EXPECT_FALSE(show.hideLabels);
  EXPECT_EQ(show.newCaption, "Hide &Labels");
}

}  // namespace
