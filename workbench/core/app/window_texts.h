// Texts of the workbench's windows that more than one window or command shows.
#pragma once

#include <QString>

namespace brixview::core {

inline const QString kProductTitle = QStringLiteral("Visual Brixel");

// The Color Codes information box.
inline const QString kColorCodesText = QStringLiteral(
    "There are 16 available colors:\n"
    "1 - Blue, 2 - Red, 3 - Green, 4 - Yellow, 5 - Maroon, 6 - White,\n"
    "7 - Dark Gray, 8 - Purple, 9 - Navy, 10 - Silver, 11 - Olive,\n"
    "12 - Teal,13 - Fuchsia, 14 - Aqua, 15 - Lime, 16 - Black");

// The status bar while the work directory is set up.
inline const QString kInitializingStatus = QStringLiteral("Initializing...");

}  // namespace brixview::core
