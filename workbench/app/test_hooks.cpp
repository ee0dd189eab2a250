// The test hooks of the brixview program.
#include "workbench/app/test_hooks.h"

#include <QAction>
#include <QTextStream>

#include "workbench/core/app/commands.h"
#include "workbench/core/errors.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_window.h"

namespace brixview::app {

using core::ActionId;
using ui::MainWindow;

namespace {

// Run, then what Export Output does with the prefix typed into its dialog, then Produce Text
// Output.
void RunAndExport(MainWindow& window, const QString& prefix) {
  window.action(ActionId::Run)->trigger();
  ui::PlotWindow* plot = window.activePlot();
  if (!plot) return;
  try {
    plot->exportOutput(prefix, false);
  } catch (const core::EBrixError& error) {
    QTextStream(stderr) << error.message() << Qt::endl;
  }
  window.action(ActionId::ViewTextOutput)->trigger();
}

// The child windows' captions on standard output, then the main window closed as a user
// closes it.
void ListAndClose(MainWindow& window) {
  QTextStream out(stdout);
  for (ui::ChildWindow* child : window.children()) out << child->windowTitle() << '\n';
  out.flush();
  window.close();
}

}  // namespace

void ConnectTestHooks(MainWindow& window) {
  const QString prefix = qEnvironmentVariable("BRIXVIEW_RUN_AFTER_START");
  const bool exit = qEnvironmentVariableIsSet("BRIXVIEW_EXIT_AFTER_START");
  if (prefix.isEmpty() && !exit) return;
  QObject::connect(&window, &MainWindow::startUpFinished, &window, [&window, prefix, exit] {
    if (!prefix.isEmpty()) RunAndExport(window, prefix);
    if (exit) ListAndClose(window);
  });
}

}  // namespace brixview::app
