// The start of the fit on pairs: the leading eigenvectors of the
// double-centred matrix of the coefficients on their common scale, applied
// column by column of the coefficients' upper triangle without being made;
// and the locality weights.
#include <algorithm>
#include <numeric>

#include "engine/korva/chunks.h"
#include "engine/korva/lanczos.h"
#include "engine/korva/pairs.h"

namespace engine::korva {

namespace {

// y := D x for the symmetric matrix D with the upper triangle COLUMNS (0 on
// the diagonal), each chunk's sums apart.
void triangleProduct(const std::vector<float>& columns, size_t n, const double* x, double* y) {
  std::vector<double> sums(kChunks * n, 0.0);
  forEachTriangleColumn(n, [&](int c, size_t j, size_t first) {
    double* part = sums.data() + static_cast<size_t>(c) * n;
    const float* coef = columns.data() + first;
    const double xj = x[j];
    double along = 0.0;
    for (size_t i = 0; i < j; ++i) {
      part[i] += coef[i] * xj;
      along += coef[i] * x[i];
    }
    part[j] += along;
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
  DoubleCentred(const std::vector<float>& columns, size_t n)
      : columns_(columns), n_(n), rows_(n) {
    const std::vector<double> ones(n, 1.0);
    triangleProduct(columns_, n_, ones.data(), rows_.data());
    total_ = std::accumulate(rows_.begin(), rows_.end(), 0.0) / 2.0;
  }
  void operator()(const double* x, double* y) const {
    triangleProduct(columns_, n_, x, y);
    const double n = static_cast<double>(n_);
    const double sum = std::accumulate(x, x + n_, 0.0);
    double rowsDotX = 0.0;
    for (size_t i = 0; i < n_; ++i) rowsDotX += rows_[i] * x[i];
    const double centre = 2.0 * total_ / (n * n);
    for (size_t i = 0; i < n_; ++i) y[i] = rows_[i] / n * sum + rowsDotX / n - y[i] - centre * sum;
  }

 private:
  const std::vector<float>& columns_;
  size_t n_;
  std::vector<double> rows_;
  double total_ = 0.0;
};

}  // namespace

SymegOutcome startFromColumns(const SSAPAR& par, const std::vector<float>& COLUMNS,
                              MatView<float> XCUR, Span1<float> VALUES) {
  int num = par.MAXDIM;
  const SymegOutcome outcome = symegParameters(par.NV, par.NV, 1, num);
  if (outcome.message != SymegMessage::None) return outcome;
  const DoubleCentred B(COLUMNS, static_cast<size_t>(par.NV));
  leadingEigenvectors([&B](const double* x, double* y) { B(x, y); }, num, XCUR, VALUES);
  return outcome;
}

void weighPairs(const SSAPAR& par, SsaWork& w) {
  if (par.WEIGHT != 0) {
    for (int k = 0; k < w.NPAIR; ++k) w.PWGT.data()[k] = localityWeight(par, w.RIMG.data()[k]);
  }
  w.WEIGHTED = true;
}

}  // namespace engine::korva
