// Places the labels of a plot in view coordinates: observation labels on the free side of
// their points, arrow labels just beyond their tips, all inside the plot.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace brixview::core {

// How far an observation label stands from the centre of its point, in pixels.
constexpr double kLabelDistance = 14;

// One label box per point (an empty rectangle where the size is empty): the first of a few
// places around the point (above, right, below, left, the corners, then shifted above and
// below) that lies inside bounds and covers no point, no obstacle and no label placed before;
// where none is free, the place inside bounds that covers least, looked at once more when all
// are placed. Points are markers of pointSize pixels.
QList<QRectF> PlaceObservationLabels(const QList<QPointF>& points, const QList<QSizeF>& sizes,
                                     double pointSize, const QRectF& bounds,
                                     const QList<QRectF>& obstacles);

// One label box per arrow, on the far side of its tip from the centre of gravity, moved
// outwards past the boxes of earlier arrows when there is room, and kept inside bounds.
QList<QRectF> PlaceArrowLabels(const QList<QPointF>& tips, const QPointF& gravity,
                               const QList<QSizeF>& sizes, const QRectF& bounds);

}  // namespace brixview::core
