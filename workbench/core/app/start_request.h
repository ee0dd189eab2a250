// What the workbench does at start: a batch mode, or the windows with the table files named
// on the command line.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "workbench/core/plot/plot_export.h"
#include "workbench/core/run/batch.h"

namespace brixview::core {

struct StartRequest {
  CommandLine command;
  QStringList files;  // tables to open in the interactive workbench
  QList<PlotFileFormat> pictures = {PlotFileFormat::Bmp};  // what the full batch draws
  QString argumentError;  // a batch's argument that is not understood; empty when all are
};

// How the batch modes are called, for standard error after an argument they do not know.
extern const char* const kBatchUsage;

// The mode and directory as ParseCommandLine reads them; a batch then takes "-image FORMATS"
// (the full batch only: a comma-separated list of bmp, png, svg and pdf) and nothing else.
// Otherwise arguments that all name existing files open those files, and anything else is an
// unknown option.
StartRequest ParseStartRequest(const QStringList& arguments,
                               const std::function<bool(const QString&)>& isFile);

}  // namespace brixview::core
