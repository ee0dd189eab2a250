// The main window's commands that make plots and their outputs: Run on a table, Produce Text
// Output and Export Output on a plot.
#include <QAction>

#include "workbench/core/run/run_driver.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/prompter.h"
#include "workbench/ui/run_progress.h"
#include "workbench/ui/selection_link.h"
#include "workbench/ui/table_window.h"
#include "workbench/ui/text_window.h"

namespace brixview::ui {

void MainWindow::setPipeline(core::PipelineLauncher& launcher, const core::Clock& clock) {
  launcher_ = &launcher;
  clock_ = &clock;
}

// Failures raise to runGuarded: the extent message, or the run's message with the pipeline's
// diagnostic. Nothing comes back from a cancelled run or from a second Run during one.
void MainWindow::runAnalysis() {
  TableWindow* window = activeTable();
  if (!window || window->kind() != core::ChildKind::Table) return;
  std::optional<core::Plot> plot =
      RunWithProgress(this, workbench_, window->table(), *launcher_, *clock_);
  if (!plot) return;
  auto* plotWindow = new PlotWindow(std::move(*plot), options_, prompter_);
  addChild(plotWindow);
  LinkSelection(window, plotWindow);
}

void MainWindow::produceTextOutput() {
  if (PlotWindow* plot = activePlot())
    addChild(TextWindow::forPlot(*plot, workbench_.PlotCount(), prompter_));
}

void MainWindow::exportOutput() {
  const PlotWindow* plot = activePlot();
  if (!plot) return;
  const std::optional<ExportChoice> choice =
      prompter_.chooseExport({plot->exportPrefix(), exportOnlyMachineReadable_});
  if (!choice) return;
  exportOnlyMachineReadable_ = choice->onlyMachineReadable;
  plot->exportOutput(choice->prefix, choice->onlyMachineReadable);
}

}  // namespace brixview::ui
