// Single-precision ports of the tridiagonalisation, rational QR, inverse
// iteration and back-transformation routines, statement for statement.
#include "engine/korva/eispack.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::korva {

namespace {

float signOf(float magnitude, float sign) {
  return sign >= 0.0f ? std::fabs(magnitude) : -std::fabs(magnitude);
}

// The vector p = A u / H of a Householder step, into E(1..L), and their
// sum F = p'u: A is the lower triangle of rows and columns 1..L and u its row
// I, copied into U. Each element of p is summed over K in ascending order, as
// the row-by-row statement of the step sums it; the loops only visit the
// columns of A instead of its rows (a column is contiguous), and sum four
// elements side by side. Indices here count from 0.
float householderProduct(int L, float H, MatView<float> A, Span1<float> E, const float* U) {
  const auto column = [&](int c) { return &A.atUnchecked(1, c + 1); };
  float* const p = E.data();
  // The terms of the columns k <= j: column k of the lower triangle meets
  // every element j >= k.
  std::fill(p, p + L, 0.0f);
  for (int k = 0; k < L; ++k) {
    const float* const a = column(k);
    const float u = U[k];
    for (int j = k; j < L; ++j) p[j] = p[j] + a[j] * u;
  }
  // The terms k > j, down column j, four elements at a time.
  int j = 0;
  for (; j + 4 <= L; j += 4) {
    const float *a0 = column(j), *a1 = column(j + 1), *a2 = column(j + 2), *a3 = column(j + 3);
    float G0 = p[j], G1 = p[j + 1], G2 = p[j + 2], G3 = p[j + 3];
    G0 = G0 + a0[j + 1] * U[j + 1];
    G0 = G0 + a0[j + 2] * U[j + 2];
    G1 = G1 + a1[j + 2] * U[j + 2];
    G0 = G0 + a0[j + 3] * U[j + 3];
    G1 = G1 + a1[j + 3] * U[j + 3];
    G2 = G2 + a2[j + 3] * U[j + 3];
    for (int k = j + 4; k < L; ++k) {
      G0 = G0 + a0[k] * U[k];
      G1 = G1 + a1[k] * U[k];
      G2 = G2 + a2[k] * U[k];
      G3 = G3 + a3[k] * U[k];
    }
    p[j] = G0, p[j + 1] = G1, p[j + 2] = G2, p[j + 3] = G3;
  }
  for (; j < L; ++j) {
    const float* const a = column(j);
    float G = p[j];
    for (int k = j + 1; k < L; ++k) G = G + a[k] * U[k];
    p[j] = G;
  }
  float F = 0.0f;
  for (j = 0; j < L; ++j) {
    p[j] = p[j] / H;
    F = F + p[j] * U[j];
  }
  return F;
}

// One Householder step on row I of A (I > 1, nonzero scale); U has room for
// the row.
void reduceRow(int I, float SCALE, MatView<float> A, Span1<float> E, Span1<float> E2,
               float* U) {
  const int L = I - 1;
  float H = 0.0f;
  for (int K = 1; K <= L; ++K) {
    A.at(I, K) = A.at(I, K) / SCALE;
    H = H + A.at(I, K) * A.at(I, K);
  }
  E2(I) = SCALE * SCALE * H;
  float F = A.at(I, L);
  float G = -signOf(std::sqrt(H), F);
  E(I) = SCALE * G;
  H = H - F * G;
  A.at(I, L) = F - G;
  if (L != 1) {
    // The cubic part of the reduction; all indices lie within 1..I, so the
    // elements are reached without the checked accessor. From here indices
    // count from 0.
    for (int k = 0; k < L; ++k) U[k] = A.atUnchecked(I, k + 1);
    H = householderProduct(L, H, A, E, U) / (H + H);
    float* const q = E.data();
    for (int j = 0; j < L; ++j) q[j] = q[j] - H * U[j];
    // A = A - u q' - q u' on the lower triangle, column by column.
    for (int k = 0; k < L; ++k) {
      float* const a = &A.atUnchecked(1, k + 1);
      const float qk = q[k], uk = U[k];
      for (int j = k; j < L; ++j) a[j] = a[j] - U[j] * qk - q[j] * uk;
    }
  }
  for (int K = 1; K <= L; ++K) A.at(I, K) = SCALE * A.at(I, K);
}

}  // namespace

void TRED1(int N, MatView<float> A, Span1<float> D, Span1<float> E, Span1<float> E2) {
  std::vector<float> row(static_cast<size_t>(N));
  for (int I = 1; I <= N; ++I) D(I) = A.at(I, I);
  for (int I = N; I >= 1; --I) {
    const int L = I - 1;
    float SCALE = 0.0f;
    for (int K = 1; K <= L; ++K) SCALE = SCALE + std::fabs(A.at(I, K));
    if (L < 1 || SCALE == 0.0f) {
      E(I) = 0.0f;
      E2(I) = 0.0f;
    } else {
      reduceRow(I, SCALE, A, E, E2, row.data());
    }
    const float H = D(I);
    D(I) = A.at(I, I);
    A.at(I, I) = H;
  }
}

namespace {

// The state of the rational QR iteration that its steps share.
struct RatqrState {
  float F = 0, P = 0, Q = 0, R = 0, S = 0, EP = 0, QP = 0, ERR = 0, TOT = 0, DELTA = 0;
  int I = 0;
};

// Converged: the eigenvalue met the tolerance; Irregular: the iterates
// stopped decreasing before that; Indefinite: a negative pivot.
enum class Step { Converged, Again, Irregular, Indefinite };

// One QR transformation for eigenvalue K (from the top of the iteration).
Step qrTransformation(int N, int K, float& EPS1, Span1<float> W, Span1<float> BD, RatqrState& st) {
  st.TOT = st.TOT + st.S;
  st.DELTA = W(N) - st.S;
  st.I = N;
  st.F = std::fabs(kMachep * st.TOT);
  if (EPS1 < st.F) EPS1 = st.F;
  if (st.DELTA <= EPS1) return st.DELTA < -EPS1 ? Step::Indefinite : Step::Converged;
  for (int J = K + 1; J <= N; ++J) {
    const float bound = kMachep * (W(J) + W(J - 1));
    if (BD(J) <= bound * bound) BD(J) = 0.0f;
  }
  st.F = BD(N) / st.DELTA;
  st.QP = st.DELTA + st.F;
  st.P = 1.0f;
  for (int I = N - 1; I >= K; --I) {
    st.I = I;
    st.Q = W(I) - st.S - st.F;
    st.R = st.Q / st.QP;
    st.P = st.P * st.R + 1.0f;
    st.EP = st.F * st.R;
    W(I + 1) = st.QP + st.EP;
    st.DELTA = st.Q - st.EP;
    if (st.DELTA <= EPS1) return st.DELTA < -EPS1 ? Step::Indefinite : Step::Converged;
    st.F = BD(I) / st.Q;
    st.QP = st.DELTA + st.F;
    BD(I + 1) = st.QP * st.EP;
  }
  W(K) = st.QP;
  st.S = st.QP / st.P;
  return st.TOT + st.S > st.TOT ? Step::Again : Step::Irregular;
}

// The irregular end of an iteration: deflate the smallest diagonal element.
void deflateMinimum(int N, int K, Span1<float> W, RatqrState& st) {
  st.S = 0.0f;
  st.DELTA = st.QP;
  for (int J = K; J <= N; ++J) {
    if (W(J) > st.DELTA) continue;
    st.I = J;
    st.DELTA = W(J);
  }
}

// Moves the converged eigenvalue (at I) to position K.
void acceptEigenvalue(int N, int K, Span1<float> W, Span1<float> IND, Span1<float> BD,
                      RatqrState& st) {
  if (st.I < N) BD(st.I + 1) = BD(st.I) * st.F / st.QP;
  const float II = IND(st.I);
  for (int J = st.I - 1; J >= K; --J) {
    W(J + 1) = W(J) - st.S;
    BD(J + 1) = BD(J);
    IND(J + 1) = IND(J);
  }
  W(K) = st.TOT;
  st.ERR = st.ERR + std::fabs(st.DELTA);
  BD(K) = st.ERR;
  IND(K) = II;
}

}  // namespace

int RATQR(int N, float EPS1, Span1<const float> D, Span1<const float> E, Span1<float> E2, int M,
          Span1<float> W, Span1<float> IND, Span1<float> BD, bool SMALLEST, int IDEF) {
  int IERR = 0;
  int JDEF = IDEF;
  for (int I = 1; I <= N; ++I) W(I) = D(I);
  // The largest eigenvalues are the smallest of the negated matrix.
  if (!SMALLEST) {
    for (int I = 1; I <= N; ++I) W(I) = -W(I);
    JDEF = -JDEF;
  }
  RatqrState st;
  st.TOT = W(1);
  float Q = 0.0f;
  int J = 0;
  for (int I = 1; I <= N; ++I) {
    const float P = Q;
    if (I == 1 || !(P > kMachep * (std::fabs(D(I)) + std::fabs(D(I - 1))))) E2(I) = 0.0f;
    BD(I) = E2(I);
    if (E2(I) == 0.0f) J = J + 1;
    IND(I) = static_cast<float>(J);
    Q = I != N ? std::fabs(E(I + 1)) : 0.0f;
    st.TOT = std::min(W(I) - P - Q, st.TOT);
  }
  if (JDEF == 1 && st.TOT < 0.0f) {
    st.TOT = 0.0f;
  } else {
    for (int I = 1; I <= N; ++I) W(I) = W(I) - st.TOT;
  }
  for (int K = 1; K <= M; ++K) {
    Step step;
    while ((step = qrTransformation(N, K, EPS1, W, BD, st)) == Step::Again) {
    }
    if (step == Step::Indefinite) return 6 * N + 1;
    if (step == Step::Irregular) {
      IERR = 5 * N + K;
      deflateMinimum(N, K, W, st);
    }
    acceptEigenvalue(N, K, W, IND, BD, st);
  }
  if (!SMALLEST) {
    E2(1) = 2.0f;
    for (int I = 1; I <= N; ++I) W(I) = -W(I);
  }
  return IERR;
}

}  // namespace engine::korva
