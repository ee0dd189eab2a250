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

QByteArray ImageFileBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QByteArray SvgBytes(const core::PlotScene& scene, const PlotStyle& style, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(), size));
  svg.setResolution(kDrawingDotsPerInch);
  svg.setTitle(QStringLiteral("Plot"));
  QPainter painter(&svg);
  PaintPlot(painter, scene, style, size);
  painter.end();
  return bytes;
}

QByteArray PdfBytes(const core::PlotScene& scene, const PlotStyle& style, QSize size) {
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
  PaintPlot(painter, scene, style, size);
  painter.end();
  return bytes;
}

}  // namespace

QImage RenderPlotImage(const core::PlotScene& scene, const PlotStyle& style, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPlot(painter, scene, style, size);
  return image;
}

QByteArray PlotFileBytes(const core::PlotScene& scene, const PlotStyle& style, QSize size,
                         core::PlotFileFormat format) {
  switch (format) {
    case core::PlotFileFormat::Bmp:
      return ImageFileBytes(RenderPlotImage(scene, style, size), "BMP");
    case core::PlotFileFormat::Png:
      return ImageFileBytes(RenderPlotImage(scene, style, size), "PNG");
    case core::PlotFileFormat::Svg:
      return SvgBytes(scene, style, size);
    case core::PlotFileFormat::Pdf:
      return PdfBytes(scene, style, size);
  }
  return {};
}

void PrintPlot(QPrinter& printer, const core::PlotScene& scene, const PlotStyle& style) {
  const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  const bool started = painter.begin(&printer);
  if (started) {
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double scale = printer.resolution() / kDrawingDotsPerInch;
    painter.scale(scale, scale);
    // A printer that cannot print copies by itself gets one page per copy.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    for (int copy = 0; copy < copies; ++copy) {
      if (copy > 0) printer.newPage();
      PaintPlot(painter, scene, style, page.size() / scale);
    }
    painter.end();
  }
  printer.setPageOrientation(orientation);
  if (!started) throw core::EBrixError(QStringLiteral("The printer cannot be used."));
}

}  // namespace brixview::ui
