// Places the labels of a plot's arrows: each by its own arrow's tip, none over another.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace brixview::core {

// One label box per arrow (an empty rectangle where the size is empty), inside bounds: on the
// arrow's line just beyond its tip when that is free, else moved outwards along the line, else
// back along the arrow's shaft from the tip; only where no place on its own line is free of the
// labels placed before does a label take the place of that line that covers them least.
// Arrows are labelled in order and every label is placed.
QList<QRectF> PlaceArrowLabels(const QList<QPointF>& tips, const QPointF& gravity,
                               const QList<QSizeF>& sizes, const QRectF& bounds);

}  // namespace brixview::core
