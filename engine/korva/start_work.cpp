// Copies of the changing arrays of a fit for a start on its own thread.
#include "engine/korva/start_work.h"

#include <algorithm>

namespace engine::korva {

namespace {

// Replaces STORE's contents with the viewed elements and returns a view of the same length over
// that copy, so the result points into storage the StartWork owns. STORE must not be resized
// afterwards, or the view dangles.
template <class T, class View>
View copyInto(std::vector<T>& store, View view) {
  store.assign(view.data(), view.data() + view.size());
  return View(store.data(), view.size());
}

}  // namespace

// W_ begins as a copy of W, so the arrays a fit only reads (weights, tie classes, XINI) keep
// pointing at the original's storage. Each changing array is then re-pointed at a member copy.
StartWork::StartWork(const SsaWork& w) : w_(w) {
  // The copy has no progress reporter of its own.
  w_.PROGRESS = nullptr;
  w_.PCOEF = copyInto(pcoef_, w.PCOEF);
  w_.PSCR = copyInto(pscr_, w.PSCR);
  w_.DIST = copyInto(dist_, w.DIST);
  w_.RIMG = copyInto(image_, w.RIMG);
  w_.PERM = copyInto(perm_, w.PERM);
  w_.PAIRS = copyInto(pairs_, w.PAIRS);
  w_.SPARE = copyInto(spare_, w.SPARE);
  // For example, NV = 10 with 3 columns gives a block of 30 floats. CONFIGS_ then holds 90 floats,
  // with XCUR, XNEW and XDIR one after another. They are sized but not copied.
  const size_t block = static_cast<size_t>(w.NV) * static_cast<size_t>(w.XCUR.cols());
  configs_.resize(3 * block);
  w_.XCUR = MatView<float>(configs_.data(), w.NV, w.XCUR.cols());
  w_.XNEW = MatView<float>(configs_.data() + block, w.NV, w.XCUR.cols());
  w_.XDIR = MatView<float>(configs_.data() + 2 * block, w.NV, w.XCUR.cols());
  // The sort scratch is new, not copied, and exists only when the original has one.
  if (w.SORT) {
    sort_ = std::make_unique<SortScratch>(w.NPAIR);
    w_.SORT = sort_.get();
  }
  // Fresh sums are made only when the original has them: NV x columns for GSUM, NV for FSUM and 3
  // NV for ROWS.
  if (w.GSUM) {
    gsum_.resize(block);
    fsum_.resize(static_cast<size_t>(w.NV));
    rows_.resize(3 * static_cast<size_t>(w.NV));
    w_.GSUM = gsum_.data();
    w_.FSUM = fsum_.data();
    w_.ROWS = rows_.data();
  }
}

}  // namespace engine::korva
