// A bit per pixel over a view: which pixels are taken by labels, markers or lines, so that a
// label's free place is found in a few word operations however crowded the map is.
#pragma once

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace brixview::core {

class OccupancyMask {
 public:
  explicit OccupancyMask(const QRectF& area);

  // Takes every pixel the rectangle touches (its edges rounded outwards).
  void Fill(const QRectF& rect);
  // Whether no pixel the rectangle touches is taken; pixels beyond the area count as free.
  inline bool Free(const QRectF& rect) const;
  // Takes every pixel the segment passes through.
  void Fill(const QLineF& line);
  // Whether no pixel the segment passes through is taken.
  bool Free(const QLineF& line) const;

 private:
  struct Span {
    int left, top, right, bottom;  // pixel columns and rows, inclusive; empty when left > right
  };
  inline Span Pixels(const QRectF& rect) const;
  template <typename Visit>
  bool Walk(const QLineF& line, const Visit& visit) const;
  bool Taken(int x, int y) const;
  inline bool RowFree(const Span& span, int y) const;

  double left_;
  double top_;
  int width_;
  int height_;
  int words_;  // per row
  std::vector<std::uint64_t> bits_;
};

// The checks of label placement's inner loop, inline.

namespace mask_detail {

// The bits first..last (0..63, inclusive) of a word.
inline std::uint64_t BitsOf(int first, int last) {
  const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
  return upTo & ~((std::uint64_t{1} << first) - 1);
}

// floor and ceil as integers, clamped far beyond any view.
inline int FloorOf(double v) {
  v = std::clamp(v, -1e9, 1e9);
  const int i = static_cast<int>(v);
  return i - (v < i);
}

inline int CeilOf(double v) {
  v = std::clamp(v, -1e9, 1e9);
  const int i = static_cast<int>(v);
  return i + (v > i);
}

}  // namespace mask_detail

OccupancyMask::Span OccupancyMask::Pixels(const QRectF& rect) const {
  using namespace mask_detail;
  if (!(rect.width() > 0 && rect.height() > 0)) return {1, 1, 0, 0};
  return {std::max(0, FloorOf(rect.left() - left_)), std::max(0, FloorOf(rect.top() - top_)),
          std::min(width_ - 1, CeilOf(rect.right() - left_) - 1),
          std::min(height_ - 1, CeilOf(rect.bottom() - top_) - 1)};
}

bool OccupancyMask::RowFree(const Span& span, int y) const {
  const std::uint64_t* row = &bits_[static_cast<size_t>(y) * words_];
  for (int w = span.left / 64; w <= span.right / 64; ++w)
    if (row[w] & mask_detail::BitsOf(std::max(span.left - 64 * w, 0),
                                     std::min(span.right - 64 * w, 63)))
      return false;
  return true;
}

// The middle row first: what blocks a label is mostly another label or a marker, which a
// middle row meets soonest.
inline bool OccupancyMask::Free(const QRectF& rect) const {
  const Span span = Pixels(rect);
  if (span.left > span.right || span.top > span.bottom) return true;
  if (!RowFree(span, (span.top + span.bottom) / 2)) return false;
  for (int y = span.top; y <= span.bottom; ++y)
    if (!RowFree(span, y)) return false;
  return true;
}

}  // namespace brixview::core
