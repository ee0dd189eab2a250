// The workbench's commands: every action with its caption, hint, shortcut and enabling
// condition, and the menus and toolbars that show them. Windows build their actions from
// these tables, so that texts and rules live in one place.
#pragma once

#include <QList>
#include <QString>

namespace brixview::core {

// In the order of the command table; Separator only appears in bar layouts.
enum class ActionId {
  Separator = -1,
  FileNew,
  FileOpen,
  FileClose,
  FileSave,
  FileSaveAs,
  FileSaveAnalysisOutput,
  FileCopyAll,
  FilePrint,
  FileOptions,
  FileExit,
  EditUndo,
  EditRedo,
  EditCut,
  EditCopy,
  EditPaste,
  EditToggleVariable,
  EditToggleObservation,
  EditVariableNames,
  EditObservationNames,
  EditObservationColors,
  EditAddLines,
  EditDeleteLines,
  EditAddColumns,
  EditDeleteColumns,
  Run,
  RunCorrelationsMatrix,
  ViewHideObservations,
  ViewHideVariables,
  ViewHideLabels,
  ViewTitleAndFooter,
  ViewArrowsSize,
  ViewPointSize,
  ViewPropArrows,
  ViewRectangle,
  ViewZoomOut,
  ViewTextOutput,
  WindowCascade,
  WindowTileHorizontal,
  WindowTileVertical,
  WindowArrange,
  WindowMinimizeAll,
  HelpGuide,
  HelpColorCodes,
  HelpAbout,
};
inline constexpr int kActionCount = static_cast<int>(ActionId::HelpAbout) + 1;

// When an action is enabled, or a bar shown, by the active child window.
enum class Condition {
  Always,
  AnyChild,  // some child window exists
  Editable,  // the active child is a data table or a correlations matrix
  Table,     // the active child is a data table
  Plot,      // the active child is a plot
  Undo,      // the active child is a table window with an edit to undo
  Redo,      // the active child is a table window with an undone edit to redo
};

struct ActionEntry {
  ActionId id;
  const char* name;      // the action's object name
  const char* caption;   // with its & mnemonic
  const char* hint;      // tool tip and status tip; empty when the action has none
  const char* shortcut;  // portable key sequence text; empty when none
  Condition enabled;
  bool checkable;
};

const ActionEntry& ActionOf(ActionId id);
// Every action, in table order.
const QList<ActionEntry>& ActionEntries();

// A menu or toolbar: its entries in order, Separator marking a separator line.
struct BarLayout {
  const char* title;
  const char* name;  // object name; toolbars keep their saved layout under it
  Condition shown;
  QList<ActionId> entries;
};

const QList<BarLayout>& MenuBars();
const QList<BarLayout>& ToolBars();

}  // namespace brixview::core
