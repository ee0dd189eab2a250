// 1-based views of storage that lies elsewhere (a work area, the workspace, a
// read buffer): a vector view Span1 and a column-major matrix view MatView.
#pragma once

#include <cstddef>

#include "engine/globals/vec1.h"

namespace engine {

template <class T>
class Span1 {
 public:
  Span1() = default;
  Span1(T* first, int n) : p_(first), n_(n) {}
  // A read-only view of a writable one.
  template <class U>
  Span1(const Span1<U>& other) : p_(other.data()), n_(other.size()) {}

  T& operator()(int i) const {
    if (i < 1 || i > n_) indexFault(i, n_);
    return p_[i - 1];
  }
  int size() const { return n_; }
  T* data() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
  int n_ = 0;
};

// The word (counted from 0) that holds element (i, j) of a matrix of `rows`
// rows stored column after column.
inline size_t columnMajorWord(int i, int j, int rows) {
  return static_cast<size_t>(i - 1) + static_cast<size_t>(j - 1) * static_cast<size_t>(rows);
}

template <class T>
class MatView {
 public:
  MatView() = default;
  MatView(T* first, int rows, int cols) : p_(first), rows_(rows), cols_(cols) {}
  template <class U>
  MatView(const MatView<U>& other) : p_(other.data()), rows_(other.rows()), cols_(other.cols()) {}

  T& at(int i, int j) const {
    if (i < 1 || i > rows_) indexFault(i, rows_);
    if (j < 1 || j > cols_) indexFault(j, cols_);
    return p_[columnMajorWord(i, j, rows_)];
  }
  // The same without the index check, for inner loops whose indices are
  // known to lie inside the matrix.
  T& atUnchecked(int i, int j) const { return p_[columnMajorWord(i, j, rows_)]; }
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  T* data() const { return p_; }
  // Column j as a vector view.
  Span1<T> column(int j) const { return Span1<T>(&at(1, j), rows_); }

 private:
  T* p_ = nullptr;
  int rows_ = 0;
  int cols_ = 0;
};

}  // namespace engine
