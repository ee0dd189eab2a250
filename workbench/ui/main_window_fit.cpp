// The main window's commands on the fit of the active plot: Show Fit and Fit Diagram.
#include <QAction>

#include "workbench/core/plot/fit_diagram.h"
#include "workbench/ui/fit_diagram_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_window.h"

namespace brixview::ui {

using core::ActionId;

void MainWindow::toggleFit() {
  // The action has already flipped its check mark.
  if (PlotWindow* plot = activePlot())
    plot->setFitShown(action(ActionId::ViewShowFit)->isChecked());
}

void MainWindow::openFitDiagram() {
  const PlotWindow* plot = activePlot();
  if (!plot || !plot->fit()) return;
  addChild(new FitDiagramWindow(core::FitDiagramWindowCaption(plot->windowTitle()), *plot->fit(),
                                prompter_));
}

void MainWindow::connectFitCommands() {
  onTriggered(ActionId::ViewShowFit, [this] { toggleFit(); });
  onTriggered(ActionId::ViewFitDiagram, [this] { openFitDiagram(); });
}

}  // namespace brixview::ui
