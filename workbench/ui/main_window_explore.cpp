// The main window's commands for exploring the active plot: Find and Show Legend.
#include <QAction>
#include <QStatusBar>

#include "workbench/core/plot/plot_selection.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_explorer.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/prompter.h"

namespace brixview::ui {

using core::ActionId;

void MainWindow::findOnPlot() {
  PlotWindow* plot = activePlot();
  if (!plot) return;
  const QString text = prompter_.inputValue(QStringLiteral("Find"),
                                            QStringLiteral("Find observations whose name contains:"),
                                            QString());
  if (text.isEmpty()) return;
  if (!plot->explorer().find(text)) statusBar()->showMessage(core::NoMatchMessage(text));
}

void MainWindow::toggleLegend() {
  // The action has already flipped its check mark.
  if (PlotWindow* plot = activePlot())
    plot->setLegendShown(action(ActionId::ViewShowLegend)->isChecked());
  updateMenuItems();
}

void MainWindow::connectExploreCommands() {
  onTriggered(ActionId::EditFind, [this] { findOnPlot(); });
  onTriggered(ActionId::ViewShowLegend, [this] { toggleLegend(); });
}

}  // namespace brixview::ui
