// Draws a plot scene with QPainter.
#include "workbench/ui/plot_paint.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QScreen>
#include <array>
#include <cmath>
#include <memory>

#include "workbench/core/plot/plot_scene.h"

namespace brixview::ui {

namespace {

// Room around the text of an arrow label on its yellow box.
constexpr double kLabelPadX = 2;
constexpr double kLabelPadY = 1;
constexpr double kHeadLength = 5;
constexpr double kHeadWidth = 1;
// The opacity of crowded markers, of 255.
constexpr int kCrowdedAlpha = 110;

QFont SizedInPixels(QFont font, double dotsPerInch) {
  if (font.pixelSize() <= 0)
    font.setPixelSize(std::max(1, qRound(font.pointSizeF() * dotsPerInch / 72)));
  return font;
}

double ScreenDotsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchY() : 96;
}

// The advance of a text as the sum of its characters' advances, each measured once: shaping
// every name of a map of thousands of points would take longer than placing their labels.
// Kerning changes a text's width by a fraction of a pixel, which the pixel that labels keep
// between them absorbs; texts beyond Latin-1 are shaped.
class LabelWidths {
 public:
  explicit LabelWidths(const QFont& font) : metrics_(font) { advances_.fill(-1); }

  double operator()(const QString& text) {
    double width = 0;
    for (const QChar c : text) {
      if (c.unicode() >= advances_.size()) return metrics_.horizontalAdvance(text);
      double& advance = advances_[c.unicode()];
      if (advance < 0) advance = metrics_.horizontalAdvance(c);
      width += advance;
    }
    return width;
  }

 private:
  QFontMetricsF metrics_;
  std::array<double, 256> advances_;
};

core::TextMetrics MeasureWith(const PlotStyle& style) {
  const double height = QFontMetricsF(style.labelFont).height();
  const auto widths = std::make_shared<LabelWidths>(style.labelFont);
  core::TextMetrics metrics;
  metrics.pointLabel = [widths, height](const QString& text) {
    return QSizeF((*widths)(text), height);
  };
  metrics.arrowLabel = [widths, height](const QString& text) {
    return QSizeF((*widths)(text) + 2 * kLabelPadX, height + 2 * kLabelPadY);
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

void DrawLeaders(QPainter& painter, const core::PlotLayout& layout) {
  painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.8));
  for (const core::PlacedPoint& point : layout.points)
    if (!point.label.leader.isNull()) painter.drawLine(point.label.leader);
}

// A darker rim keeps light markers (white, yellow) visible on the white ground; crowded
// markers are see-through instead, without a rim, so that where they pile up the colour
// deepens.
void SetMarkerColours(QPainter& painter, const core::MarkerLook& look, std::uint32_t rgb) {
  QColor fill = QColor::fromRgb(rgb);
  if (look.translucent) {
    fill.setAlpha(kCrowdedAlpha);
    painter.setPen(Qt::NoPen);
  } else {
    painter.setPen(QPen(fill.darker(160), 1));
  }
  painter.setBrush(fill);
}

// The marker of a colour drawn once, to be copied to every place: on a bitmap, copying is
// many times faster than filling thousands of small circles one by one.
QImage MarkerSprite(const core::MarkerLook& look, std::uint32_t rgb) {
  const int side = static_cast<int>(std::ceil(look.size)) + 3;
  QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
  sprite.fill(Qt::transparent);
  QPainter painter(&sprite);
  painter.setRenderHint(QPainter::Antialiasing);
  SetMarkerColours(painter, look, rgb);
  painter.drawEllipse(QPointF(side / 2.0, side / 2.0), look.size / 2, look.size / 2);
  return sprite;
}

// Drawings (SVG, PDF, the printer) get true circles.
void DrawPoints(QPainter& painter, const core::PlotLayout& layout) {
  const double radius = layout.markers.size / 2;
  if (painter.paintEngine()->type() != QPaintEngine::Raster) {
    for (const core::PlacedPoint& point : layout.points) {
      SetMarkerColours(painter, layout.markers, point.rgb);
      painter.drawEllipse(point.at, radius, radius);
    }
    return;
  }
  QHash<std::uint32_t, QImage> sprites;
  for (const core::PlacedPoint& point : layout.points) {
    auto sprite = sprites.find(point.rgb);
    if (sprite == sprites.end())
      sprite = sprites.insert(point.rgb, MarkerSprite(layout.markers, point.rgb));
    const QPointF corner = point.at - QPointF(sprite->width(), sprite->height()) / 2;
    painter.drawImage(QPoint(qRound(corner.x()), qRound(corner.y())), *sprite);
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
  // The arrows and their labels over the points, so that they stay visible on crowded maps;
  // the points' labels over the arrows' shafts, which they keep off wherever they can.
  DrawPoints(painter, layout);
  DrawLeaders(painter, layout);
  DrawArrows(painter, layout);
  painter.setFont(pixelStyle.labelFont);
  painter.setPen(Qt::black);
  DrawPointLabels(painter, layout);
  DrawArrowLabels(painter, layout);
  painter.restore();
}

void PaintPlot(QPainter& painter, const core::PlotScene& scene, const PlotStyle& style,
               QSizeF size) {
  const PlotStyle pixels = InPixels(style);
  PaintLayout(painter, LayoutFor(scene, pixels, size), scene, pixels);
}

}  // namespace brixview::ui
