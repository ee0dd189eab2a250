// The Run command's wait behind a progress dialog with Cancel.
#include "workbench/ui/run_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QScopeGuard>

namespace brixview::ui {

namespace {

// How long each look at the pipeline may hold up the windows.
constexpr int kPollMs = 20;

bool running = false;

// The stage in the label; while the engine tells the mapping's share, a bar from 0 to 100,
// else a busy bar.
void ShowProgress(QProgressDialog& dialog, const QString& table, const core::RunProgress& now) {
  const QString label = core::ProgressLabel(table, now);
  if (dialog.labelText() != label) dialog.setLabelText(label);
  if (now.percent < 0) {
    if (dialog.maximum() != 0) dialog.setRange(0, 0);
    return;
  }
  if (dialog.maximum() != 100) dialog.setRange(0, 100);
  if (dialog.value() != now.percent) dialog.setValue(now.percent);
}

}  // namespace

bool RunInProgress() {
  return running;
}

std::optional<core::Plot> RunWithProgress(QWidget* parent, core::Workbench& workbench,
                                          const core::TTableForm& table,
                                          core::PipelineLauncher& launcher,
                                          const core::Clock& clock) {
  // The windows stay alive during a run, so its command can come again.
  if (running) return std::nullopt;
  running = true;
  const auto finished = qScopeGuard([] { running = false; });
  const QString tableName = table.FileName();
  const std::unique_ptr<core::RunSession> session = workbench.StartRun(table, launcher, clock);
  QProgressDialog progress(core::ProgressLabel(tableName, {}),
                           QStringLiteral("Cancel"), 0, 0, parent);
  progress.setWindowModality(Qt::WindowModal);
  // The mapping's 100% is not the end of the run: the arrows follow.
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  progress.setMinimumDuration(kProgressDelayMs);
  // Counts the delay from now: without a first value the dialog would wait for its default
  // four seconds.
  progress.setValue(0);
  while (!session->Poll(kPollMs)) {
    ShowProgress(progress, tableName, session->Progress());
    QCoreApplication::processEvents();
    if (progress.wasCanceled()) {
      session->Cancel();
      return std::nullopt;
    }
  }
  return workbench.FinishRun(*session, tableName);
}

}  // namespace brixview::ui
