// The icons of the commands (the desktop theme's standard icon where one fits, else a glyph
// of our own), of the program and of its child windows.
#pragma once

#include <QIcon>

#include "workbench/core/app/commands.h"
#include "workbench/core/app/menu_state.h"

namespace brixview::ui {

QIcon ActionIcon(core::ActionId id);
// The program's own icon: observations and variable arrows on a map.
QIcon AppIcon();
// The icon in a child window's title bar.
QIcon ChildIcon(core::ChildKind kind);

}  // namespace brixview::ui
