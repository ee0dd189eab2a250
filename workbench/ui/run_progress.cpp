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
  QProgressDialog progress(QStringLiteral("Analysing %1...").arg(tableName),
                           QStringLiteral("Cancel"), 0, 0, parent);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressDelayMs);
  // Counts the delay from now: without a first value the dialog would wait for its default
  // four seconds.
  progress.setValue(0);
  while (!session->Poll(kPollMs)) {
    QCoreApplication::processEvents();
    if (progress.wasCanceled()) {
      session->Cancel();
      return std::nullopt;
    }
  }
  return workbench.FinishRun(*session, tableName);
}

}  // namespace brixview::ui
