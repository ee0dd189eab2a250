// The start of the fit on pairs: the coefficients, which the places of the
// rank images hold until the first of them, on the common scale; the leading
// eigenvectors of their double-centred matrix, applied pair by pair; and the
// locality weights.
#include <algorithm>
#include <numeric>

#include "engine/korva/chunks.h"
#include "engine/korva/lanczos.h"
#include "engine/korva/pairs.h"

namespace engine::korva {

namespace {

void toCommonScale(const SSAPAR& par, SsaWork& w) {
  float* coef = w.RIMG.data();
  const auto n = static_cast<size_t>(w.NPAIR);
  const auto [lo, hi] = std::minmax_element(coef, coef + n);
  const CommonScale scale = commonScale(par, *lo, *hi);
  for (size_t k = 0; k < n; ++k) coef[k] = scale(coef[k]);
}

// y := D x for the symmetric matrix D of the coefficients (0 on the diagonal
// and for missing pairs).
void coefficientProduct(const SsaWork& w, const double* x, double* y) {
  const size_t n = static_cast<size_t>(w.NV);
  std::vector<double> sums(kChunks * n, 0.0);
  forEachChunk(static_cast<size_t>(w.NPAIR), [&](int c, ChunkRange r) {
    double* part = sums.data() + static_cast<size_t>(c) * n;
    for (size_t k = r.first; k < r.end; ++k) {
      const int i = firstPoint(w.PAIRS[k]), j = secondPoint(w.PAIRS[k]);
      const double delta = w.RIMG.data()[k];
      part[i] += delta * x[j];
      part[j] += delta * x[i];
    }
  });
  for (size_t i = 0; i < n; ++i) {
    double total = 0.0;
    for (int c = 0; c < kChunks; ++c) total += sums[c * n + i];
    y[i] = total;
  }
}

// The double-centred matrix B(j, k) = (r_j + r_k) / n - D(j, k) - 2 S / n^2,
// with r the row sums of D and S the sum over the pairs, as its products.
class DoubleCentred {
 public:
  explicit DoubleCentred(const SsaWork& w)
      : w_(w), n_(static_cast<size_t>(w.NV)), rows_(n_), ones_(n_, 1.0) {
    coefficientProduct(w_, ones_.data(), rows_.data());
    total_ = std::accumulate(rows_.begin(), rows_.end(), 0.0) / 2.0;
  }
  void operator()(const double* x, double* y) const {
    coefficientProduct(w_, x, y);
    const double n = static_cast<double>(n_);
    const double sum = std::accumulate(x, x + n_, 0.0);
    double rowsDotX = 0.0;
    for (size_t i = 0; i < n_; ++i) rowsDotX += rows_[i] * x[i];
    const double centre = 2.0 * total_ / (n * n);
    for (size_t i = 0; i < n_; ++i) y[i] = rows_[i] / n * sum + rowsDotX / n - y[i] - centre * sum;
  }

 private:
  const SsaWork& w_;
  size_t n_;
  std::vector<double> rows_, ones_;
  double total_ = 0.0;
};

}  // namespace

SymegOutcome startFromPairs(const SSAPAR& par, SsaWork& w) {
  toCommonScale(par, w);
  int num = par.MAXDIM;
  const SymegOutcome outcome = symegParameters(w.NV, w.NV, 1, num);
  if (outcome.message != SymegMessage::None) return outcome;
  const DoubleCentred B(w);
  leadingEigenvectors([&B](const double* x, double* y) { B(x, y); }, num, w.XCUR, w.PSCR);
  if (par.WEIGHT != 0) {
    for (int k = 0; k < w.NPAIR; ++k) w.PWGT.data()[k] = localityWeight(par, w.RIMG.data()[k]);
  }
  w.WEIGHTED = true;
  return outcome;
}

}  // namespace engine::korva
