// Rectangles kept in a grid of cells.
#include "workbench/core/plot/rect_index.h"

#include <algorithm>
#include <cmath>

namespace brixview::core {

RectIndex::RectIndex(const QRectF& area, double cellSize)
    : area_(area),
      cellSize_(cellSize),
      cols_(std::max(1, static_cast<int>(std::ceil(area.width() / cellSize)))),
      rows_(std::max(1, static_cast<int>(std::ceil(area.height() / cellSize)))),
      cells_(static_cast<size_t>(cols_) * rows_) {}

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
  if (id >= rects_.size()) {
    rects_.resize(id + 1);
    seen_.resize(id + 1);
  }
  if (!rects_[id].isEmpty()) {
    const CellRange old = CellsOf(rects_[id]);
    for (int row = old.top; row <= old.bottom; ++row)
      for (int col = old.left; col <= old.right; ++col) std::erase(Cell(col, row), id);
  }
  rects_[id] = rect;
  if (rect.isEmpty()) return;
  const CellRange cells = CellsOf(rect);
  for (int row = cells.top; row <= cells.bottom; ++row)
    for (int col = cells.left; col <= cells.right; ++col) Cell(col, row).push_back(id);
}

double RectIndex::Cover(const QRectF& rect, qsizetype skip) const {
  ++query_;
  double total = 0;
  const CellRange cells = CellsOf(rect);
  for (int row = cells.top; row <= cells.bottom; ++row)
    for (int col = cells.left; col <= cells.right; ++col)
      for (const qsizetype id : cells_[row * cols_ + col]) {
        if (id == skip || seen_[id] == query_) continue;
        seen_[id] = query_;
        total += Overlap(rect, rects_[id]);
      }
  return total;
}

QList<qsizetype> RectIndex::Near(const QRectF& rect) const {
  ++query_;
  QList<qsizetype> ids;
  const CellRange cells = CellsOf(rect);
  for (int row = cells.top; row <= cells.bottom; ++row)
    for (int col = cells.left; col <= cells.right; ++col)
      for (const qsizetype id : cells_[row * cols_ + col]) {
        if (seen_[id] == query_) continue;
        seen_[id] = query_;
        ids.append(id);
      }
  return ids;
}

}  // namespace brixview::core
