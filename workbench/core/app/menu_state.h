// What the main window shows and enables for its active child window (UpdateMenuItems), and
// the captions of the plot commands that follow a plot's state.
#pragma once

#include <QString>

#include "workbench/core/app/commands.h"

namespace brixview::core {

// The kind of a child window; the values are the windows' tags.
enum class ChildKind { None = 0, Table = 1, Plot = 2, TextOutput = 3, Correlations = 4 };

struct ActiveChild {
  ChildKind kind = ChildKind::None;
  int childCount = 0;
  // For a plot: whether its point series (observations) and arrow series (variables) are on.
  bool pointsShown = true;
  bool arrowsShown = true;
  // For a table window: whether its history holds an edit to undo, and one to redo.
  bool canUndo = false;
  bool canRedo = false;
  // For a plot: whether its legend of groups is shown.
  bool legendShown = false;
};

struct MenuState {
  bool anyChild = false;  // A
  bool editable = false;  // E
  bool table = false;     // T
  bool plot = false;      // P
  bool undo = false;
  bool redo = false;
  bool proportionalArrowsChecked = true;
  bool legendChecked = false;  // the active plot shows its legend
  // The captions of the two map commands; empty unless a plot is active (they then stay).
  QString observationsMapCaption;
  QString variablesMapCaption;

  bool Holds(Condition condition) const;
  bool Enabled(ActionId id) const { return Holds(ActionOf(id).enabled); }
};

// The state for the active child; the Proportional Arrows check follows the option, whatever
// the active plot's own setting.
MenuState UpdateMenuItems(const ActiveChild& active, bool proportionalArrowsOption);

struct MapCaptions {
  QString observations;
  QString variables;
};
MapCaptions MapCaptionsFor(bool pointsShown, bool arrowsShown);

// The labels command flips its caption: it hides the labels unless its caption already says
// "Show &Labels".
struct LabelsStep {
  bool hideLabels;
  QString newCaption;
};
LabelsStep LabelsToggle(const QString& currentCaption);

}  // namespace brixview::core
