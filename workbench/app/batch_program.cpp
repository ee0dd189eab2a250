// The batch modes: the fast batch, and the full batch with each plot's bitmap and text report.
#include "workbench/app/batch_program.h"

#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "workbench/core/errors.h"
#include "workbench/core/options.h"
#include "workbench/core/plot/plot_export.h"
#include "workbench/core/plot/plot_layout.h"
#include "workbench/core/run/pipeline_process.h"
#include "workbench/core/run/run_driver.h"
#include "workbench/core/run/workbench.h"
#include "workbench/core/settings_store.h"
#include "workbench/ui/plot_render.h"

namespace brixview::app {

using namespace brixview::core;

namespace {

// The plot at a new plot window's size in each format, and the ".txt", written before the
// fast batch's files.
ExtraExport PlotFiles(const PlotOptions& options, const QList<PlotFileFormat>& pictures) {
  return [options, pictures](const Plot& plot, const QString& prefix) {
    const PlotScene scene = SceneOfRun(plot.result, options);
    ExportPresentation(
        prefix, pictures,
        [&scene](PlotFileFormat format) {
          return ui::PlotFileBytes(scene, ui::DefaultPlotStyle(), kNewPlotSize, format);
        },
        RunTextReport(plot.result));
  };
}

// Qt's platform start-up warns about the environment (an unset XDG_RUNTIME_DIR is usual for
// jobs run as root or from cron); such warnings concern no table, and the batch's standard
// error is for the tables' messages. Critical and fatal messages still go out.
QtMessageHandler startUpHandler = nullptr;

void QuietStartUpWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && startUpHandler)
    startUpHandler(type, context, message);
}

}  // namespace

int RunBatchProgram(const QString& directory, QTextStream& out, QTextStream& err,
                    const ExtraExport& extraExport) {
  const UserSettings settings;
  Workbench workbench;
  workbench.SetTimeLimitMs(PipelineTimeLimitSeconds(settings) * 1000);
  workbench.SetSearchHarder(SearchHarder(settings));
  try {
    workbench.InitWorkDir(QCoreApplication::applicationDirPath());
  } catch (const EBrixError& error) {
    err << error.message() << Qt::endl;
    return 1;
  }
  QProcessLauncher launcher;
  // A progress line per table for someone watching at a terminal, not for a log.
  QTextStream* progress = isatty(STDERR_FILENO) ? &err : nullptr;
  const BatchOutcome outcome =
      RunBatch(directory, workbench, launcher, err, extraExport, progress);
  out << "Analysed " << outcome.tables - outcome.failed << " of " << outcome.tables << " tables in "
      << QDir::toNativeSeparators(directory) << "." << Qt::endl;
  return outcome.failed == 0 ? 0 : 1;
}

void SetApplicationNames() {
  QCoreApplication::setOrganizationName(QStringLiteral("Kestrane"));
  QCoreApplication::setApplicationName(QStringLiteral("Brixel"));
}

int RunFullBatch(int argc, char* argv[], const QString& directory,
                 const QList<PlotFileFormat>& pictures) {
  // A batch shows no window: it needs no display, and a display that is named but cannot be
  // reached must not stop it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  startUpHandler = qInstallMessageHandler(QuietStartUpWarnings);
  QGuiApplication app(argc, argv);
  qInstallMessageHandler(startUpHandler);
  SetApplicationNames();
  QTextStream out(stdout);
  QTextStream err(stderr);
  return RunBatchProgram(directory, out, err, PlotFiles(LoadPlotOptions(UserSettings()), pictures));
}

}  // namespace brixview::app
