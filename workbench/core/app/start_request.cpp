// What the workbench does at start.
#include "workbench/core/app/start_request.h"

#include <algorithm>

namespace brixview::core {

StartRequest ParseStartRequest(const QStringList& arguments,
                               const std::function<bool(const QString&)>& isFile) {
  // value(0) gives an empty string when there are no arguments, so that case reaches
  // ParseCommandLine.
  if (arguments.value(0) == u"--help") return {{}, {}, ProgramInfo::Help};
  if (arguments.value(0) == u"--version") return {{}, {}, ProgramInfo::Version};
  const CommandLine command = ParseCommandLine(arguments);
  // A command line that ParseCommandLine does not recognise still opens the workbench when isFile
  // accepts every argument; those arguments become the files to open.
  if (command.mode == StartMode::UnknownOption &&
      std::all_of(arguments.begin(), arguments.end(), isFile))
    return {{StartMode::Interactive, {}}, arguments, ProgramInfo::None};
  return {command, {}, ProgramInfo::None};
}

}  // namespace brixview::core
