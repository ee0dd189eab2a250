// Draws the diagram of a map's fit.
#include "workbench/ui/fit_diagram_paint.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "workbench/core/plot/fit_diagram.h"

namespace brixview::ui {

namespace {

// Base colour of both the scattered points and the density shades; each use sets its own alpha on
// a copy.
const QColor kPairs(31, 80, 160);
constexpr double kPointSize = 2.5;
// Length in pixels of a tick mark, drawn below the frame for x ticks and to the left of it for y
// ticks.
constexpr double kTickLength = 4;

// The application font set to 11 pixels; LayoutFitDiagram is given the height of this font, so the
// layout's text rows match what is drawn.
QFont DiagramFont() {
  QFont font = QGuiApplication::font();
  font.setPixelSize(11);
  return font;
}

// Each cell's shade grows with the logarithm of its count, so that sparse cells still show.
QImage DensityImage(const core::FitDiagram& diagram) {
  // One pixel per cell; DrawPairs stretches the image over the whole frame, so each cell covers an
  // equal share of it.
  QImage image(core::kDensityCells, core::kDensityCells, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // The largest count gets alpha 1. For example, with a largest count of 99 the scale is ln 100 ≈
  // 4.6; a count of 9 gives 0.15 + 0.85 × ln 10 / 4.6 ≈ 0.575, and a count of 1 gives about 0.28.
  const double scale = std::log1p(double(diagram.largestCount));
  for (int row = 0; row < core::kDensityCells; ++row) {
    for (int column = 0; column < core::kDensityCells; ++column) {
      // Counts are stored row by row, kDensityCells to a row.
      const std::uint32_t count = diagram.counts[std::size_t(row) * core::kDensityCells + column];
      // Empty cells stay transparent and are skipped before any division by the scale.
      if (count == 0) continue;
      QColor shade = kPairs;
      shade.setAlphaF(float(0.15 + 0.85 * std::log1p(double(count)) / scale));
      // Image rows run top down, so the counts' row 0 is put on the image's bottom line.
      image.setPixelColor(column, core::kDensityCells - 1 - row, shade);
    }
  }
  return image;
}

void DrawPairs(QPainter& painter, const core::FitDiagram& diagram,
               const core::FitDiagramLayout& layout) {
  // In density mode the image replaces the individual points entirely.
  if (diagram.Density()) {
    painter.drawImage(layout.frame, DensityImage(diagram));
    return;
  }
  QColor color = kPairs;
  color.setAlphaF(0.6f);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  for (const QPointF& pair : diagram.points) {
    // Each pair is mapped from data coordinates into the frame and drawn as a disc kPointSize
    // pixels across.
    const QPointF at = layout.mapping.ToView(pair);
    painter.drawEllipse(at, kPointSize / 2, kPointSize / 2);
  }
}

// The corners are joined in the order they are stored in steps, so that order alone gives the line
// its staircase shape.
void DrawStepLine(QPainter& painter, const core::FitDiagram& diagram,
                  const core::FitDiagramLayout& layout) {
  QPolygonF line;
  line.reserve(diagram.steps.size());
  for (const QPointF& corner : diagram.steps) line.append(layout.mapping.ToView(corner));
  painter.setPen(QPen(Qt::red, 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(line);
}

void DrawAxes(QPainter& painter, const core::FitDiagramLayout& layout) {
  const QFontMetricsF metrics(painter.font());
  const QRectF& frame = layout.frame;
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
  for (const core::AxisTick& tick : layout.xTicks) {
    painter.drawLine(QPointF(tick.at, frame.bottom()),
                     QPointF(tick.at, frame.bottom() + kTickLength));
    // Each x label is as wide as its text and centred on its tick.
    const double width = metrics.horizontalAdvance(tick.text);
    painter.drawText(
        QRectF(tick.at - width / 2, frame.bottom() + kTickLength, width, metrics.height()),
        Qt::AlignCenter, tick.text);
  }
  for (const core::AxisTick& tick : layout.yTicks) {
    painter.drawLine(QPointF(frame.left() - kTickLength, tick.at), QPointF(frame.left(), tick.at));
    // A y label's box runs from the right edge of the y title to 2 pixels short of the tick. The
    // label is right-aligned so that it ends next to the tick.
    const QRectF box(layout.yTitle.right(), tick.at - metrics.height() / 2,
                     frame.left() - kTickLength - 2 - layout.yTitle.right(), metrics.height());
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, tick.text);
  }
  painter.drawText(layout.xTitle, Qt::AlignCenter, QStringLiteral("Dissimilarity"));
  // Rotating by -90 about the title's centre turns the text to read bottom to top. The box has its
  // width and height swapped so that it still fits the title area, and restore undoes the
  // transform.
  painter.save();
  painter.translate(layout.yTitle.center());
  painter.rotate(-90);
  const QSizeF turned(layout.yTitle.height(), layout.yTitle.width());
  painter.drawText(QRectF(QPointF(-turned.width() / 2, -turned.height() / 2), turned),
                   Qt::AlignCenter, QStringLiteral("Map distance"));
  painter.restore();
}

}  // namespace

// Draws in a fixed order: ground, caption and axes first. The clip to the frame then cuts off any
// points or step line outside it. Antialiasing is switched on only after the frame and ticks are
// drawn. save and restore leave the caller's painter as it was.
void PaintFitDiagram(QPainter& painter, const core::FitDiagram& diagram, QSizeF size) {
  painter.save();
  painter.fillRect(QRectF(QPointF(), size), Qt::white);
  painter.setFont(DiagramFont());
  const core::FitDiagramLayout layout =
      core::LayoutFitDiagram(diagram, size, QFontMetricsF(painter.font()).height());
  painter.setPen(Qt::black);
  painter.drawText(layout.caption, Qt::AlignCenter, core::FitDiagramTitle(diagram.alienation));
  DrawAxes(painter, layout);
  painter.setClipRect(layout.frame);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawPairs(painter, diagram, layout);
  DrawStepLine(painter, diagram, layout);
  painter.restore();
}

}  // namespace brixview::ui
