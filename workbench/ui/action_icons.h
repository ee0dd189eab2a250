// The icon of each command: the desktop theme's standard icon where one fits, else a glyph
// of our own.
#pragma once

#include <QIcon>

#include "workbench/core/commands.h"

namespace brixview::ui {

QIcon ActionIcon(core::ActionId id);

}  // namespace brixview::ui
