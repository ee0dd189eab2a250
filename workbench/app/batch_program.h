// The batch modes of brixview: "-fastbatch DIR" writes the machine-readable files of every
// table, "-fullbatch DIR" also the plot (as a bitmap, or in the formats of "-image") and the
// text report, drawn without any display.
#pragma once

#include <QList>
#include <QString>
#include <QTextStream>

#include "workbench/core/plot/plot_export.h"
#include "workbench/core/run/batch.h"

namespace brixview::app {

// A batch over the directory with the settings and work directory of the user: the tables'
// messages to err, a summary line to out; the exit status is 0 only when every table
// succeeded. The fast batch is this without extraExport.
int RunBatchProgram(const QString& directory, QTextStream& out, QTextStream& err,
                    const core::ExtraExport& extraExport = {});

// The organisation and application names under which the settings are kept.
void SetApplicationNames();

// The full batch over an existing directory, each plot drawn in the formats in turn; returns
// the program's exit status. Call it before any application object exists: it makes its own,
// on the offscreen platform unless QT_QPA_PLATFORM names another, so that it runs without any
// display.
int RunFullBatch(int argc, char* argv[], const QString& directory,
                 const QList<core::PlotFileFormat>& pictures);

}  // namespace brixview::app
