// What the workbench does at start.
#include "workbench/core/app/start_request.h"

#include <algorithm>

namespace brixview::core {

StartRequest ParseStartRequest(const QStringList& arguments,
                               const std::function<bool(const QString&)>& isFile) {
  const CommandLine command = ParseCommandLine(arguments);
  if (command.mode == StartMode::UnknownOption &&
      std::all_of(arguments.begin(), arguments.end(), isFile))
    return {{StartMode::Interactive, {}}, arguments};
  return {command, {}};
}

}  // namespace brixview::core
