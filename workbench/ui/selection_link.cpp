// Links a plot's selected points with the selected rows of its table window.
#include "workbench/ui/selection_link.h"

#include "workbench/core/table/table_model.h"
#include "workbench/ui/plot_explorer.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/table_window.h"

namespace brixview::ui {

void LinkSelection(TableWindow* table, PlotWindow* plot) {
  // The link is not stored: it has the plot as its Qt parent, so it is deleted with the plot, or
  // earlier by itself when the table goes.
  new SelectionLink(table, plot);
}

SelectionLink::SelectionLink(TableWindow* table, PlotWindow* plot)
    : QObject(plot), table_(table), plot_(plot) {
  connect(table, &TableWindow::selectionChanged, this, &SelectionLink::tableSelectionChanged);
  connect(&plot->explorer(), &PlotExplorer::selectionChanged, this,
          &SelectionLink::plotSelectionChanged);
  // Model rows are table rows from 1.
  connect(&table->model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            plot_->explorer().links().LinesInserted(first + 1, last - first + 1);
          });
  connect(&table->model(), &QAbstractItemModel::rowsRemoved, this,
          [this](const QModelIndex&, int first, int last) {
            plot_->explorer().links().LinesRemoved(first + 1, last - first + 1);
          });
  connect(table, &QObject::destroyed, this, [this] {
    // The plot stops linking to the table, and the link is then deleted once control returns to
    // the event loop.
    plot_->explorer().unlinkTable();
    deleteLater();
  });
}

void SelectionLink::tableSelectionChanged() {
  // While the plot is pushing its selection into the table, the table's echo of that selection is
  // ignored, so the two sides do not feed back into each other.
  if (!pushing_ && table_) plot_->explorer().selectRows(table_->selectedRows());
}

void SelectionLink::plotSelectionChanged(bool byUser) {
  // Only selections the user made on the plot go to the table. table_ is a QPointer, so it reads
  // null once the table window is gone.
  if (!byUser || !table_) return;
  pushing_ = true;
  table_->selectRows(plot_->explorer().selectedRows());
  pushing_ = false;
}

}  // namespace brixview::ui
