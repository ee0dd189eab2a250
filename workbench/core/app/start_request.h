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

// A request to print something about the program and exit, without any window.
enum class ProgramInfo { None, Help, Version };

struct StartRequest {
  CommandLine command;
  QStringList files;  // tables to open in the interactive workbench
  ProgramInfo info = ProgramInfo::None;
  QList<PlotFileFormat> pictures = {PlotFileFormat::Bmp};  // what the full batch draws
  QString argumentError;  // a batch's argument that is not understood; empty when all are
};

// --help or --version as the first argument asks for that text; then the mode and directory
// as ParseCommandLine reads them, after which a batch takes "-image FORMATS" (the full batch
// only: a comma-separated list of bmp, png, svg and pdf) and nothing else. Otherwise arguments
// that all name existing files open those files, and anything else is an unknown option.
StartRequest ParseStartRequest(const QStringList& arguments,
                               const std::function<bool(const QString&)>& isFile);

}  // namespace brixview::core
