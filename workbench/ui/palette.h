// An explicit light or dark palette, for desktops whose own palette Qt does not pick up.
#pragma once

class QApplication;
class QString;

namespace brixview::ui {

// "dark" or "light" (the value of $BRIXVIEW_PALETTE): the Fusion style with that palette.
// Anything else keeps the desktop's style and palette.
void ApplyPaletteChoice(QApplication& app, const QString& choice);

}  // namespace brixview::ui
