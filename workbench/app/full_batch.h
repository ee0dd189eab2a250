// The full batch mode, "brixview -fullbatch DIR": for every table the fast batch's files and
// also the plot as a bitmap and the text report, drawn without any display.
#pragma once

#include <QString>
#include <QTextStream>
#include <optional>

#include "workbench/core/batch.h"

namespace brixview::app {

// A batch over the directory with the settings and work directory of the user: the tables'
// messages to err, a summary line to out; the exit status is 0 only when every table
// succeeded. The fast batch is this without extraExport.
int RunBatchProgram(const QString& directory, QTextStream& out, QTextStream& err,
                    const core::ExtraExport& extraExport = {});

// Runs the full batch when the command line asks for it and returns the program's exit
// status; nothing when the command line asks for something else. Call it before any
// application object exists: it makes its own, on the offscreen platform unless
// QT_QPA_PLATFORM names another, so that it runs without any display.
std::optional<int> RunFullBatchIfAsked(int argc, char* argv[]);

}  // namespace brixview::app
