// brixview: the workbench program. With -fastbatch it analyses a directory of tables without
// any window; otherwise it opens the workbench's main window, with the table files named on
// the command line.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>

#include "workbench/core/batch.h"
#include "workbench/core/errors.h"
#include "workbench/core/pipeline_process.h"
#include "workbench/core/run_driver.h"
#include "workbench/core/settings_store.h"
#include "workbench/core/start_request.h"
#include "workbench/core/window_texts.h"
#include "workbench/core/workbench.h"
#include "workbench/ui/action_icons.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/dialog_prompter.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/palette.h"

using namespace brixview::core;
using brixview::ui::MainWindow;

namespace {

void SetApplicationNames() {
  QCoreApplication::setOrganizationName(QStringLiteral("Kestrane"));
  QCoreApplication::setApplicationName(QStringLiteral("Brixel"));
}

int NotBuiltYet(QTextStream& err, const char* what) {
  err << what << Qt::endl;
  return 1;
}

int FastBatch(const QString& directory, QTextStream& out, QTextStream& err) {
  Workbench workbench;
  workbench.SetTimeLimitMs(PipelineTimeLimitSeconds(UserSettings()) * 1000);
  try {
    workbench.InitWorkDir(QCoreApplication::applicationDirPath());
  } catch (const EBrixError& error) {
    err << error.message() << Qt::endl;
    return 1;
  }
  QProcessLauncher launcher;
  const BatchOutcome outcome = RunBatch(directory, workbench, launcher, err);
  out << "Analysed " << outcome.tables - outcome.failed << " of " << outcome.tables << " tables in "
      << QDir::toNativeSeparators(directory) << "." << Qt::endl;
  return outcome.failed == 0 ? 0 : 1;
}

// The batch modes need no display, so they run without a GUI application.
int Batch(int argc, char* argv[], const CommandLine& command) {
  QCoreApplication app(argc, argv);
  SetApplicationNames();
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (!IsBatchDirectory(command.directory)) {
    err << kNoBatchDirectoryMessage << Qt::endl;
    return 1;
  }
  if (command.mode == StartMode::FastBatch) return FastBatch(command.directory, out, err);
  return NotBuiltYet(err, "The full batch mode needs the plot window, which is not built yet.");
}

bool HasDisplay() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Test hook: with $BRIXVIEW_EXIT_AFTER_START set, the program lists its child windows' captions
// on standard output once it has started, then closes its main window as a user would.
void ExitAfterStart(MainWindow& window) {
  QObject::connect(&window, &MainWindow::startUpFinished, &window, [&window] {
    QTextStream out(stdout);
    for (brixview::ui::ChildWindow* child : window.children()) out << child->windowTitle() << '\n';
    out.flush();
    window.close();
  });
}

int Interactive(int argc, char* argv[], const StartRequest& request) {
  if (!HasDisplay()) {
    QTextStream(stderr) << "brixview: the workbench needs a graphical display; "
                           "brixview -fastbatch <directory> analyses tables without one."
                        << Qt::endl;
    return 1;
  }
  QApplication app(argc, argv);
  SetApplicationNames();
  QGuiApplication::setApplicationDisplayName(kProductTitle);
  QGuiApplication::setWindowIcon(brixview::ui::AppIcon());
  brixview::ui::ApplyPaletteChoice(app, qEnvironmentVariable("BRIXVIEW_PALETTE"));
  if (request.command.mode == StartMode::UnknownOption)
    QMessageBox::information(nullptr, kProductTitle, QString::fromLatin1(kUnknownOptionMessage));

  UserSettings settings;
  brixview::ui::DialogPrompter prompter;
  MainWindow window(prompter, settings, QCoreApplication::applicationDirPath());
  prompter.setParent(&window);
  window.setStartFiles(request.files);
  if (qEnvironmentVariableIsSet("BRIXVIEW_EXIT_AFTER_START")) ExitAfterStart(window);
  window.show();
  return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  StartRequest request =
      ParseStartRequest(arguments, [](const QString& arg) { return QFileInfo(arg).isFile(); });
  const StartMode mode = request.command.mode;
  if (mode == StartMode::FastBatch || mode == StartMode::FullBatch)
    return Batch(argc, argv, request.command);
  for (QString& file : request.files) file = QFileInfo(file).absoluteFilePath();
  return Interactive(argc, argv, request);
}
