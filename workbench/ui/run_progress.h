// The Run command's wait: the pipeline runs while the windows stay alive, behind a modal
// progress dialog with Cancel that shows only when the run takes longer than a moment.
#pragma once

#include <optional>

#include "workbench/core/run/workbench.h"

class QWidget;

namespace brixview::core {
class Clock;
class PipelineLauncher;
}  // namespace brixview::core

namespace brixview::ui {

// How long a run goes on before its progress dialog shows.
inline constexpr int kProgressDelayMs = 400;

// Whether a run is waiting for its pipeline.
bool RunInProgress();

// The Run command on the table: the plot of the run, captioned with the next plot number and
// the table's name. Nothing when the user cancelled (the pipeline is then ended and no plot
// counted) or when another run is still in progress. A failure raises as Workbench::StartRun
// and FinishRun do: EBrixError with the extent message, ERunFailed with the message to show.
// The table is read only at the start, so it may change or close while the run goes on.
std::optional<core::Plot> RunWithProgress(QWidget* parent, core::Workbench& workbench,
                                          const core::TTableForm& table,
                                          core::PipelineLauncher& launcher,
                                          const core::Clock& clock);

}  // namespace brixview::ui
