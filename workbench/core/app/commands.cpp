// The workbench's commands, menus and toolbars.
#include "workbench/core/app/commands.h"

namespace brixview::core {

namespace {

using enum ActionId;
// One-letter aliases of the Condition values keep the table below to one entry per line; each
// entry's sixth field is the condition under which its command is enabled.
constexpr Condition kAlways = Condition::Always;
constexpr Condition kA = Condition::AnyChild;
constexpr Condition kE = Condition::Editable;
constexpr Condition kT = Condition::Table;
constexpr Condition kP = Condition::Plot;
constexpr Condition kU = Condition::Undo;
constexpr Condition kR = Condition::Redo;

}  // namespace

// Per entry: the id, the object name (equal to the id's name, which the screenshot hook's
// findChild looks up), the menu text with its & mnemonic, the tooltip text, the shortcut, the
// condition and a flag set only for ViewPropArrows. The order must follow ActionId, because
// ActionOf indexes this list by the id's value. The function-local static is built once, on the
// first call.
const QList<ActionEntry>& ActionEntries() {
  static const QList<ActionEntry> entries = {
      {FileNew, "FileNew", "&New", "New Table", "Ctrl+N", kAlways, false},
      {FileOpen, "FileOpen", "&Open...", "Open Existing Table", "Ctrl+O", kAlways, false},
      {FileClose, "FileClose", "&Close", "Close Table", "Ctrl+W", kA, false},
      {FileSave, "FileSave", "&Save", "Save Table", "Ctrl+S", kA, false},
      {FileSaveAs, "FileSaveAs", "Save &As...", "Save table under new name", "", kA, false},
      {FileSaveAnalysisOutput, "FileSaveAnalysisOutput", "&Export Output...", "", "", kP, false},
      {FileCopyAll, "FileCopyAll", "&Copy All", "Copy All to Clipboard", "Ctrl+Y", kA, false},
      {FilePrint, "FilePrint", "&Print...", "Print", "Ctrl+P", kA, false},
      {FileOptions, "FileOptions", "Op&tions...", "", "", kAlways, false},
      {FileExit, "FileExit", "E&xit", "Exit", "", kAlways, false},
      // Undo shares Ctrl+Z with Zoom Out: one needs a table window, the other a plot, so the
      // two are never enabled together.
      {EditUndo, "EditUndo", "&Undo", "Undo", "Ctrl+Z", kU, false},
      {EditRedo, "EditRedo", "&Redo", "Redo", "Ctrl+Shift+Z", kR, false},
      {EditCut, "EditCut", "Cu&t", "Cut", "Ctrl+X", kE, false},
      {EditCopy, "EditCopy", "&Copy", "Copy", "Ctrl+C", kE, false},
      {EditPaste, "EditPaste", "&Paste", "Paste", "Ctrl+V", kE, false},
      {EditToggleVariable, "EditToggleVariable", "T&oggle Variable Analysis",
       "Toggle Variable Analysis", "Ctrl+A", kT, false},
      {EditToggleObservation, "EditToggleObservation", "&Toggle Observation Analysis",
       "Toggle Observation Analysis", "Ctrl+B", kT, false},
      {EditVariableNames, "EditVariableNames", "Set Line for &Variable Names",
       "Set Current Line for Variable Names", "", kT, false},
      {EditObservationNames, "EditObservationNames", "Set Column for &Observation Names",
       "Set Current Column for Observation Names", "", kT, false},
      {EditObservationColors, "EditObservationColors", "Set Column for O&bservation Colors",
       "Set Current Column for Observation Colors", "", kT, false},
      {EditAddLines, "EditAddLines", "Add &Lines...", "Add Lines", "", kAlways, false},
      {EditDeleteLines, "EditDeleteLines", "&Delete Lines...", "Delete Lines", "", kAlways, false},
      {EditAddColumns, "EditAddColumns", "Add Columns...", "Add Columns", "", kAlways, false},
      {EditDeleteColumns, "EditDeleteColumns", "D&elete Columns...", "Delete Columns", "", kAlways,
       false},
      {Run, "Run", "Run", "Run", "Ctrl+R", kT, false},
      {RunCorrelationsMatrix, "RunCorrelationsMatrix", "&Correlations Matrix", "", "", kT, false},
      {ViewHideObservations, "ViewHideObservations", "Hide &Observations Map",
       "Toggle display of observations map", "", kAlways, false},
      {ViewHideVariables, "ViewHideVariables", "Hide &Variables Map",
       "Toggle display of variables map", "", kAlways, false},
      {ViewHideLabels, "ViewHideLabels", "Hide &Labels", "", "", kAlways, false},
      {ViewTitleAndFooter, "ViewTitleAndFooter", "&Title and Footer...", "", "", kP, false},
      {ViewArrowsSize, "ViewArrowsSize", "Set &Arrows Size...", "", "", kAlways, false},
      {ViewPointSize, "ViewPointSize", "&Set Point Size...", "", "", kAlways, false},
      {ViewPropArrows, "ViewPropArrows", "&Proportional Arrows", "", "", kAlways, true},
      {ViewRectangle, "ViewRectangle", "&Resize as Rectangle...", "Resize plot as a rectangle", "",
       kAlways, false},
      {ViewZoomOut, "ViewZoomOut", "&Zoom Out", "Zoom out", "Ctrl+Z", kP, false},
      {ViewTextOutput, "ViewTextOutput", "Produce &Text Output", "View results in a textual form",
       "Ctrl+T", kP, false},
      {WindowCascade, "WindowCascade", "&Cascade", "", "", kAlways, false},
      {WindowTileHorizontal, "WindowTileHorizontal", "Tile &Horizantally", "", "", kAlways, false},
      {WindowTileVertical, "WindowTileVertical", "Tile &Vertically", "", "", kAlways, false},
      {WindowArrange, "WindowArrange", "&Arrange Items", "", "", kAlways, false},
      {WindowMinimizeAll, "WindowMinimizeAll", "&Minimize All", "", "", kAlways, false},
      {HelpGuide, "HelpGuide", "User &Guide", "Show the user guide", "F1", kAlways, false},
      {HelpColorCodes, "HelpColorCodes", "&Color Codes...", "Color Codes", "", kAlways, false},
      {HelpAbout, "HelpAbout", "&About...", "About Visual Brixel", "", kAlways, false},
  };
  // The reference stays valid for the rest of the program, since it refers to the static list.
  return entries;
}

// Picks the entry at the id's integer value: if ActionId numbers its ids from 0 in the table's
// order, FileSave is 3 and gives the fourth entry. A new id needs its entry inserted at the same
// position, or every later lookup returns another command's entry. The list has no entry for
// Separator, which appears only in the layouts below.
const ActionEntry& ActionOf(ActionId id) {
  return ActionEntries()[static_cast<int>(id)];
}

// Per menu: the title with its mnemonic, the object name, a condition for the whole menu, and the
// ids in order, where Separator draws a dividing line. The Edit and Run menus share kE, and View
// uses kP.
const QList<BarLayout>& MenuBars() {
  static const QList<BarLayout> menus = {
      {"&File",
       "FileMenu",
       kAlways,
       {FileNew, FileOpen, FileClose, Separator, FileSave, FileSaveAs, FileSaveAnalysisOutput,
        Separator, FileCopyAll, FilePrint, Separator, FileOptions, Separator, FileExit}},
      {"&Edit",
       "EditMenu",
       kE,
       {EditUndo, EditRedo, Separator, EditCut, EditCopy, EditPaste, Separator, EditToggleVariable,
        EditToggleObservation, Separator, EditVariableNames, EditObservationNames,
        EditObservationColors, Separator, EditAddLines, EditDeleteLines, EditAddColumns,
        EditDeleteColumns}},
      {"&Run", "RunMenu", kE, {Run, Separator, RunCorrelationsMatrix}},
      {"&View",
       "ViewMenu",
       kP,
       {ViewHideObservations, ViewHideVariables, ViewHideLabels, Separator, ViewTitleAndFooter,
        ViewArrowsSize, ViewPointSize, ViewPropArrows, Separator, ViewRectangle, ViewZoomOut,
        Separator, ViewTextOutput}},
      // The mnemonic makes the menu reachable from the keyboard like the others.
      {"&Window",
       "WindowMenu",
       kAlways,
       {WindowCascade, WindowTileHorizontal, WindowTileVertical, WindowArrange, WindowMinimizeAll}},
      {"&Help", "HelpMenu", kAlways, {HelpGuide, HelpColorCodes, Separator, HelpAbout}},
  };
  // Returned by reference to the static list, like the command table.
  return menus;
}

// The toolbars reuse ids from the menus, so one command appears in both places. Toolbar titles
// carry no mnemonic, and the View bar puts Hide Variables before Hide Observations, the reverse of
// the View menu's order.
const QList<BarLayout>& ToolBars() {
  static const QList<BarLayout> bars = {
      {"Standard",
       "Standard",
       kAlways,
       {FileNew, FileOpen, FileSave, Separator, FilePrint, Separator, FileCopyAll}},
      {"Edit",
       "Edit",
       kE,
       {Run, Separator, EditCut, EditCopy, EditPaste, Separator, EditToggleVariable,
        EditToggleObservation, Separator, EditVariableNames, EditObservationNames,
        EditObservationColors}},
      {"View",
       "View",
       kP,
       {ViewHideVariables, ViewHideObservations, ViewHideLabels, Separator, ViewRectangle,
        ViewZoomOut, Separator, ViewTextOutput}},
  };
  // The caller gets the static list itself, valid for the whole run.
  return bars;
}

}  // namespace brixview::core
