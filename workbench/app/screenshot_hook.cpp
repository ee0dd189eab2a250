// The screenshot hook of the brixview program.
#include "workbench/app/screenshot_hook.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextStream>
#include <QTimer>

#include "workbench/ui/main_window.h"

namespace brixview::app {

using ui::MainWindow;

namespace {

// Time for a window to lay itself out and for a dialog to open before the picture.
constexpr int kSettleMs = 400;
// A fixed size gives the main window's pictures the same dimensions on every run.
constexpr QSize kMainWindowSize(780, 540);

// Takes one step on each call of next(); each call schedules the following one, so the steps run
// strictly in order until the list is empty or a step fails.
class ScreenshotSession {
 public:
  ScreenshotSession(MainWindow& window, QStringList steps, QDir folder)
      : window_(window), steps_(std::move(steps)), folder_(std::move(folder)) {}

  void next() {
    if (failed_) return;
    // With no steps left, closing the main window is what ends the screenshot run.
    if (steps_.isEmpty()) {
      window_.close();
      return;
    }
    const QString step = steps_.takeFirst();
    // fail() prints the step and exits with status 2; returning here means no further step is
    // scheduled.
    if (!perform(step)) return fail(step);
    // Twice kSettleMs, because a COMMAND=FILE step grabs its dialog only kSettleMs after the
    // trigger, so the next step starts after that grab.
    QTimer::singleShot(2 * kSettleMs, &window_, [this] { next(); });
  }

 private:
  bool perform(const QString& step) {
    if (step == u"Maximize") {
      QMdiSubWindow* child = window_.mdiArea()->activeSubWindow();
      if (child) child->showMaximized();
      return child != nullptr;
    }
    // A name with '=' is a command with a picture, even if it ends in ".png"; only a bare FILE.png
    // is a picture of the main window.
    if (step.endsWith(u".png") && !step.contains(u'='))
      return window_.grab().save(folder_.filePath(step));
    // section(u'=', 1) gives everything after the first '=', and an empty string when there is
    // none, so a bare COMMAND takes no picture.
    const QString command = step.section(u'=', 0, 0);
    const QString file = step.section(u'=', 1);
    auto* action = window_.findChild<QAction*>(command);
    if (!action || !action->isEnabled()) return false;
    // The grab is scheduled before trigger(), because trigger() may not return until a modal
    // dialog closes; the timer still fires inside that dialog's own event loop.
    if (!file.isEmpty()) grabWindowOpenedLater(file);
    action->trigger();
    return true;
  }

  // The dialog that the command shows (its own event loop runs meanwhile) or the window it
  // opened beside the main window.
  void grabWindowOpenedLater(const QString& file) {
    // The windows visible before the command, so that a new non-modal window can be found as the
    // one not in this list.
    const QWidgetList before = VisibleWindows();
    QTimer::singleShot(kSettleMs, &window_, [this, before, file] {
      // A modal dialog is taken first; otherwise the first visible top-level window that was not
      // there before.
      QWidget* opened = QApplication::activeModalWidget();
      for (QWidget* w : VisibleWindows())
        if (!opened && !before.contains(w)) opened = w;
      if (!opened || !opened->grab().save(folder_.filePath(file))) return fail(file);
      opened->close();
    });
  }

  static QWidgetList VisibleWindows() {
    QWidgetList windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) windows.append(w);
    return windows;
  }

  void fail(const QString& step) {
    failed_ = true;
    QTextStream(stderr) << "brixview: the screenshot step " << step << " cannot be done"
                        << Qt::endl;
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    QCoreApplication::exit(2);
  }

  MainWindow& window_;
  QStringList steps_;
  QDir folder_;
  bool failed_ = false;
};

}  // namespace

void ConnectScreenshotHook(MainWindow& window) {
  // Steps are separated by blanks, and runs of blanks give no empty steps; an unset variable gives
  // no steps and no hook.
  const QStringList steps = qEnvironmentVariable("BRIXVIEW_SHOTS").split(u' ', Qt::SkipEmptyParts);
  if (steps.isEmpty()) return;
  auto* session =
      new ScreenshotSession(window, steps, QDir(qEnvironmentVariable("BRIXVIEW_SHOT_DIR")));
  window.resize(kMainWindowSize);
  QObject::connect(&window, &QObject::destroyed, [session] { delete session; });
  QObject::connect(&window, &MainWindow::startUpFinished, &window,
                   [session] { QTimer::singleShot(kSettleMs, [session] { session->next(); }); });
}

}  // namespace brixview::app
