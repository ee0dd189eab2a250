// The fast arithmetic of the fit: the same distances, gradient, quartic and
// coefficient of alienation as the classic routines, computed row by row of
// pairs in loops without dependences from one element to the next, with
// float values and double-precision sums.
#include <algorithm>
#include <cmath>

#include "engine/korva/fit.h"

namespace engine::korva {

namespace {

// The sum of V[0..m) in double precision, over four interleaved partial sums
// (a fixed order, so that every run adds alike).
double sumOf(const float* v, int m) {
  double s[4] = {0.0, 0.0, 0.0, 0.0};
  int t = 0;
  for (; t + 4 <= m; t += 4) {
    for (int r = 0; r < 4; ++r) s[r] += v[t + r];
  }
  for (; t < m; ++t) s[0] += v[t];
  return (s[0] + s[1]) + (s[2] + s[3]);
}

}  // namespace

// Element by element, so that it gives the classic results to the last bit
// however many elements the processor takes at a time.
void pulls(const SSAPAR& par, SsaWork& w) {
  const float s = par.SCALFK;
  const float* __restrict weight = w.PWGT.data();
  const float* __restrict dist = w.DIST.data();
  const float* __restrict image = w.RIMG.data();
  float* __restrict pull = w.PSCR.data();
  for (int k = 0; k < w.NPAIR; ++k) pull[k] = weight[k] * (s * image[k] - dist[k]) / dist[k];
}

namespace {

// Row i (from 0) of the pairs (i, j), j > i: its first pair number (from 0)
// and its length.
struct Row {
  size_t first;
  int length;
};
Row rowOf(int n, int i) {
  return {static_cast<size_t>(i) * (2 * static_cast<size_t>(n) - i - 1) / 2, n - 1 - i};
}

void fastDistances(SsaWork& w, MatView<const float> X, int M) {
  const int n = w.NV;
  for (int i = 0; i < n - 1; ++i) {
    const Row row = rowOf(n, i);
    float* d = w.DIST.data() + row.first;
    std::fill(d, d + row.length, 0.0f);
    for (int a = 1; a <= M; ++a) {
      const float* x = &X.at(1, a) + i + 1;
      const float xi = x[-1];
      for (int t = 0; t < row.length; ++t) {
        const float diff = xi - x[t];
        d[t] += diff * diff;
      }
    }
    for (int t = 0; t < row.length; ++t) d[t] = std::max(std::sqrt(d[t]), kFloor);
  }
}

void fastGradient(const SSAPAR& par, SsaWork& w, int M) {
  const int n = w.NV;
  pulls(par, w);
  const float* pull = w.PSCR.data();
  float* term = w.ROWS;
  for (int a = 1; a <= M; ++a) {
    const float* x = &w.XCUR.at(1, a);
    double* g = w.FSUM;
    std::fill(g, g + n, 0.0);
    for (int i = 0; i < n - 1; ++i) {
      const Row row = rowOf(n, i);
      const float* p = pull + row.first;
      const float* xj = x + i + 1;
      double* gj = g + i + 1;
      for (int t = 0; t < row.length; ++t) {
        term[t] = p[t] * (xj[t] - x[i]);
        gj[t] -= term[t];
      }
      g[i] += sumOf(term, row.length);
    }
    for (int i = 0; i < n; ++i) w.XDIR.at(i + 1, a) = static_cast<float>(g[i]);
  }
}

// The five weighted sums of products of a row's J, H and e, each in double
// precision over four interleaved partial sums: J and H from the sums T and U
// over the axes, halved and divided by the distance d, and e = s d* - d.
QuarticSums rowSums(const float* wt, const float* T, const float* U, const float* d,
                    const float* image, float s, int m) {
  double jj[4] = {}, hj[4] = {}, hh[4] = {}, je[4] = {}, he[4] = {};
  const auto add = [&](int r, int t) {
    const float half = 0.5f / d[t];
    const float J = T[t] * half, H = U[t] * half, E = s * image[t] - d[t];
    const float wj = wt[t] * J;
    const float wh = wt[t] * H;
    jj[r] += wj * J;
    hj[r] += wh * J;
    hh[r] += wh * H;
    je[r] += wj * E;
    he[r] += wh * E;
  };
  int t = 0;
  for (; t + 4 <= m; t += 4) {
    for (int r = 0; r < 4; ++r) add(r, t + r);
  }
  for (; t < m; ++t) add(0, t);
  const auto total = [](const double* v) { return (v[0] + v[1]) + (v[2] + v[3]); };
  return {total(jj), total(hj), total(hh), total(je), total(he)};
}

Quartic fastQuartic(const SSAPAR& par, const SsaWork& w, int M) {
  const int n = w.NV;
  // Per pair of a row: the sums T and U over the axes.
  float* __restrict J = w.ROWS;
  float* __restrict H = w.ROWS + n;
  const float s = par.SCALFK;
  QuarticSums sums;
  for (int i = 0; i < n - 1; ++i) {
    const Row row = rowOf(n, i);
    for (int a = 1; a <= M; ++a) {
      const float* gj = &w.XDIR.at(1, a) + i + 1;
      const float* xj = &w.XCUR.at(1, a) + i + 1;
      const float gi = gj[-1], xi = xj[-1];
      if (a == 1) {
        for (int t = 0; t < row.length; ++t) {
          J[t] = (gi - gj[t]) * (gi - gj[t]);
          H[t] = (gi - gj[t]) * (xi - xj[t]);
        }
      } else {
        for (int t = 0; t < row.length; ++t) {
          J[t] += (gi - gj[t]) * (gi - gj[t]);
          H[t] += (gi - gj[t]) * (xi - xj[t]);
        }
      }
    }
    sums += rowSums(w.PWGT.data() + row.first, J, H, w.DIST.data() + row.first,
                    w.RIMG.data() + row.first, s, row.length);
  }
  return quarticFromSums(sums.JJ, sums.HJ, sums.HH, sums.JE, sums.HE);
}

// One pass: the loss follows from three sums (alienationFromSums), which
// double precision holds to far more digits than K shows.
void fastAlienation(SSAPAR& par, const SsaWork& w) {
  const float* weight = w.PWGT.data();
  const float* dist = w.DIST.data();
  const float* image = w.RIMG.data();
  double p[4] = {}, sq[4] = {}, sqs[4] = {};
  const auto add = [&](int r, int k) {
    const double wd = static_cast<double>(weight[k]) * dist[k];
    p[r] += wd * image[k];
    sq[r] += wd * dist[k];
    sqs[r] += static_cast<double>(weight[k]) * image[k] * image[k];
  };
  int k = 0;
  for (; k + 4 <= w.NPAIR; k += 4) {
    for (int r = 0; r < 4; ++r) add(r, k + r);
  }
  for (; k < w.NPAIR; ++k) add(0, k);
  const auto total = [](const double* v) { return (v[0] + v[1]) + (v[2] + v[3]); };
  alienationFromSums(par, total(p), total(sq), total(sqs));
}

}  // namespace

void alienationFromSums(SSAPAR& par, double P, double S, double SSTAR) {
  const double s = S / P;
  const double Q = par.WEIGHT == 0 ? S : SSTAR;
  const double L = std::max(s * s * SSTAR - 2.0 * s * P + S, 0.0);
  par.SCALFK = static_cast<float>(s);
  par.QNORM = static_cast<float>(Q);
  par.ALIEN = static_cast<float>(std::sqrt(L / (s * s * Q)));
}

const FitKernels kFastKernels{fastDistances, fastGradient, fastQuartic, fastAlienation, RIMAGE};

}  // namespace engine::korva
