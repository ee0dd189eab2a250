// The legend of a plot whose points fall into groups: a box with a marker and the word of
// each group, in the corner of the chart where it hides the fewest points.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>

namespace brixview::core {

struct LegendEntry {
  QString word;
  std::uint32_t rgb = 0;
  friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};

struct PlacedLegendEntry {
  QPointF marker;  // the centre of its marker
  QRectF text;
  LegendEntry entry;
};

struct PlacedLegend {
  QRectF box;  // empty: no legend
  QList<PlacedLegendEntry> entries;
};

// Diameter of a legend marker, in pixels.
constexpr double kLegendMarker = 8;

// The legend of the entries inside chart: of the four corners (top right, top left, bottom
// right, bottom left, the first winning a tie) the one whose box holds the fewest of points.
// textSize measures an entry's word. No entries, or a chart too small for the box: no legend.
PlacedLegend PlaceLegend(const QList<LegendEntry>& entries,
                         const std::function<QSizeF(const QString&)>& textSize,
                         const QRectF& chart, const QList<QPointF>& points);

}  // namespace brixview::core
