// A plot drawn onto images, files and the printer.
#include "workbench/ui/plot_render.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include "workbench/core/errors.h"

namespace brixview::ui {

namespace {

// Drawings are laid out in pixels of 1/96 inch, a screen's pixel at normal scale.
constexpr double kDrawingDotsPerInch = 96;

// Encodes the image into an in-memory buffer in the named Qt image format, so the whole file's
// content comes back as bytes and nothing is written to disk here. The buffer has to be open for
// writing before save is called.
QByteArray ImageFileBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Setting both the size and the view box to the same size makes one SVG unit one drawing pixel,
// and the resolution of 96 gives that pixel the size of 1/96 inch. The painter is ended before
// returning so that the generator finishes the document into the bytes.
QByteArray SvgBytes(const Drawing& drawing, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(), size));
  svg.setResolution(kDrawingDotsPerInch);
  svg.setTitle(QStringLiteral("Plot"));
  QPainter painter(&svg);
  drawing(painter, size);
  painter.end();
  return bytes;
}

// The page is the drawing's size in points (72 per inch) at 96 pixels per inch: 960 by 720 pixels
// gives 720 by 540 points, a page of 10 by 7.5 inches. ExactMatch keeps that custom size, no
// margins put the drawing at the page's corner, and a resolution of 96 makes the painter's
// coordinates match the drawing's pixels.
QByteArray PdfBytes(const Drawing& drawing, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kDrawingDotsPerInch);
  pdf.setPageSize(QPageSize(QSizeF(size) * 72 / kDrawingDotsPerInch, QPageSize::Point, QString(),
                            QPageSize::ExactMatch));
  pdf.setPageMargins({});
  pdf.setTitle(QStringLiteral("Plot"));
  QPainter painter(&pdf);
  drawing(painter, size);
  painter.end();
  return bytes;
}

// The lambda holds the scene and the style by reference, so both must outlive the returned
// Drawing.
Drawing PlotDrawing(const core::PlotScene& scene, const PlotStyle& style) {
  return [&scene, &style](QPainter& painter, QSizeF size) {
    PaintPlot(painter, scene, style, size);
  };
}

}  // namespace

QImage RenderImage(const Drawing& drawing, QSize size) {
  // The image is filled with white before any painting, so a drawing that paints no ground of its
  // own still lands on white.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  drawing(painter, size);
  return image;
}

// BMP and PNG are rasterized at the size; SVG and PDF keep the painter's vector commands. A value
// outside the four formats yields empty bytes.
QByteArray DrawingFileBytes(const Drawing& drawing, QSize size, core::PlotFileFormat format) {
  switch (format) {
    case core::PlotFileFormat::Bmp:
      return ImageFileBytes(RenderImage(drawing, size), "BMP");
    case core::PlotFileFormat::Png:
      return ImageFileBytes(RenderImage(drawing, size), "PNG");
    case core::PlotFileFormat::Svg:
      return SvgBytes(drawing, size);
    case core::PlotFileFormat::Pdf:
      return PdfBytes(drawing, size);
  }
  return {};
}

QImage RenderPlotImage(const core::PlotScene& scene, const PlotStyle& style, QSize size) {
  return RenderImage(PlotDrawing(scene, style), size);
}

QByteArray PlotFileBytes(const core::PlotScene& scene, const PlotStyle& style, QSize size,
                         core::PlotFileFormat format) {
  return DrawingFileBytes(PlotDrawing(scene, style), size, format);
}

void PrintPlot(QPrinter& printer, const core::PlotScene& scene, const PlotStyle& style) {
  PrintDrawing(printer, PlotDrawing(scene, style));
}

void PrintDrawing(QPrinter& printer, const Drawing& drawing) {
  // The printer's orientation is saved here and restored after printing, including when begin
  // fails and before the error is raised.
  const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
  // Landscape is set before the painter begins, because the page is laid out when printing starts.
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  const bool started = painter.begin(&printer);
  if (started) {
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // Scales the drawing's 1/96-inch pixels up to device pixels. At 600 dpi the scale is 6.25, so
    // a printable area 6600 device pixels wide is drawn as 1056 drawing pixels.
    const double scale = printer.resolution() / kDrawingDotsPerInch;
    painter.scale(scale, scale);
    // A printer that cannot print copies by itself gets one page per copy.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    for (int copy = 0; copy < copies; ++copy) {
      // Each copy after the first starts on a new page.
      if (copy > 0) printer.newPage();
      drawing(painter, page.size() / scale);
    }
    painter.end();
  }
  printer.setPageOrientation(orientation);
  if (!started) throw core::EBrixError(QStringLiteral("The printer cannot be used."));
}

}  // namespace brixview::ui
