// Draws a plot scene with QPainter: the one drawing of a plot for the screen, bitmaps, SVG,
// PDF, the printer and the clipboard.
#pragma once

#include <QFont>
#include <QSize>

#include "workbench/core/plot/plot_layout.h"

class QPainter;

namespace brixview::core {
class PlotScene;
}

namespace brixview::ui {

// The fonts of a plot.
struct PlotStyle {
  QFont labelFont;  // observation and arrow labels
  QFont titleFont;
  QFont footerFont;
};

// The fonts of a new plot: the application's family at fixed pixel sizes.
PlotStyle DefaultPlotStyle();

// The style with every font sized in pixels of the screen's resolution, so that a drawing
// looks alike on every device whatever the device's resolution (the painter's transform then
// scales it).
PlotStyle InPixels(const PlotStyle& style);

// The layout of the scene in a view of the given size, with texts measured in the fonts of a
// style in pixels.
core::PlotLayout LayoutFor(const core::PlotScene& scene, const PlotStyle& pixelStyle, QSizeF size);

// Draws the scene into the rectangle (0, 0, size) of the painter's coordinates: white ground,
// no axes, the points as circles of their colours (smaller and see-through on crowded maps),
// thin grey leaders to labels that stand further out, over them red arrows from their tips to
// the centre of gravity with a 1 pixel wide, 5 pixels long head there, the points' labels,
// the arrows' labels on yellow, the title and the footer.
void PaintPlot(QPainter& painter, const core::PlotScene& scene, const PlotStyle& style,
               QSizeF size);

// The same with a layout made by LayoutFor with the style in pixels.
void PaintLayout(QPainter& painter, const core::PlotLayout& layout, const core::PlotScene& scene,
                 const PlotStyle& pixelStyle);

}  // namespace brixview::ui
