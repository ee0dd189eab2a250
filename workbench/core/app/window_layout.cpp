// Where the Window commands and Resize as Rectangle put child windows.
#include "workbench/core/app/window_layout.h"

#include <algorithm>

namespace brixview::core {

namespace {

// Splits `length` into n parts that differ by at most one and fill it exactly.
int PartStart(int length, int n, int i) {
  // The product goes through long long so that length times i cannot overflow int. Example: length
  // 10 and n 3 give starts 0, 3, 6 and 10, so the parts are 3, 3 and 4 long.
  return static_cast<int>(static_cast<long long>(length) * i / n);
}

}  // namespace

QList<QRect> TileOneAboveTheOther(const QRect& area, int n) {
  QList<QRect> rects;
  for (int i = 0; i < n; ++i) {
    const int top = PartStart(area.height(), n, i);
    const int bottom = PartStart(area.height(), n, i + 1);
    rects.append(QRect(area.left(), area.top() + top, area.width(), bottom - top));
  }
  return rects;
}

QList<QRect> TileSideBySide(const QRect& area, int n) {
  QList<QRect> rects;
  for (int i = 0; i < n; ++i) {
    const int left = PartStart(area.width(), n, i);
    const int right = PartStart(area.width(), n, i + 1);
    rects.append(QRect(area.left() + left, area.top(), right - left, area.height()));
  }
  return rects;
}

QList<QRect> ArrangeIcons(const QRect& area, const QSize& iconSize, int n) {
  // Both max guards keep the division and the modulo away from zero. An area 500 wide with icons
  // 160 wide gives 3 per row.
  const int perRow = std::max(1, area.width() / std::max(1, iconSize.width()));
  QList<QRect> rects;
  for (int i = 0; i < n; ++i) {
    const int x = area.left() + (i % perRow) * iconSize.width();
    // QRect's bottom() is the last pixel row, so bottom()+1 is the lower edge; row 0 sits one icon
    // height above it, row 1 two heights above.
    const int y = area.bottom() + 1 - (i / perRow + 1) * iconSize.height();
    rects.append(QRect(QPoint(x, y), iconSize));
  }
  return rects;
}

QSize SquareSize(const QSize& size) {
  QSize square = size;
  if (square.width() < square.height()) square.setWidth(square.height());
  if (square.height() < square.width()) square.setHeight(square.width());
  return square;
}

}  // namespace brixview::core
