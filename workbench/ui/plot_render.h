// A plot drawn onto the devices it goes to: an image, the bytes of a BMP, PNG, SVG or PDF file,
// and the printer.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <functional>

#include "workbench/core/plot/plot_export.h"
#include "workbench/ui/plot_paint.h"

class QPainter;
class QPrinter;

namespace brixview::ui {

// A drawing into the rectangle (0, 0, size) of the painter's coordinates: a plot, or another
// chart that is saved, printed and copied like one.
using Drawing = std::function<void(QPainter&, QSizeF)>;

QImage RenderImage(const Drawing& drawing, QSize size);
QByteArray DrawingFileBytes(const Drawing& drawing, QSize size, core::PlotFileFormat format);
// Raises EBrixError when the printer cannot be used.
void PrintDrawing(QPrinter& printer, const Drawing& drawing);

// The plot as an opaque image of the given size on white.
QImage RenderPlotImage(const core::PlotScene& scene, const PlotStyle& style, QSize size);

// The plot as the whole content of a file of the format: a bitmap of the given size, or a
// drawing of that size in pixels of 1/96 inch.
QByteArray PlotFileBytes(const core::PlotScene& scene, const PlotStyle& style, QSize size,
                         core::PlotFileFormat format);

// Prints the plot in landscape orientation, a page per copy asked for (unless the printer makes
// the copies), filling the page's printable area at the screen's scale; the printer's
// orientation is restored afterwards. Raises EBrixError when the printer cannot be used.
void PrintPlot(QPrinter& printer, const core::PlotScene& scene, const PlotStyle& style);

}  // namespace brixview::ui
