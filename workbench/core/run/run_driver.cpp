// The run of one analysis: input files, the pipeline process, its output, and the messages
// of every failure.
#include "workbench/core/run/run_driver.h"

#include <QFile>

#include "workbench/core/clock.h"
#include "workbench/core/errors.h"
#include "workbench/core/run/colors.h"
#include "workbench/core/run/engine_script.h"
#include "workbench/core/run/pipeline_process.h"
#include "workbench/core/run/work_dir.h"
#include "workbench/core/settings_store.h"
#include "workbench/core/table/table_form.h"

namespace brixview::core {

int PipelineTimeLimitSeconds(const SettingsStore& settings) {
  bool ok = false;
  const int seconds = settings.value(QStringLiteral("PipelineTimeLimit")).toInt(&ok);
  return ok && seconds > 0 ? seconds : 120;
}

void CheckAnalysisExtent(const TTableForm& table) {
  if (table.LastRow() < 3 || table.LastCol() < 3)
    throw EBrixError(QStringLiteral(
        "An analysis must be based on at least three observations and three variables."));
}

namespace {

// The old output must be gone, or a failed pipeline would look like a finished one.
void DeleteOldOutput(const QString& outFile) {
  QFile::remove(outFile);
  if (QFile::exists(outFile))
    throw EBrixError(QStringLiteral("Cannot delete file %1").arg(outFile));
}

QString EndedWithoutOutput(const QString& errorOutput) {
  const QStringList lines = errorOutput.split(u'\n', Qt::SkipEmptyParts);
  QString message = QStringLiteral("the analysis programs ended without writing their results");
  if (!lines.isEmpty()) message += QStringLiteral(" (") + lines.last().trimmed() + u')';
  return message;
}

// A failing stage of the pipeline script ends the output with its diagnostic, from a line
// "brixel.sh: <stage> failed ..." on; empty when the output has none.
QString PipelineDiagnostic(const QString& outFile) {
  QFile file(outFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromLocal8Bit(file.readAll()).remove(u'\r');
  const qsizetype at = text.startsWith(QStringLiteral("brixel.sh:"))
                           ? 0
                           : text.indexOf(QStringLiteral("\nbrixel.sh:"));
  return at < 0 ? QString() : text.mid(at).trimmed();
}

}  // namespace

RunSession::RunSession(const TTableForm& table, const RunSettings& settings,
                       PipelineLauncher& launcher, const Clock& clock)
    : settings_(settings),
      clock_(clock),
      progress_(settings.runDir + QLatin1String(kProgressFileName), clock) {
  CheckAnalysisExtent(table);
  const QString& runDir = settings.runDir;
  const QString base = BasePath(runDir);
  outFile_ = base + QStringLiteral(".out");
  try {
    result_.input = SelectAnalysis(table);
    CheckPreprocessorLimits(result_.input);
    WriteAnalysisInput(table, result_.input, base);
    WriteScript(base, result_.input.n, settings.searchHarder);
    ObservationColoring coloring = ObservationColors(table, result_.input.rows);
    result_.colors = std::move(coloring.codes);
    result_.groups = std::move(coloring.groups);
    result_.values = AnalysedCells(table, result_.input);
    DeleteOldOutput(outFile_);
    // The script's folder argument is where the programs write their intermediate files; the
    // drive argument has no meaning here and is passed empty.
    process_ = launcher.Start(
        QStringLiteral("/bin/sh"),
        {settings.workDir + QStringLiteral("brixel.sh"), base, runDir, QString()}, runDir);
  } catch (const std::exception& error) {
    Fail(error);
  }
  startMs_ = clock_.elapsedMs();
}

RunSession::~RunSession() {
  if (process_) process_->Kill();
}

// The script renames its output into place as its last step, so the file is complete as
// soon as it exists.
bool RunSession::Poll(int waitMs) {
  const bool ended = process_->WaitForFinished(waitMs);
  if (QFile::exists(outFile_)) return true;
  if (ended) {
    const QString errors = process_->ErrorOutput();
    Fail(EBrixError(EndedWithoutOutput(errors)), errors.trimmed());
  }
  if (clock_.elapsedMs() - startMs_ >= settings_.timeLimitMs) {
    process_->Kill();
    Fail(EBrixError(QStringLiteral("the analysis programs did not finish within %1 seconds")
                        .arg(settings_.timeLimitMs / 1000.0)));
  }
  return false;
}

RunResult RunSession::Finish() {
  // The script has published its output; let it end before the next run reuses its files.
  process_->WaitForFinished(settings_.pollMs * 20);
  try {
    result_.output = std::make_unique<TBrixelOutputFile>(outFile_);
    result_.output->ReadOutput();
  } catch (const std::exception& error) {
    Fail(error, PipelineDiagnostic(outFile_));
  }
  // The preprocessor's matrix, which the next run in this folder replaces.
  result_.fit = FitOfRun(*result_.output, settings_.runDir + QStringLiteral("__trel2"));
  process_.reset();
  return std::move(result_);
}

void RunSession::Cancel() {
  process_->Kill();
  process_.reset();
}

void RunSession::Fail(const std::exception& error, const QString& detail) {
  throw ERunFailed(RunFailureMessage(error, result_.input.n), detail);
}

RunResult RunAnalysis(const TTableForm& table, const RunSettings& settings,
                      PipelineLauncher& launcher, const Clock& clock) {
  RunSession session(table, settings, launcher, clock);
  while (!session.Poll(settings.pollMs)) {
  }
  return session.Finish();
}

}  // namespace brixview::core
