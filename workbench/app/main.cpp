// brixview: the workbench program. With -fastbatch or -fullbatch it analyses a directory of
// tables without any window; otherwise it opens the workbench's main window, with the table
// files named on the command line.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>

#include "workbench/app/batch_program.h"
#include "workbench/app/screenshot_hook.h"
#include "workbench/app/test_hooks.h"
#include "workbench/core/app/program_info.h"
#include "workbench/core/app/start_request.h"
#include "workbench/core/app/window_texts.h"
#include "workbench/core/errors.h"
#include "workbench/core/run/batch.h"
#include "workbench/core/run/pipeline_process.h"
#include "workbench/core/run/run_driver.h"
#include "workbench/core/run/workbench.h"
#include "workbench/core/settings_store.h"
#include "workbench/ui/action_icons.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/dialog_prompter.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/palette.h"

using namespace brixview::core;
using brixview::ui::MainWindow;

namespace {

// --help and --version answer on standard output, with or without a display.
int PrintInfo(ProgramInfo info) {
  // Help prints UsageText() as it is, while the version line gets a line end appended; the exit
  // status is 1 only when the text could not be written out.
  QTextStream out(stdout);
  out << (info == ProgramInfo::Help ? UsageText() : VersionLine() + u'\n');
  // QTextStream buffers its text, so the write happens here; status() checked before the flush
  // would report Ok even when standard output cannot be written.
  out.flush();
  return out.status() == QTextStream::Ok ? 0 : 1;
}

// The batch modes need no display, so they run without a GUI application (the full batch
// draws its plots on the offscreen platform).
int Batch(int argc, char* argv[], const CommandLine& command) {
  // The directory is checked before any application object exists, so a wrong directory ends with
  // status 1 and a message, without Qt starting up.
  if (!IsBatchDirectory(command.directory)) {
    QTextStream(stderr) << kNoBatchDirectoryMessage << Qt::endl;
    return 1;
  }
  // This returns before the QCoreApplication below is made, because RunFullBatch builds its own
  // QGuiApplication and only one application object may exist.
  if (command.mode == StartMode::FullBatch)
    return brixview::app::RunFullBatch(argc, argv, command.directory);
  // The fast batch draws nothing, so a QCoreApplication is enough; the names are set before
  // RunBatchProgram so that it reads the user's settings under them.
  QCoreApplication app(argc, argv);
  brixview::app::SetApplicationNames();
  QTextStream out(stdout);
  QTextStream err(stderr);
  return brixview::app::RunBatchProgram(command.directory, out, err);
}

// An environment variable counts when it is set at all, even to an empty value; QT_QPA_PLATFORM
// counts because it can name the offscreen platform.
bool HasDisplay() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

int Interactive(int argc, char* argv[], const StartRequest& request) {
  // Checked before the QApplication is made, so that without a display the user gets this hint
  // instead of Qt's platform start-up failure.
  if (!HasDisplay()) {
    QTextStream(stderr) << "brixview: the workbench needs a graphical display; "
                           "brixview -fastbatch <directory> analyses tables without one."
                        << Qt::endl;
    return 1;
  }
  QApplication app(argc, argv);
  brixview::app::SetApplicationNames();
  QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrane.brixview"));
  QGuiApplication::setApplicationDisplayName(kProductTitle);
  QGuiApplication::setWindowIcon(brixview::ui::AppIcon());
  brixview::ui::ApplyPaletteChoice(app, qEnvironmentVariable("BRIXVIEW_PALETTE"));
  // An unknown option does not stop the program: the user is told in a box with no parent, and the
  // window still opens.
  if (request.command.mode == StartMode::UnknownOption)
    QMessageBox::information(nullptr, kProductTitle, QString::fromLatin1(kUnknownOptionMessage));

  UserSettings settings;
  brixview::ui::DialogPrompter prompter;
  MainWindow window(prompter, settings, QCoreApplication::applicationDirPath());
  // The prompter must exist before the window, whose constructor takes it, so the window can only
  // become its parent afterwards.
  prompter.setParent(&window);
  window.setStartFiles(request.files);
  // Both hooks connect to startUpFinished, so they are connected before show() and exec() can let
  // start-up finish.
  brixview::app::ConnectTestHooks(window);
  brixview::app::ConnectScreenshotHook(window);
  window.show();
  return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList arguments;
  // argv[0], the program's name, is skipped; the rest are decoded with the local 8-bit encoding.
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  StartRequest request =
      ParseStartRequest(arguments, [](const QString& arg) { return QFileInfo(arg).isFile(); });
  // --help and --version are answered before anything else, with no application object and no
  // display check.
  if (request.info != ProgramInfo::None) return PrintInfo(request.info);
  const StartMode mode = request.command.mode;
  if (mode == StartMode::FastBatch || mode == StartMode::FullBatch)
    return Batch(argc, argv, request.command);
  // Only the interactive start gets here; the files become absolute so that they no longer depend
  // on the current directory.
  for (QString& file : request.files) file = QFileInfo(file).absoluteFilePath();
  return Interactive(argc, argv, request);
}
