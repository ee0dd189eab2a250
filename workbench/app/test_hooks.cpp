// The test hooks of the brixview program.
#include "workbench/app/test_hooks.h"

#include <QAction>
#include <QCoreApplication>
#include <QPixmap>
#include <QTextStream>

#include "workbench/core/app/commands.h"
#include "workbench/core/errors.h"
#include "workbench/core/files/text_files.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_render.h"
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

// The first plot window as it is drawn on the screen and as an SVG drawing, at its opening
// size and maximised.
void GrabPlot(MainWindow& window, const QString& prefix) {
  for (ui::ChildWindow* child : window.children()) {
    auto* plot = qobject_cast<ui::PlotWindow*>(child);
    if (!plot) continue;
    for (const QString& size : {QStringLiteral("-open"), QStringLiteral("-maximised")}) {
      if (size != u"-open" && plot->parentWidget()) plot->parentWidget()->showMaximized();
      QCoreApplication::processEvents();
      plot->grab().save(prefix + size + QStringLiteral(".png"));
      core::WriteWholeFile(prefix + size + QStringLiteral(".svg"),
                           ui::PlotFileBytes(plot->scene(), ui::DefaultPlotStyle(),
                                             plot->chartSize(), core::PlotFileFormat::Svg));
    }
    return;
  }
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
  const QString grab = qEnvironmentVariable("BRIXVIEW_GRAB_AFTER_RUN");
  if (prefix.isEmpty() && !exit) return;
  QObject::connect(&window, &MainWindow::startUpFinished, &window, [&window, prefix, exit, grab] {
    if (!prefix.isEmpty()) RunAndExport(window, prefix);
    if (!grab.isEmpty()) GrabPlot(window, grab);
    if (exit) ListAndClose(window);
  });
}

}  // namespace brixview::app
