// Where the Window commands and Resize as Rectangle put child windows.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace brixview::core {

// n windows one above the other, each the area's full width (Tile Horizantally).
QList<QRect> TileOneAboveTheOther(const QRect& area, int n);
// n windows side by side, each the area's full height (Tile Vertically).
QList<QRect> TileSideBySide(const QRect& area, int n);
// Minimised windows of the given size in rows from the area's bottom left corner (Arrange Items).
QList<QRect> ArrangeIcons(const QRect& area, const QSize& iconSize, int n);
// A window made square: a width below the height becomes the height, then a height below the
// width becomes the width.
QSize SquareSize(const QSize& size);

}  // namespace brixview::core
