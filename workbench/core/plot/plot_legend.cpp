// The legend of a plot whose points fall into groups.
#include "workbench/core/plot/plot_legend.h"

#include <algorithm>

namespace brixview::core {

namespace {

// Rows and the box edges use the same padding, so the box's width and height both carry two of it.
constexpr double kPadding = 4;  // inside the box, and between the box and the chart's edge
constexpr double kGap = 4;      // between a marker and its word

// Returns the box size and, through lineHeight, the height of one row. Example: three entries
// whose widest word measures 40 by 12 give a width of 4 + 8 + 4 + 40 + 4 = 60 and a height of 4 +
// 3 * 12 + 4 = 44.
QSizeF LegendSize(const QList<LegendEntry>& entries,
                  const std::function<QSizeF(const QString&)>& textSize, double& lineHeight) {
  double textWidth = 0;
  // Starting at the marker diameter keeps a row at least as tall as its marker when the words are
  // shorter.
  lineHeight = kLegendMarker;
  for (const LegendEntry& entry : entries) {
    const QSizeF size = textSize(entry.word);
    textWidth = std::max(textWidth, size.width());
    lineHeight = std::max(lineHeight, size.height());
  }
  return {2 * kPadding + kLegendMarker + kGap + textWidth,
          2 * kPadding + entries.size() * lineHeight};
}

qsizetype PointsInside(const QRectF& box, const QList<QPointF>& points) {
  return std::count_if(points.begin(), points.end(),
                       [&](const QPointF& p) { return box.contains(p); });
}

}  // namespace

PlacedLegend PlaceLegend(const QList<LegendEntry>& entries,
                         const std::function<QSizeF(const QString&)>& textSize,
                         const QRectF& chart, const QList<QPointF>& points) {
  if (entries.isEmpty()) return {};
  double lineHeight = 0;
  const QSizeF size = LegendSize(entries, textSize, lineHeight);
  // Shrinking the chart first leaves kPadding between the legend box and the chart's edge in every
  // corner.
  const QRectF inner = chart.adjusted(kPadding, kPadding, -kPadding, -kPadding);
  if (size.width() > inner.width() || size.height() > inner.height()) return {};
  const double left = inner.left(), right = inner.right() - size.width();
  const double top = inner.top(), bottom = inner.bottom() - size.height();
  // The order of the corners decides ties, since only a strictly smaller count replaces the
  // current best.
  const QRectF corners[] = {QRectF(QPointF(right, top), size), QRectF(QPointF(left, top), size),
                            QRectF(QPointF(right, bottom), size),
                            QRectF(QPointF(left, bottom), size)};
  const QRectF* best = &corners[0];
  // The loop checks corners[0] again, which cannot replace it because the comparison is strict.
  qsizetype fewest = PointsInside(corners[0], points);
  for (const QRectF& corner : corners) {
    const qsizetype inside = PointsInside(corner, points);
    if (inside < fewest) {
      fewest = inside;
      best = &corner;
    }
  }
  PlacedLegend legend{*best, {}};
  // Rows are laid out downward from just inside the box's top padding, one lineHeight each.
  double y = best->top() + kPadding;
  for (const LegendEntry& entry : entries) {
    const double markerX = best->left() + kPadding + kLegendMarker / 2;
    // The text rectangle takes the rest of the box's width, which is the widest word's width
    // because LegendSize built the box from it.
    const QRectF text(best->left() + kPadding + kLegendMarker + kGap, y,
                      best->width() - 2 * kPadding - kLegendMarker - kGap, lineHeight);
    // The marker is centred vertically in its row and horizontally in the marker column.
    legend.entries.append({QPointF(markerX, y + lineHeight / 2), text, entry});
    y += lineHeight;
  }
  return legend;
}

}  // namespace brixview::core
