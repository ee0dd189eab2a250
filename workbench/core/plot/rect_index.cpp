// Rectangles kept in a grid of cells.
#include "workbench/core/plot/rect_index.h"

#include <algorithm>
#include <cmath>

namespace brixview::core {

// The ceiling and the floor of 1 make the grid cover the whole area: 250 pixels with 100-pixel
// cells give 3 columns. cells_ is row-major and is indexed as row * cols_ + col.
RectIndex::RectIndex(const QRectF& area, double cellSize)
    : area_(area),
      cellSize_(cellSize),
      cols_(std::max(1, static_cast<int>(std::ceil(area.width() / cellSize)))),
      rows_(std::max(1, static_cast<int>(std::ceil(area.height() / cellSize)))),
      cells_(static_cast<size_t>(cols_) * rows_) {}

// Positions outside the area are clamped to the border cells. A rectangle entirely beyond the area
// still lands in the nearest cells and is found there.
RectIndex::CellRange RectIndex::CellsOf(const QRectF& rect) const {
  const auto column = [&](double x) {
    return std::clamp(static_cast<int>(std::floor((x - area_.left()) / cellSize_)), 0, cols_ - 1);
  };
  const auto row = [&](double y) {
    return std::clamp(static_cast<int>(std::floor((y - area_.top()) / cellSize_)), 0, rows_ - 1);
  };
  return {column(rect.left()), row(rect.top()), column(rect.right()), row(rect.bottom())};
}

void RectIndex::Set(qsizetype id, const QRectF& rect) {
  // rects_ and seen_ grow together so that seen_ can be indexed by every id that ForEachNear
  // meets.
  if (id >= rects_.size()) {
    rects_.resize(id + 1);
    seen_.resize(id + 1);
  }
  // The old cells are taken from the stored rectangle, so this must run before rects_[id] is
  // overwritten. A new id holds a default, empty rectangle and is in no cell.
  if (!rects_[id].isEmpty()) {
    const CellRange old = CellsOf(rects_[id]);
    for (int row = old.top; row <= old.bottom; ++row)
      for (int col = old.left; col <= old.right; ++col) std::erase(Cell(col, row), id);
  }
  rects_[id] = rect;
  // An empty rectangle is kept in rects_ but lies in no cell, so queries never visit it.
  if (rect.isEmpty()) return;
  const CellRange cells = CellsOf(rect);
  for (int row = cells.top; row <= cells.bottom; ++row)
    for (int col = cells.left; col <= cells.right; ++col) Cell(col, row).push_back(id);
}

// Calls visit once for each rectangle held in the cells that rect touches.
template <typename Visit>
void RectIndex::ForEachNear(const QRectF& rect, qsizetype skip, const Visit& visit) const {
  // Every query gets a new stamp. A rectangle listed in several cells is visited once because its
  // seen_ entry already matches the stamp. Both members are mutable so that const queries can mark
  // them.
  ++query_;
  const CellRange cells = CellsOf(rect);
  for (int row = cells.top; row <= cells.bottom; ++row)
    for (int col = cells.left; col <= cells.right; ++col)
      for (const qsizetype id : cells_[row * cols_ + col]) {
        if (id == skip || seen_[id] == query_) continue;
        seen_[id] = query_;
        visit(rects_[id]);
      }
}

double RectIndex::Cover(const QRectF& rect, qsizetype skip) const {
  double total = 0;
  ForEachNear(rect, skip, [&](const QRectF& other) { total += Overlap(rect, other); });
  return total;
}

int RectIndex::Crossed(const QLineF& segment, qsizetype skip) const {
  int count = 0;
  // The segment's bounding box picks the cells to search, since any rectangle the segment enters
  // touches that box.
  const QRectF span = QRectF(segment.p1(), segment.p2()).normalized();
  ForEachNear(span, skip, [&](const QRectF& other) {
    if (!ClipSegment(segment.p1(), segment.p2(), other).isNull()) ++count;
  });
  return count;
}

// Liang and Barsky's clipping.
QLineF ClipSegment(const QPointF& a, const QPointF& b, const QRectF& rect) {
  // Points on the segment are a + t * d for t in 0..1. For each edge, p < 0 means crossing inward
  // and p > 0 outward, and the clip keeps the largest entry t and the smallest exit t. Example: a
  // = (0, 5), b = (20, 5), rect x 5..15, y 0..10 gives enter 0.25 and leave 0.75, so the result is
  // (5, 5) to (15, 5).
  const QPointF d = b - a;
  const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
  const double q[] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                      rect.bottom() - a.y()};
  double enter = 0;
  double leave = 1;
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to an edge lies wholly outside that edge when q is negative.
    if (p[i] == 0) {
      if (q[i] < 0) return {};
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      enter = std::max(enter, t);
    else
      leave = std::min(leave, t);
  }
  // An entry later than the exit means the segment misses the rectangle. Crossed treats the null
  // line as not crossing.
  if (enter > leave) return {};
  return {a + enter * d, a + leave * d};
}

}  // namespace brixview::core
