// Draws the diagram of a map's fit with QPainter, for the screen, files, the printer and the
// clipboard alike.
#pragma once

#include <QSizeF>

class QPainter;

namespace brixview::core {
struct FitDiagram;
}

namespace brixview::ui {

// White ground, the title with K, the frame with its ticks and axis titles, the pairs as small
// points (or their density as shades of blue) and the rank images as a red step line.
void PaintFitDiagram(QPainter& painter, const core::FitDiagram& diagram, QSizeF size);

}  // namespace brixview::ui
