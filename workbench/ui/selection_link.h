// Links a plot's selected points with the selected rows of the table window its run came
// from, both ways, and follows the table's line insertions and deletions.
#pragma once

#include <QObject>
#include <QPointer>

namespace brixview::ui {

class PlotWindow;
class TableWindow;

// The link lives as long as both windows; when the table window goes first, the plot's
// selection ends.
void LinkSelection(TableWindow* table, PlotWindow* plot);

class SelectionLink : public QObject {
  Q_OBJECT

 public:
  SelectionLink(TableWindow* table, PlotWindow* plot);

 private:
  void tableSelectionChanged();
  void plotSelectionChanged(bool byUser);

  QPointer<TableWindow> table_;
  PlotWindow* plot_;
  bool pushing_ = false;  // the plot is selecting the table's rows
};

}  // namespace brixview::ui
