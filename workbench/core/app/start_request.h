// What the workbench does at start: a batch mode, or the windows with the table files named
// on the command line.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "workbench/core/run/batch.h"

namespace brixview::core {

// A request to print something about the program and exit, without any window.
enum class ProgramInfo { None, Help, Version };

struct StartRequest {
  CommandLine command;
  QStringList files;  // tables to open in the interactive workbench
  ProgramInfo info = ProgramInfo::None;
};

// --help or --version as the first argument asks for that text; then batch options as
// ParseCommandLine reads them; otherwise arguments that all name existing files open those
// files, and anything else is an unknown option.
StartRequest ParseStartRequest(const QStringList& arguments,
                               const std::function<bool(const QString&)>& isFile);

}  // namespace brixview::core
