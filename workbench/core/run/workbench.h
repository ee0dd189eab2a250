// The workbench's session: the work directory, the table and plot counters, and the commands
// that create tables and plots.
#pragma once

#include <QString>
#include <memory>

#include "workbench/core/run/run_driver.h"
#include "workbench/core/run/run_folder.h"
#include "workbench/core/table/table_form.h"

namespace brixview::core {

class Clock;
class PipelineLauncher;

struct Plot {
  RunResult result;
  QString caption;  // "Plot " + number + " - " + table name
};

class Workbench {
 public:
  // Sets up the private work directory and installs the pipeline's programs into it, taken
  // from programDir (beside the workbench) or else the current directory.
  void InitWorkDir(const QString& programDir);
  const QString& WorkDir() const { return workDir_; }
  // Uses a work directory that is already set up (with its trailing "/").
  void SetWorkDir(const QString& dir);
  // The process's own folder for the files of its runs, inside the work directory, with its
  // trailing "/": created at the first run, removed with the workbench. Raises EBrixError when
  // it cannot be created.
  QString RunDir() const;

  int WindowCount() const { return windowCount_; }
  int PlotCount() const { return plotCount_; }

  // A new table named name, or "NONAME" + the window count when name is empty.
  std::unique_ptr<TTableForm> CreateTableWindow(const QString& name = {});

  // The Run command on a table, started: the window polls the session and then hands it to
  // FinishRun. Raises as RunSession does.
  std::unique_ptr<RunSession> StartRun(const TTableForm& table, PipelineLauncher& launcher,
                                       const Clock& clock) const;
  // Reads a complete run's output into a plot captioned with the next plot number and the
  // table's name; a failed run raises ERunFailed and counts no plot.
  Plot FinishRun(RunSession& session, const QString& tableName);
  // Start, wait and finish in one call (the batch mode's run).
  Plot Run(const TTableForm& table, PipelineLauncher& launcher);

  // The matrix of correlations between the table's analysed variables, as a new table.
  std::unique_ptr<TTableForm> CorrelationsMatrix(const TTableForm& table);

  // How long a run may wait for the pipeline.
  void SetTimeLimitMs(int ms) { timeLimitMs_ = ms; }
  // Whether runs search harder for the best map (the setting "SearchHarder").
  void SetSearchHarder(bool on) { searchHarder_ = on; }
  bool SearchHarder() const { return searchHarder_; }

 private:
  RunSettings Settings() const;
  Plot NewPlot(RunResult result, const QString& tableName);

  int timeLimitMs_ = 120000;
  bool searchHarder_ = false;
  QString workDir_;
  // Created on demand by the const commands that run; its lifetime is the workbench's.
  mutable std::unique_ptr<RunFolder> runFolder_;
  int windowCount_ = 0;
  int plotCount_ = 0;
};

}  // namespace brixview::core
