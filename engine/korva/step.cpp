// The gradient steps of the fit with their exact line search on a quartic
// model of the loss, and the loop of steps and rank images of one
// dimensionality.
#include <algorithm>
#include <cmath>

#include "engine/korva/fit.h"
#include "engine/korva/pairs.h"
#include "engine/korva/progress.h"

namespace engine::korva {

const FitKernels kClassicKernels{DISTAN, SSAGRD, SSAQRT, ALIENC, RIMAGE};

const FitKernels& fastKernelsFor(const SsaWork& w) {
  return w.PAIRS.empty() ? kFastKernels : kPairKernels;
}

const FitKernels& kernelsFor(const SsaWork& w) {
  return w.NV <= MATINP::MAXCOL ? kClassicKernels : fastKernelsFor(w);
}

void copyColumns(MatView<const float> from, MatView<float> to, int rows, int M) {
  for (int a = 1; a <= M; ++a) {
    for (int i = 1; i <= rows; ++i) to.at(i, a) = from.at(i, a);
  }
}

void SSAGRD(const SSAPAR& par, SsaWork& w, int M) {
  const int n = w.NV;
  pulls(par, w);
  const float* pull = w.PSCR.data();
  // Each point's sum takes its pairs in the order of the other point: the
  // pairs (j, i) with j < i, then (i, j) with j > i. Walking the pairs in
  // their own order adds to each point's sum in just that order.
  long double* g = w.GSUM;
  std::fill(g, g + static_cast<size_t>(n) * static_cast<size_t>(M), 0.0L);
  const float* x = w.XCUR.data();
  size_t k = 0;
  for (int i = 0; i < n - 1; ++i) {
    const size_t first = k;
    for (int a = 0; a < M; ++a) {
      const float* xa = x + static_cast<size_t>(a) * n;
      long double* ga = g + static_cast<size_t>(a) * n;
      const float xi = xa[i];
      long double gi = ga[i];
      k = first;
      for (int j = i + 1; j < n; ++j, ++k) {
        const long double p = pull[k];
        gi += p * (xa[j] - xi);
        ga[j] += p * (xi - xa[j]);
      }
      ga[i] = gi;
    }
  }
  for (int a = 0; a < M; ++a) {
    for (int i = 0; i < n; ++i)
      w.XDIR.at(i + 1, a + 1) = static_cast<float>(g[static_cast<size_t>(a) * n + i]);
  }
}

Quartic SSAQRT(const SSAPAR& par, const SsaWork& w, int M) {
  const int n = w.NV;
  const float* g = w.XDIR.data();
  const float* x = w.XCUR.data();
  const float* weight = w.PWGT.data();
  const float* dist = w.DIST.data();
  const float* image = w.RIMG.data();
  long double JJ = 0.0L, HJ = 0.0L, HH = 0.0L, JE = 0.0L, HE = 0.0L;
  size_t k = 0;
  for (int i = 1; i < n; ++i) {
    // The pairs of one point are summed in double precision, the points'
    // sums in extended precision.
    double rowJJ = 0.0, rowHJ = 0.0, rowHH = 0.0, rowJE = 0.0, rowHE = 0.0;
    for (int j = i + 1; j <= n; ++j, ++k) {
      const float wt = weight[k];
      // The short sums over the axes in double precision.
      double T = 0.0, U = 0.0;
      for (int a = 0; a < M; ++a) {
        const size_t ia = static_cast<size_t>(i - 1 + a * n),
                     ja = static_cast<size_t>(j - 1 + a * n);
        const double dg = static_cast<double>(g[ia]) - g[ja];
        T += dg * dg;
        U += dg * (static_cast<double>(x[ia]) - x[ja]);
      }
      const float d = dist[k];
      const float J = static_cast<float>(T) / (2.0f * d);
      const float H = static_cast<float>(U) / (2.0f * d);
      const float e = par.SCALFK * image[k] - d;
      rowJJ += static_cast<double>(wt) * J * J;
      rowHJ += static_cast<double>(wt) * H * J;
      rowHH += static_cast<double>(wt) * H * H;
      rowJE += static_cast<double>(wt) * J * e;
      rowHE += static_cast<double>(wt) * H * e;
    }
    JJ += rowJJ;
    HJ += rowHJ;
    HH += rowHH;
    JE += rowJE;
    HE += rowHE;
  }
  return quarticFromSums(JJ, HJ, HH, JE, HE);
}

Quartic quarticFromSums(long double JJ, long double HJ, long double HH, long double JE,
                        long double HE) {
  Quartic q;
  q.q4 = static_cast<float>(JJ);
  q.q3 = static_cast<float>(-4.0L * HJ);
  q.q2 = static_cast<float>(2.0L * (2.0L * HH - JE));
  q.q1 = static_cast<float>(4.0L * HE);
  return q;
}

bool stepLength(const Quartic& q, float Q, float& t) {
  const CubicRoots roots = CUBSOL(4.0f * q.q4 / Q, 3.0f * q.q3 / Q, 2.0f * q.q2 / Q, q.q1 / Q);
  if (roots.count == 0) return false;
  t = 0.0f;
  if (roots.count == 1) {
    t = roots.t[0];
  } else if (roots.count != 999) {
    t = roots.t[QRTMIN(q.q4, q.q3, q.q2, q.q1, roots)];
    if (t < 0.0f) t = 0.001f;
  }
  return true;
}

bool moveAlongGradient(const SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels) {
  float t = 0.0f;
  if (!stepLength(kernels.quartic(par, w, M), par.QNORM, t)) return false;
  for (int a = 1; a <= M; ++a) {
    for (int i = 1; i <= w.NV; ++i) w.XNEW.at(i, a) = w.XCUR.at(i, a) - t * w.XDIR.at(i, a);
  }
  return true;
}

bool takeStep(const SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels) {
  kernels.gradient(par, w, M);
  if (!moveAlongGradient(par, w, M, kernels)) return false;
  kernels.distances(w, w.XNEW, M);
  return true;
}

bool SSASTP(const SSAPAR& par, SsaWork& w, int M) {
  return takeStep(par, w, M, kClassicKernels);
}

void fitStart(SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels) {
  par.NRI = 0;
  par.NIT = 0;
  copyColumns(w.XCUR, w.XNEW, w.NV, M);
  kernels.distances(w, w.XCUR, M);
  kernels.rankImages(par, w);
  par.NRI = 1;
  kernels.alienation(par, w);
}

bool fitCycle(SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels, int steps) {
  // The images stay the same within a cycle, so the distances of a step's
  // new configuration and the next step's gradient there may come from one
  // pass over the pairs.
  bool gradientMade = false;
  for (int step = 1; step <= steps; ++step) {
    if (!gradientMade) kernels.gradient(par, w, M);
    if (!moveAlongGradient(par, w, M, kernels)) return false;
    gradientMade = kernels.distancesAndGradient && step < steps;
    if (gradientMade) {
      kernels.distancesAndGradient(par, w, w.XNEW, M);
    } else {
      kernels.distances(w, w.XNEW, M);
    }
    par.NIT = par.NIT + 1;
    copyColumns(w.XNEW, w.XCUR, w.NV, M);
  }
  kernels.rankImages(par, w);
  par.NRI = par.NRI + 1;
  kernels.alienation(par, w);
  if (w.PROGRESS) w.PROGRESS->cycle(par.NRI);
  return true;
}

bool fitFrom(SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels) {
  fitStart(par, w, M, kernels);
  float K0 = par.ALIEN;
  for (int cycle = 1; cycle <= MAXRI && K0 >= EPSK; ++cycle) {
    if (!fitCycle(par, w, M, kernels)) return false;
    const float K1 = par.ALIEN;
    if (std::fabs(K0 - K1) < EPSC) break;
    K0 = K1;
  }
  return true;
}

bool fitDimensionality(SSAPAR& par, SsaWork& w, int M) {
  copyColumns(w.XINI, w.XCUR, w.NV, M);
  const bool fitted = fitFrom(par, w, M, kernelsFor(w));
  storeFit(w);
  if (w.PROGRESS) w.PROGRESS->fitDone();
  return fitted;
}

}  // namespace engine::korva
