// Places the labels of a plot's points in view coordinates: beside their points where there is
// room, further out with a leader line where there is not, left out where nothing is free.
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace brixview::core {

// A label stands with a leader line when its nearest edge is further than this from the
// centre of its point.
constexpr double kLeaderDistance = 18;
// How far from the centre of its point a label may stand at most.
constexpr double kFarthestLabel = 90;

struct LabelPlace {
  QRectF rect;    // empty: the label is not drawn
  QLineF leader;  // from the point's marker to the label; null when the label is beside it
};

// What labels of points must keep clear of: the labels of the arrows (never covered and never
// crossed by a leader) and the arrows' shafts (covered only where nothing else is free).
struct LabelObstacles {
  QList<QRectF> labels;
  QList<QLineF> lines;
};

// One place per point (points without a size get none). Labels are placed in LabelOrder, each
// at the first free place among a ring of places beside its marker, else at the nearest free
// place further out in one of sixteen directions whose leader crosses no label (fewer markers
// crossed are worth a longer leader), else beside its marker over an arrow's shaft, else not
// at all. A place is free when it lies inside bounds and keeps a pixel away from every label,
// leader and marker; markers are squares of markerSize pixels.
QList<LabelPlace> PlaceObservationLabels(const QList<QPointF>& points, const QList<QSizeF>& sizes,
                                         double markerSize, const QRectF& bounds,
                                         const LabelObstacles& obstacles);

}  // namespace brixview::core
