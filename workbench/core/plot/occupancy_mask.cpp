// A bit per pixel over a view, for finding free places of labels quickly.
#include "workbench/core/plot/occupancy_mask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace brixview::core {

// The origin snaps down to whole pixels and the size rounds outwards, at least 1; each row holds
// words_ 64-bit words, so a width of 100 gives 2 words per row.
OccupancyMask::OccupancyMask(const QRectF& area)
    : left_(std::floor(area.left())),
      top_(std::floor(area.top())),
      width_(std::max(1, static_cast<int>(std::ceil(area.right()) - left_))),
      height_(std::max(1, static_cast<int>(std::ceil(area.bottom()) - top_))),
      words_((width_ + 63) / 64),
      bits_(static_cast<size_t>(words_) * height_) {}

void OccupancyMask::Fill(const QRectF& rect) {
  const Span span = Pixels(rect);
  // The left <= right test makes an empty span fill no rows.
  for (int y = span.top; y <= span.bottom && span.left <= span.right; ++y) {
    std::uint64_t* row = &bits_[static_cast<size_t>(y) * words_];
    // Each word takes the bits from max(left - 64w, 0) to min(right - 64w, 63): for left 60 and
    // right 70, word 0 takes bits 60 to 63 and word 1 takes bits 0 to 6.
    for (int w = span.left / 64; w <= span.right / 64; ++w)
      row[w] |= mask_detail::BitsOf(std::max(span.left - 64 * w, 0), std::min(span.right - 64 * w, 63));
  }
}

bool OccupancyMask::Taken(int x, int y) const {
  // Pixels outside the mask count as free.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return (bits_[static_cast<size_t>(y) * words_ + x / 64] >> (x % 64)) & 1;
}

// Visits the pixels the segment passes through, from its start to its end, until visit
// returns false (grid traversal after Amanatides and Woo). Returns whether it went to the end.
template <typename Visit>
bool OccupancyMask::Walk(const QLineF& line, const Visit& visit) const {
  // Coordinates are made relative to the mask's origin so that cell indices match bit positions.
  const double x0 = line.x1() - left_, y0 = line.y1() - top_;
  const double x1 = line.x2() - left_, y1 = line.y2() - top_;
  // A line with a non-finite end visits nothing and is reported as walked to the end, so Free
  // treats it as free.
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
    return true;
  int x = static_cast<int>(std::floor(x0)), y = static_cast<int>(std::floor(y0));
  const int endX = static_cast<int>(std::floor(x1)), endY = static_cast<int>(std::floor(y1));
  const double inf = std::numeric_limits<double>::infinity();
  const double dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int stepX = x1 > x0 ? 1 : -1, stepY = y1 > y0 ? 1 : -1;
  // The part of the segment, from 0 to 1, at which the next vertical cell border is crossed; it is
  // infinite when x never changes.
  double nextX = dx > 0 ? (stepX > 0 ? x + 1 - x0 : x0 - x) / dx : inf;
  double nextY = dy > 0 ? (stepY > 0 ? y + 1 - y0 : y0 - y) / dy : inf;
  // Each step moves one cell, so the step count is the Manhattan distance between the end cells:
  // (0.5, 0.5) to (2.5, 1.5) takes 3 steps and visits 4 cells.
  const int steps = std::abs(endX - x) + std::abs(endY - y);
  for (int i = 0;; ++i) {
    if (!visit(x, y)) return false;
    if (i == steps) return true;
    // On a tie the walk steps in y.
    if (nextX < nextY) {
      x += stepX;
      nextX += 1 / dx;
    } else {
      y += stepY;
      nextY += 1 / dy;
    }
  }
}

void OccupancyMask::Fill(const QLineF& line) {
  Walk(line, [this](int x, int y) {
    // Pixels outside the mask are skipped, but the walk goes on through them.
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
      bits_[static_cast<size_t>(y) * words_ + x / 64] |= std::uint64_t{1} << (x % 64);
    return true;
  });
}

bool OccupancyMask::Free(const QLineF& line) const {
  // Stops at the first taken pixel.
  return Walk(line, [this](int x, int y) { return !Taken(x, y); });
}

}  // namespace brixview::core
