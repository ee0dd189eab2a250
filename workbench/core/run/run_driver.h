// The run of one analysis: input files, the pipeline process, its output, and the messages
// of every failure.
#pragma once

#include <QList>
#include <QString>
#include <exception>
#include <memory>

#include "workbench/core/run/colors.h"
#include "workbench/core/run/map_fit.h"
#include "workbench/core/run/output_file.h"
#include "workbench/core/run/prepare_analysis.h"
#include "workbench/core/run/progress_lines.h"

namespace brixview::core {

class Clock;
class PipelineLauncher;
class PipelineProcess;
class SettingsStore;
class TTableForm;

struct RunSettings {
  QString workDir;           // where the pipeline's programs are installed, with its trailing "/"
  QString runDir;            // the process's own folder for the run's files, with its trailing "/"
  int timeLimitMs = 120000;  // how long the pipeline may take
  int pollMs = 50;           // how long a blocking run waits between looks at the output
  // The engine fits twenty starts to convergence (the setting "SearchHarder").
  bool searchHarder = false;
};

// The time limit of a run in seconds: the setting "PipelineTimeLimit", 120 when it is missing
// or not a positive whole number.
int PipelineTimeLimitSeconds(const SettingsStore& settings);

struct RunResult {
  std::unique_ptr<TBrixelOutputFile> output;
  QList<int> colors;  // one colour code per analysed observation
  ObservationGroups groups;  // the groups of a "Color" column of words
  AnalysisInput input;
  QList<QStringList> values;  // the analysed cells of each observation, as the run read them
  // How well the map fits the run's dissimilarities; null when they could not be read.
  std::shared_ptr<const MapFit> fit;
};

// Raises EBrixError unless the table's extent holds three observations and three variables.
void CheckAnalysisExtent(const TTableForm& table);

// One run, driven by its caller so that a window keeps its event loop going: the constructor
// writes the input files and starts the pipeline, Poll looks whether the output is complete,
// Finish reads it. Every failure inside the run raises ERunFailed with the message to show.
class RunSession {
 public:
  // Raises EBrixError with the extent message before anything is written, ERunFailed when the
  // table is larger than the preprocessor takes (before anything is written), when the input
  // cannot be written or when the pipeline cannot start.
  RunSession(const TTableForm& table, const RunSettings& settings, PipelineLauncher& launcher,
             const Clock& clock);
  ~RunSession();
  RunSession(const RunSession&) = delete;
  RunSession& operator=(const RunSession&) = delete;

  // Waits at most waitMs for the pipeline; true once its output is complete. Raises ERunFailed
  // when the pipeline ended without output or ran past the time limit (it is then ended).
  bool Poll(int waitMs = 0);
  // What the run's progress lines say so far.
  RunProgress Progress() { return progress_.Look(); }
  // Reads the complete output; raises ERunFailed when it cannot be read.
  RunResult Finish();
  // Ends the pipeline and everything it started; the session is then spent.
  void Cancel();

 private:
  [[noreturn]] void Fail(const std::exception& error, const QString& detail = {});

  RunSettings settings_;
  const Clock& clock_;
  qint64 startMs_ = 0;
  QString outFile_;
  RunResult result_;
  std::unique_ptr<PipelineProcess> process_;
  ProgressWatch progress_;
};

// A whole run that blocks until the output has been read (the batch mode's run).
RunResult RunAnalysis(const TTableForm& table, const RunSettings& settings,
                      PipelineLauncher& launcher, const Clock& clock);

// The message shown for a failure inside a run; n is the number of analysed observations,
// 0 when the failure came before it was known.
QString RunFailureMessage(const std::exception& error, int n);

}  // namespace brixview::core
