// Rectangles kept in a grid of cells, so that what a rectangle covers of them is found by
// looking at its neighbours only (label placement on crowded plots).
#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace brixview::core {

class RectIndex {
 public:
  // Cells of cellSize pixels over area; rectangles beyond it go to its border cells.
  RectIndex(const QRectF& area, double cellSize);

  // Rectangle id (0, 1, ...) becomes rect; an empty rectangle covers nothing.
  void Set(qsizetype id, const QRectF& rect);
  const QRectF& At(qsizetype id) const { return rects_[id]; }
  // The area that rect shares with the rectangles held, rectangle skip left out.
  double Cover(const QRectF& rect, qsizetype skip = -1) const;
  // How many of the rectangles held the segment passes through, rectangle skip left out.
  int Crossed(const QLineF& segment, qsizetype skip = -1) const;

 private:
  struct CellRange {
    int left, top, right, bottom;
  };
  CellRange CellsOf(const QRectF& rect) const;
  template <typename Visit>
  void ForEachNear(const QRectF& rect, qsizetype skip, const Visit& visit) const;
  std::vector<qsizetype>& Cell(int col, int row) { return cells_[row * cols_ + col]; }

  QRectF area_;
  double cellSize_;
  int cols_;
  int rows_;
  std::vector<std::vector<qsizetype>> cells_;
  QList<QRectF> rects_;
  // Which query last counted each rectangle: one that spans several cells counts once.
  mutable std::vector<unsigned> seen_;
  mutable unsigned query_ = 0;
};

// The square of a grid of squares of the given size that holds p, by column and row: for
// counting points by neighbourhood.
using GridCell = std::pair<qint64, qint64>;
inline GridCell CellOf(const QPointF& p, double size) {
  return {static_cast<qint64>(std::floor(p.x() / size)),
          static_cast<qint64>(std::floor(p.y() / size))};
}

// The area two rectangles share; rectangles that only touch share none.
inline double Overlap(const QRectF& a, const QRectF& b) {
  const double width = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
  const double height = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
  return width > 0 && height > 0 ? width * height : 0;
}

// The part of the segment from a to b inside the rectangle (its edges included), a null line
// when none is.
QLineF ClipSegment(const QPointF& a, const QPointF& b, const QRectF& rect);

}  // namespace brixview::core
