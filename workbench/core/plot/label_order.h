// Which points get their labels first when space is short: the ones a reader needs most.
#pragma once

#include <QList>
#include <QPointF>

namespace brixview::core {

// The indices of the points in the order their labels are placed: isolated points first (the
// fewest other points within about `reach` pixels), then, among equally crowded ones, those
// furthest from the middle of all points, then by index; the same points always give the same
// order.
QList<qsizetype> LabelOrder(const QList<QPointF>& points, double reach);

}  // namespace brixview::core
