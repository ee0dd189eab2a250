// What the main window shows and enables for its active child window.
#include "workbench/core/app/menu_state.h"

namespace brixview::core {

namespace {

// The two captions of the labels command. LabelsToggle compares the current caption with
// kShowLabels only, so any other text, even an empty one, counts as the hide step.
const QString kShowLabels = QStringLiteral("Show &Labels");
const QString kHideLabels = QStringLiteral("Hide &Labels");

}  // namespace

bool MenuState::Holds(Condition condition) const {
  switch (condition) {
    case Condition::Always:
      return true;
    case Condition::AnyChild:
      return anyChild;
    case Condition::Editable:
      return editable;
    case Condition::Table:
      return table;
    case Condition::Plot:
      return plot;
    case Condition::EditOrPlot:
      return editable || plot;
    case Condition::Undo:
      return undo;
    case Condition::Redo:
      return redo;
  }
  // Reached only for a value outside the listed enumerators, and such a condition never holds.
  return false;
}

MenuState UpdateMenuItems(const ActiveChild& active, bool proportionalArrowsOption) {
  MenuState state;
  state.anyChild = active.childCount > 0;
  state.table = active.kind == ChildKind::Table;
  state.editable = state.table || active.kind == ChildKind::Correlations;
  state.plot = active.kind == ChildKind::Plot;
  // Undo and redo need an editable child: a plot whose ActiveChild still says canUndo enables
  // neither.
  state.undo = state.editable && active.canUndo;
  state.redo = state.editable && active.canRedo;
  state.proportionalArrowsChecked = proportionalArrowsOption;
  state.legendChecked = state.plot && active.legendShown;
  // For any child other than a plot, both map captions are left empty.
  if (state.plot) {
    const MapCaptions captions = MapCaptionsFor(active.pointsShown, active.arrowsShown);
    state.observationsMapCaption = captions.observations;
    state.variablesMapCaption = captions.variables;
  }
  return state;
}

MapCaptions MapCaptionsFor(bool pointsShown, bool arrowsShown) {
  return {pointsShown ? QStringLiteral("Hide &Observations Map")
                      : QStringLiteral("Show &Observations Map"),
          arrowsShown ? QStringLiteral("Hide &Variables Map")
                      : QStringLiteral("Show &Variables Map")};
}

// Example: caption "Hide &Labels" gives hideLabels true and the new caption "Show &Labels";
// caption "Show &Labels" gives false and "Hide &Labels".
LabelsStep LabelsToggle(const QString& currentCaption) {
  const bool hide = currentCaption != kShowLabels;
  return {hide, hide ? kShowLabels : kHideLabels};
}

}  // namespace brixview::core
