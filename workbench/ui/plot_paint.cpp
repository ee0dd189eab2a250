// Draws a plot scene with QPainter.
#include "workbench/ui/plot_paint.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>
#include <QScreen>
#include <cmath>

#include "workbench/core/plot/plot_scene.h"
#include "workbench/ui/fit_paint.h"

namespace brixview::ui {

namespace {

// Room around the text of an arrow label on its yellow box.
constexpr double kLabelPadX = 2;
constexpr double kLabelPadY = 1;
constexpr double kHeadLength = 5;
constexpr double kHeadWidth = 1;

QFont SizedInPixels(QFont font, double dotsPerInch) {
  if (font.pixelSize() <= 0)
    font.setPixelSize(std::max(1, qRound(font.pointSizeF() * dotsPerInch / 72)));
  return font;
}

double ScreenDotsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchY() : 96;
}

core::TextMetrics MeasureWith(const PlotStyle& style) {
  const QFontMetricsF label(style.labelFont);
  core::TextMetrics metrics;
  metrics.pointLabel = [label](const QString& text) {
    return QSizeF(label.horizontalAdvance(text), label.height());
  };
  metrics.arrowLabel = [label](const QString& text) {
    return QSizeF(label.horizontalAdvance(text) + 2 * kLabelPadX, label.height() + 2 * kLabelPadY);
  };
  metrics.titleLineHeight = QFontMetricsF(style.titleFont).lineSpacing();
  metrics.footerLineHeight = QFontMetricsF(style.footerFont).lineSpacing();
  return metrics;
}

void DrawLines(QPainter& painter, const QRectF& block, const QStringList& lines,
               const QFont& font) {
  if (block.isEmpty()) return;
  painter.setFont(font);
  painter.setPen(Qt::black);
  const double lineHeight = QFontMetricsF(font).lineSpacing();
  double top = block.top() + (block.height() - lines.size() * lineHeight) / 2;
  for (const QString& line : lines) {
    painter.drawText(QRectF(block.left(), top, block.width(), lineHeight),
                     Qt::AlignCenter | Qt::TextSingleLine, line);
    top += lineHeight;
  }
}

// The head lies on the shaft's end at the centre of gravity, pointing at it.
QPolygonF ArrowHead(const QLineF& shaft) {
  const QLineF back = QLineF(shaft.p2(), shaft.p1()).unitVector();
  const QPointF along = back.p2() - back.p1();
  const QPointF across(-along.y(), along.x());
  const QPointF base = shaft.p2() + along * kHeadLength;
  return QPolygonF(
      {shaft.p2(), base + across * (kHeadWidth / 2), base - across * (kHeadWidth / 2)});
}

void DrawArrows(QPainter& painter, const core::PlotLayout& layout) {
  painter.setPen(QPen(Qt::red, 1));
  painter.setBrush(Qt::red);
  for (const core::PlacedArrow& arrow : layout.arrows) {
    if (arrow.shaft.isNull()) continue;
    painter.drawLine(arrow.shaft);
    if (arrow.headShown) painter.drawPolygon(ArrowHead(arrow.shaft));
  }
}

// A label's box is as high as its font; unclipped, its descenders (an underscore) stay whole
// where the box falls between pixel rows.
constexpr int kLabelFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;

void DrawArrowLabels(QPainter& painter, const core::PlotLayout& layout) {
  for (const core::PlacedArrow& arrow : layout.arrows) {
    if (arrow.label.rect.isEmpty()) continue;
    painter.fillRect(arrow.label.rect, Qt::yellow);
    painter.drawText(arrow.label.rect, kLabelFlags, arrow.label.text);
  }
}

void DrawPointLabels(QPainter& painter, const core::PlotLayout& layout) {
  for (const core::PlacedPoint& point : layout.points)
    if (!point.label.rect.isEmpty())
      painter.drawText(point.label.rect, kLabelFlags, point.label.text);
}

// A darker rim keeps light markers (white, yellow) visible on the white ground.
void DrawPoints(QPainter& painter, const core::PlotLayout& layout) {
  const double radius = layout.pointSize / 2;
  for (const core::PlacedPoint& point : layout.points) {
    const QColor fill = QColor::fromRgb(point.rgb);
    painter.setPen(QPen(fill.darker(160), 1));
    painter.setBrush(fill);
    painter.drawEllipse(point.at, radius, radius);
  }
}

}  // namespace

PlotStyle DefaultPlotStyle() {
  QFont label = QGuiApplication::font();
  label.setPixelSize(11);
  QFont title = label;
  title.setPixelSize(15);
  title.setBold(true);
  return {label, title, label};
}

PlotStyle InPixels(const PlotStyle& style) {
  const double dpi = ScreenDotsPerInch();
  return {SizedInPixels(style.labelFont, dpi), SizedInPixels(style.titleFont, dpi),
          SizedInPixels(style.footerFont, dpi)};
}

core::PlotLayout LayoutFor(const core::PlotScene& scene, const PlotStyle& pixelStyle, QSizeF size) {
  return core::LayoutPlot(scene, size, MeasureWith(pixelStyle));
}

void PaintLayout(QPainter& painter, const core::PlotLayout& layout, const core::PlotScene& scene,
                 const PlotStyle& pixelStyle) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF view = layout.chart.united(layout.title).united(layout.footer);
  painter.fillRect(view, Qt::white);
  DrawLines(painter, layout.title, scene.Title().lines, pixelStyle.titleFont);
  DrawLines(painter, layout.footer, scene.Footer().lines, pixelStyle.footerFont);
  painter.setClipRect(layout.chart);
  DrawArrows(painter, layout);
  painter.setFont(pixelStyle.labelFont);
  painter.setPen(Qt::black);
  // Where labels crowd, the few arrow labels stay readable over the observations' labels, and
  // every point shows over both.
  DrawPointLabels(painter, layout);
  DrawArrowLabels(painter, layout);
  DrawFitRings(painter, scene, layout, pixelStyle.labelFont);
  DrawPoints(painter, layout);
  painter.restore();
}

void PaintPlot(QPainter& painter, const core::PlotScene& scene, const PlotStyle& style,
               QSizeF size) {
  const PlotStyle pixels = InPixels(style);
  PaintLayout(painter, LayoutFor(scene, pixels, size), scene, pixels);
}

}  // namespace brixview::ui
