// The large-table eigen solver against eigenvectors known in closed form and against the
// classic solver on the sizes that it serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/korva/lanczos.h"
#include "engine/korva/symeg.h"
#include "tests/engine/common/harness.h"

namespace engine::korva {
namespace {

struct Leading {
  std::vector<float> z, d;
  LanczosStatus status;
  int n;
  Leading(const std::vector<float>& a, int n_, int num) : z(n_ * num), d(num), n(n_) {
    status = leadingEigenvectors(MatView<const float>(a.data(), n, n), num,
                                 MatView<float>(z.data(), n, num), Span1<float>(d.data(), num));
  }
  float vec(int i, int j) const { return z[(i - 1) + (j - 1) * n]; }
};

// The cosine of the angle between column j of the result and the vector v.
double cosine(const Leading& e, int j, const std::vector<double>& v) {
  double dot = 0.0, vv = 0.0;
  for (int i = 1; i <= e.n; ++i) {
    dot += e.vec(i, j) * v[i - 1];
    vv += v[i - 1] * v[i - 1];
  }
  return dot / std::sqrt(vv);
}

// 2 - 2 cos(k pi / (n + 1)) with the vectors sin(i k pi / (n + 1)): the largest come with the
// largest k. Negated, the matrix has them as its smallest, and the largest are the others.
TEST(Lanczos, SecondDifferenceMatrixMatchesItsClosedForm) {
  for (int n : {7, 300}) {
    SCOPED_TRACE(n);
    std::vector<float> A(static_cast<size_t>(n) * n, 0.0f);
    for (int i = 0; i < n; ++i) {
      A[i + i * n] = 2.0f;
      if (i + 1 < n) A[(i + 1) + i * n] = A[i + (i + 1) * n] = -1.0f;
    }
    const Leading e(A, n, 3);
    EXPECT_EQ(e.status, LanczosStatus::Converged);
    for (int j = 1; j <= 3; ++j) {
      const double k = n + 1 - j;
      const double angle = k * std::numbers::pi / (n + 1);
      EXPECT_NEAR(e.d[j - 1], 2.0 - 2.0 * std::cos(angle), 1e-5);
      std::vector<double> v(n);
      for (int i = 1; i <= n; ++i) v[i - 1] = std::sin(i * angle);
      EXPECT_NEAR(std::fabs(cosine(e, j, v)), 1.0, 1e-5) << j;
    }
  }
}

// Every vector is turned so that its component of largest size is positive.
TEST(Lanczos, DiagonalMatrixGivesUnitAxesTurnedPositive) {
  const std::vector<float> A = {1, 0, 0, 0, 0, -5, 0, 0, 0, 0, 3, 0, 0, 0, 0, 2};
  const Leading e(A, 4, 2);
  EXPECT_FLOAT_EQ(e.d[0], 3.0f);
  EXPECT_FLOAT_EQ(e.d[1], 2.0f);
  EXPECT_NEAR(e.vec(3, 1), 1.0f, 1e-6);
  EXPECT_NEAR(e.vec(4, 2), 1.0f, 1e-6);
}

// The norm of B v - lambda v.
double residual(const std::vector<float>& B, int n, const float* v, float lambda) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    double bv = 0.0;
    for (int k = 0; k < n; ++k) bv += static_cast<double>(B[i + k * n]) * v[k];
    sum += (bv - lambda * v[i]) * (bv - lambda * v[i]);
  }
  return std::sqrt(sum);
}

// On the double-centred matrices of the procedure's start, up to the classic solver's 200
// points, the same start as SYMEG, up to the sign of each vector and the rounding of the
// single-precision classic solver. Its eigenvalues lie close together (the dissimilarities run
// from 1 to 2), so its rounding turns a vector by up to its residual over the distance to the
// next eigenvalue; the large solver's own residuals are those of rounding to float.
TEST(Lanczos, GivesTheClassicStartOnClassicSizes) {
  for (int n : {12, 80, 200}) {
    SCOPED_TRACE(n);
    enginetest::WorkArea f(n, 2);
    std::vector<std::vector<double>> points(n, std::vector<double>(2));
    for (int i = 0; i < n; ++i) {
      points[i][0] = 4 * std::sin(1.7 * i);
      points[i][1] = std::sin(2.9 * i + 1.3);
    }
    f.coefficientsFromPoints(points, enginetest::WorkArea::Metric::Euclidean);
    SSATRF(f.par, f.w);
    SSADBC(f.w);
    const std::vector<float> B(f.w.SQMAT.data(), f.w.SQMAT.data() + static_cast<size_t>(n) * n);
    const Leading large(B, n, 3);
    std::vector<float> a = B, z(n * 2), d(2), work(9 * n);
    int num = 2;
    ASSERT_EQ(SYMEG(n, n, MatView<float>(a.data(), n, n), 1, MatView<float>(z.data(), n, 2),
                    Span1<float>(d.data(), 2), 1, num, Span1<float>(work.data(), 9 * n))
                  .message,
              SymegMessage::None);
    for (int j = 1; j <= 2; ++j) {
      EXPECT_NEAR(large.d[j - 1], d[j - 1], 1e-5 * std::fabs(d[0])) << j;
      EXPECT_LT(residual(B, n, &large.z[(j - 1) * n], large.d[j - 1]), 1e-6) << j;
      double gap = 1e30;
      for (int k = 1; k <= 3; ++k)
        if (k != j) gap = std::min(gap, std::fabs(static_cast<double>(d[j - 1]) - large.d[k - 1]));
      const std::vector<double> classic(z.begin() + (j - 1) * n, z.begin() + j * n);
      const double c = cosine(large, j, classic);
      EXPECT_LE(std::sqrt(std::max(0.0, 1.0 - c * c)),
                residual(B, n, &z[(j - 1) * n], d[j - 1]) / gap + 1e-5)
          << j;
    }
  }
}

}  // namespace
}  // namespace engine::korva
