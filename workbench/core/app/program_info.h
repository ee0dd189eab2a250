// What brixview says about itself on the command line (--help, --version) and in its About box.
#pragma once

#include <QString>

namespace brixview::core {

// "brixview X.Y.Z", the version of the build.
QString VersionLine();

// The About box's version line: "Version X.Y".
QString AboutVersionText();

// The usage: the modes, the options, the environment and the settings that matter.
QString UsageText();

}  // namespace brixview::core
