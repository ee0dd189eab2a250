// Lanczos iteration with full reorthogonalisation: a Krylov basis built one
// product with the matrix at a time, and the Ritz pairs of its tridiagonal
// projection, found by the implicit QL method, until the leading ones settle.
#include "engine/korva/lanczos.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/korva/random.h"

namespace engine::korva {

namespace {

using Vector = std::vector<double>;

// Beyond this many steps the few leading pairs have long converged, unless
// they are clustered so closely that any vector of the cluster serves.
constexpr int kMaxSteps = 400;
// A Ritz pair is taken when its residual is below this part of the largest
// Ritz value in size.
constexpr double kTolerance = 1.0E-10;
constexpr uint64_t kStartSeed = 0x5eed;

double dot(const double* a, const double* b, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

void multiply(MatView<const float> A, const double* x, double* y) {
  const int n = A.rows();
  std::fill(y, y + n, 0.0);
  for (int k = 0; k < n; ++k) {
    const float* column = A.data() + static_cast<size_t>(k) * static_cast<size_t>(n);
    const double xk = x[k];
    for (int i = 0; i < n; ++i) y[i] += static_cast<double>(column[i]) * xk;
  }
}

// The eigenvalues (into D) and eigenvectors (columns of Z, n x n, which
// starts as the identity) of the symmetric tridiagonal matrix with diagonal
// D and off-diagonal E (E[i] joins i and i + 1; E[n - 1] is 0), by the
// implicit QL method with Wilkinson's shifts. False when an eigenvalue needs
// more than 60 sweeps.
bool tridiagonalEigen(Vector& d, Vector& e, Vector& z, int n) {
  for (int l = 0; l < n; ++l) {
    for (int sweeps = 0;; ++sweeps) {
      int m = l;
      while (m < n - 1 && std::fabs(e[m]) > 1.0E-16 * (std::fabs(d[m]) + std::fabs(d[m + 1]))) ++m;
      if (m == l) break;
      if (sweeps == 60) return false;
      double g = (d[l + 1] - d[l]) / (2.0 * e[l]);
      double r = std::hypot(g, 1.0);
      g = d[m] - d[l] + e[l] / (g + std::copysign(r, g));
      double s = 1.0, c = 1.0, p = 0.0;
      int i = m - 1;
      for (; i >= l; --i) {
        double f = s * e[i];
        const double b = c * e[i];
        r = std::hypot(f, g);
        e[i + 1] = r;
        if (r == 0.0) {
          d[i + 1] -= p;
          e[m] = 0.0;
          break;
        }
        s = f / r;
        c = g / r;
        g = d[i + 1] - p;
        r = (d[i] - g) * s + 2.0 * c * b;
        p = s * r;
        d[i + 1] = g + p;
        g = c * r - b;
        double* zi = &z[static_cast<size_t>(i) * n];
        double* zi1 = zi + n;
        for (int k = 0; k < n; ++k) {
          f = zi1[k];
          zi1[k] = s * zi[k] + c * f;
          zi[k] = c * zi[k] - s * f;
        }
      }
      if (r == 0.0 && i >= l) continue;
      d[l] -= p;
      e[l] = g;
      e[m] = 0.0;
    }
  }
  return true;
}

// The Krylov basis and the tridiagonal projection of the matrix on it.
class Krylov {
 public:
  Krylov(const SymmetricProduct& product, int n, int capacity)
      : product_(product), n_(n), basis_(static_cast<size_t>(capacity + 1) * n) {
    SplitMix64 random(kStartSeed);
    startVector(random);
  }

  int size() const { return steps_; }
  const double* vector(int j) const { return &basis_[static_cast<size_t>(j) * n_]; }
  const Vector& alpha() const { return alpha_; }
  const Vector& beta() const { return beta_; }

  // One step: the next basis vector from the product of the last one.
  void step() {
    const int j = steps_;
    double* w = &basis_[static_cast<size_t>(j + 1) * n_];
    product_(vector(j), w);
    alpha_.push_back(dot(vector(j), w, n_));
    orthogonalise(w, j + 1);
    double b = std::sqrt(dot(w, w, n_));
    scale_ = std::max(scale_, std::fabs(alpha_.back()) + b);
    ++steps_;
    // A vanishing residual means that the basis spans an invariant subspace:
    // the next vector starts afresh, orthogonal to the basis, and does not
    // couple to it.
    if (b <= 1.0E-12 * scale_ && steps_ < n_) {
      SplitMix64 random(kStartSeed + static_cast<uint64_t>(steps_));
      startVector(random);
      b = 0.0;
    } else if (b > 0.0) {
      for (int i = 0; i < n_; ++i) w[i] /= b;
    }
    beta_.push_back(b);
  }

 private:
  // Removes the components along the first COUNT basis vectors, twice over so
  // that rounding leaves the basis orthogonal.
  void orthogonalise(double* w, int count) const {
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < count; ++i) {
        const double* q = vector(i);
        const double c = dot(q, w, n_);
        for (int k = 0; k < n_; ++k) w[k] -= c * q[k];
      }
    }
  }

  // A pseudo-random unit vector orthogonal to the basis, as vector `steps_`.
  void startVector(SplitMix64& random) {
    double* q = &basis_[static_cast<size_t>(steps_) * n_];
    for (int i = 0; i < n_; ++i) q[i] = random.symmetric();
    orthogonalise(q, steps_);
    const double norm = std::sqrt(dot(q, q, n_));
    for (int i = 0; i < n_; ++i) q[i] /= norm;
  }

  const SymmetricProduct& product_;
  int n_;
  Vector basis_;
  Vector alpha_, beta_;
  int steps_ = 0;
  double scale_ = 0.0;  // an estimate of the size of the matrix
};

struct RitzPairs {
  Vector values;             // of the tridiagonal matrix, in its own order
  Vector vectors;            // its eigenvectors, one column each
  std::vector<int> leading;  // the columns of the NUM largest values, largest first
  bool converged = false;
};

RitzPairs ritzPairs(const Krylov& k, int num) {
  const int m = k.size();
  RitzPairs r;
  r.values = k.alpha();
  Vector e(k.beta().begin(), k.beta().end() - 1);
  e.push_back(0.0);
  r.vectors.assign(static_cast<size_t>(m) * m, 0.0);
  for (int i = 0; i < m; ++i) r.vectors[static_cast<size_t>(i) * m + i] = 1.0;
  const bool solved = tridiagonalEigen(r.values, e, r.vectors, m);
  r.leading.resize(static_cast<size_t>(m));
  std::iota(r.leading.begin(), r.leading.end(), 0);
  std::stable_sort(r.leading.begin(), r.leading.end(),
                   [&](int a, int b) { return r.values[a] > r.values[b]; });
  r.leading.resize(static_cast<size_t>(num));
  double largest = 0.0;
  for (double v : r.values) largest = std::max(largest, std::fabs(v));
  // The residual of a Ritz pair is the last residual norm times the last
  // component of its vector.
  r.converged = solved;
  for (int c : r.leading) {
    const double residual =
        std::fabs(k.beta().back() * r.vectors[static_cast<size_t>(c) * m + m - 1]);
    if (residual > kTolerance * largest) r.converged = false;
  }
  return r;
}

// Z's column a (from 1) as the Ritz vector of tridiagonal eigenvector C.
void ritzVector(const Krylov& k, const RitzPairs& r, int c, MatView<float> Z, int a) {
  const int n = Z.rows();
  const int m = k.size();
  Vector y(static_cast<size_t>(n), 0.0);
  for (int j = 0; j < m; ++j) {
    const double s = r.vectors[static_cast<size_t>(c) * m + j];
    const double* q = k.vector(j);
    for (int i = 0; i < n; ++i) y[i] += s * q[i];
  }
  const double norm = std::sqrt(dot(y.data(), y.data(), n));
  size_t largest = 0;
  for (size_t i = 1; i < y.size(); ++i)
    if (std::fabs(y[i]) > std::fabs(y[largest])) largest = i;
  const double f = (y[largest] < 0.0 ? -1.0 : 1.0) / norm;
  for (int i = 1; i <= n; ++i) Z.at(i, a) = static_cast<float>(y[i - 1] * f);
}

}  // namespace

LanczosStatus leadingEigenvectors(MatView<const float> A, int NUM, MatView<float> Z,
                                  Span1<float> D) {
  return leadingEigenvectors([A](const double* x, double* y) { multiply(A, x, y); }, NUM, Z, D);
}

LanczosStatus leadingEigenvectors(const SymmetricProduct& PRODUCT, int NUM, MatView<float> Z,
                                  Span1<float> D) {
  const int n = Z.rows();
  const int most = std::min(n, kMaxSteps);
  Krylov krylov(PRODUCT, n, most);
  RitzPairs pairs;
  // The Ritz pairs are looked at after a number of steps that grows by an
  // eighth each time, which keeps their cost below that of the products.
  for (int next = std::min(most, NUM + 8);;) {
    while (krylov.size() < next) krylov.step();
    pairs = ritzPairs(krylov, NUM);
    if (pairs.converged || next == most) break;
    next = std::min(most, next + std::max(4, next / 8));
  }
  for (int a = 1; a <= NUM; ++a) {
    const int c = pairs.leading[static_cast<size_t>(a - 1)];
    D(a) = static_cast<float>(pairs.values[static_cast<size_t>(c)]);
    ritzVector(krylov, pairs, c, Z, a);
  }
  // A basis of the whole space holds every eigenvector exactly.
  return pairs.converged || krylov.size() == n ? LanczosStatus::Converged
                                               : LanczosStatus::NotConverged;
}

}  // namespace engine::korva
