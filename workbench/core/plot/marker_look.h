// How the point markers of a map are drawn: as set, or smaller and translucent where so many
// points crowd that their markers would merge into a blot.
#pragma once

#include <QList>
#include <QPointF>

namespace brixview::core {

struct MarkerLook {
  double size = 0;           // width and height in pixels
  bool translucent = false;  // filled with a see-through colour and no rim, so density shows
  friend bool operator==(const MarkerLook&, const MarkerLook&) = default;
};

// Markers of pointSize pixels at the places (in pixels) merge when more than a quarter of
// them overlap another (their centres are nearer than the size); they are then drawn at 60 %
// of the size (at least 2 pixels) and translucent.
MarkerLook MarkerLookFor(const QList<QPointF>& places, double pointSize);

}  // namespace brixview::core
