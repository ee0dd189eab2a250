// The font of printed text: the screen's font two points larger.
#include "workbench/ui/print_font.h"

namespace brixview::ui {

QFont TwoPointsLarger(QFont font) {
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() + 2);
  else
    font.setPixelSize(font.pixelSize() + 3);  // two points at 96 dots per inch
  return font;
}

}  // namespace brixview::ui
