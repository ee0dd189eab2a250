// Distances, rank images (with the reordering of tied pairs) and the
// coefficient of alienation of the current configuration.
#include <algorithm>
#include <cmath>

#include "engine/korva/fit.h"
#include "engine/korva/shells.h"

namespace engine::korva {

void DISTAN(SsaWork& w, MatView<const float> X, int M) {
  const int n = w.NV;
  const float* x = M > 0 ? &X.at(1, 1) : nullptr;
  float* dist = w.DIST.data();
  size_t k = 0;
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      long double sum = 0.0L;
      for (int a = 0; a < M; ++a) {
        const long double diff = static_cast<long double>(x[i - 1 + a * n]) - x[j - 1 + a * n];
        sum += diff * diff;
      }
      const float d = static_cast<float>(std::sqrt(sum));
      dist[k++] = d < kFloor ? kFloor : d;
    }
  }
}

bool allWeighted(const SsaWork& w) {
  for (int k = 1; k <= w.NPAIR; ++k)
    if (w.PWGT(k) == 0.0f) return false;
  return true;
}

namespace {

// A class of two pairs, the commonest by far: its lower rank goes to the pair of the shorter
// distance, the first on a tie, as the sort would give them.
void orderPair(SsaWork& w, int a, int b) {
  const int32_t lowest = std::min(wholeOf(w.PCOEF(a)), wholeOf(w.PCOEF(b)));
  const bool swap = w.DIST(b) < w.DIST(a);
  w.PCOEF(swap ? b : a) = wholeWord(lowest);
  w.PCOEF(swap ? a : b) = wholeWord(lowest + 1);
}

}  // namespace

void TIERNK(const SSAPAR& par, SsaWork& w) {
  int pos = 1;
  for (int c = 1; c <= par.NTIECL; ++c) {
    const int size = wholeOf(w.TIECLS(pos));
    if (size == 2) {
      orderPair(w, wholeOf(w.TIECLS(pos + 1)), wholeOf(w.TIECLS(pos + 2)));
      pos += 3;
      continue;
    }
    int32_t lowest = 0;
    for (int p = 1; p <= size; ++p) {
      w.PERM(p) = wholeOf(w.TIECLS(pos + p));
      const int32_t rank = wholeOf(w.PCOEF(w.PERM(p)));
      if (p == 1 || rank < lowest) lowest = rank;
    }
    sortFromOrder(size, w.DIST, w.PERM, *w.SORT);
    for (int p = 1; p <= size; ++p) w.PCOEF(w.PERM(p)) = wholeWord(lowest + p - 1);
    pos += size + 1;
  }
}

void RIMAGE(const SSAPAR& par, SsaWork& w) {
  if (par.NTIECL > 0) TIERNK(par, w);
  // Equal distances give equal rank images whatever their order, so the
  // distances alone are sorted, unless a zero weight sorts some pairs last.
  const float* rank = w.PCOEF.data();
  float* image = w.RIMG.data();
  if (w.WEIGHTED) {
    float* sorted = w.PSCR.data();
    sortPositiveValues(static_cast<size_t>(w.NPAIR), w.DIST.data(), sorted,
                       w.SORT->values.data());
    for (int k = 0; k < w.NPAIR; ++k) image[k] = sorted[wholeOf(rank[k]) - 1];
    return;
  }
  sortByKey(w.NPAIR, w.DIST, w.PERM, w.PWGT, *w.SORT);
  // The pair of coefficient rank r receives the r-th smallest distance.
  const float* dist = w.DIST.data();
  const int32_t* perm = w.PERM.data();
  for (int k = 0; k < w.NPAIR; ++k) image[k] = dist[perm[wholeOf(rank[k]) - 1] - 1];
}

void ALIENC(SSAPAR& par, const SsaWork& w) {
  const float* weight = w.PWGT.data();
  const float* dist = w.DIST.data();
  const float* image = w.RIMG.data();
  long double P = 0.0L, S = 0.0L, Sstar = 0.0L;
  for (int k = 0; k < w.NPAIR; ++k) {
    const long double wt = weight[k];
    const long double d = dist[k];
    const long double ds = image[k];
    P += wt * d * ds;
    S += wt * d * d;
    Sstar += wt * ds * ds;
  }
  const float s = static_cast<float>(S / P);
  const float Q = static_cast<float>(par.WEIGHT == 0 ? S : Sstar);
  long double L = 0.0L;
  for (int k = 0; k < w.NPAIR; ++k) {
    const long double e = s * image[k] - dist[k];
    L += weight[k] * e * e;
  }
  par.SCALFK = s;
  par.QNORM = Q;
  par.ALIEN = static_cast<float>(std::sqrt(static_cast<float>(L) / (s * s * Q)));
}

void storeFit(SsaWork& w) {
  // The fit on pairs has no square matrix, and its runs write no distances.
  if (!w.PAIRS.empty()) return;
  int k = 0;
  for (int i = 1; i < w.NV; ++i) {
    for (int j = i + 1; j <= w.NV; ++j) {
      ++k;
      w.SQMAT.at(i, j) = w.DIST(k);
      w.SQMAT.at(j, i) = w.RIMG(k);
    }
  }
}

}  // namespace engine::korva
