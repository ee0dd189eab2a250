// The workbench's session: the work directory, the table and plot counters, and the commands
// that create tables and plots.
#include "workbench/core/run/workbench.h"

#include "workbench/core/clock.h"
#include "workbench/core/run/work_dir.h"

namespace brixview::core {

// Every program is installed before SetWorkDir, so an installation that throws leaves the previous
// work directory and run folder in place.
void Workbench::InitWorkDir(const QString& programDir) {
  const QString dir = core::InitWorkDir();
  for (const QString& program : PipelinePrograms()) InstallProgram(program, programDir, dir);
  SetWorkDir(dir);
}

void Workbench::SetWorkDir(const QString& dir) {
  workDir_ = dir;
  // Resetting the pointer runs the RunFolder destructor, which removes the old folder with its
  // files; the next RunDir creates a new one in the new directory.
  runFolder_.reset();
}

QString Workbench::RunDir() const {
  // RunDir is const yet creates the folder lazily through the mutable member; Path also recreates
  // the folder when it has gone.
  if (!runFolder_) runFolder_ = std::make_unique<RunFolder>(workDir_);
  return runFolder_->Path();
}

std::unique_ptr<TTableForm> Workbench::CreateTableWindow(const QString& name) {
  // The counter rises for named tables too, so unnamed ones skip numbers: a named table followed
  // by an unnamed one gives "NONAME2".
  ++windowCount_;
  auto table = std::make_unique<TTableForm>();
  table->SetFileName(name.isEmpty() ? QStringLiteral("NONAME%1").arg(windowCount_) : name);
  return table;
}

RunSettings Workbench::Settings() const {
  RunSettings settings;
  settings.workDir = workDir_;
  // Building the settings calls RunDir, so it can create the run folder or raise EBrixError before
  // any run starts.
  settings.runDir = RunDir();
  settings.timeLimitMs = timeLimitMs_;
  settings.searchHarder = searchHarder_;
  return settings;
}

std::unique_ptr<RunSession> Workbench::StartRun(const TTableForm& table, PipelineLauncher& launcher,
                                                const Clock& clock) const {
  return std::make_unique<RunSession>(table, Settings(), launcher, clock);
}

Plot Workbench::FinishRun(RunSession& session, const QString& tableName) {
  // When Finish raises, NewPlot never runs, so plotCount_ stays unchanged.
  return NewPlot(session.Finish(), tableName);
}

Plot Workbench::Run(const TTableForm& table, PipelineLauncher& launcher) {
  const SteadyClock clock;
  return NewPlot(RunAnalysis(table, Settings(), launcher, clock), table.FileName());
}

Plot Workbench::NewPlot(RunResult result, const QString& tableName) {
  // The third plot of table "data.csv" gets the caption "Plot 3 - data.csv".
  ++plotCount_;
  return {std::move(result), QStringLiteral("Plot %1 - ").arg(plotCount_) + tableName};
}

}  // namespace brixview::core
