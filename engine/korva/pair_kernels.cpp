// The fit's arithmetic on the rank-ordered pairs: distances, gradient,
// quartic and coefficient of alienation in chunks of pairs (float values,
// double-precision sums combined chunk after chunk), and the rank images as
// the sorted distances after each tie class has been put in the order of its
// distances.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/korva/chunks.h"
#include "engine/korva/pairs.h"
#include "engine/korva/shells.h"

namespace engine::korva {

namespace {

// The loops are made for each case of whether weights are kept and of the
// common numbers of axes, so that the compiler unrolls the loops over the
// axes and leaves out the weights of 1.
template <bool Weighted, int Axes>
struct Case {
  static constexpr bool weighted = Weighted;
  static constexpr int axes = Axes;  // 0: any number, M
};

// Calls body(Case<...>{}) for the weights and the number of axes M of W.
template <class Body>
void forCase(const SsaWork& w, int M, const Body& body) {
  const bool weighted = w.PWGT.size() > 0;
  if (M == 2) return weighted ? body(Case<true, 2>{}) : body(Case<false, 2>{});
  return weighted ? body(Case<true, 0>{}) : body(Case<false, 0>{});
}

// The weight of place k: 1 where no weights are kept.
template <bool Weighted>
struct Weights {
  explicit Weights(const SsaWork& w) : at(w.PWGT.data()) {}
  float operator[](size_t k) const {
    if constexpr (Weighted) return at[k];
    return 1.0f;
  }
  const float* at;
};

// Point i's coordinates (from 0) on the axes of X, NV apart, and where asked
// those of a second matrix G beside them; for a fixed number of axes copied
// point after point, so that a pair's two points take two reads of the
// memory instead of two for each axis and matrix.
template <int Fixed>
struct Coordinates {
  Coordinates(MatView<const float> X, int M) : Coordinates(X, X, M, 1) {}
  Coordinates(MatView<const float> X, MatView<const float> G, int M, int matrices = 2)
      : n(static_cast<size_t>(X.rows())), M(Fixed ? Fixed : M), width(Fixed * matrices) {
    if constexpr (Fixed == 0) {
      x = &X.at(1, 1);
      g = &G.at(1, 1);
    } else {
      points.resize(n * width);
      for (size_t i = 0; i < n; ++i) {
        for (int a = 0; a < Fixed; ++a) {
          points[i * width + a] = X.at(static_cast<int>(i) + 1, a + 1);
          if (matrices == 2) points[i * width + Fixed + a] = G.at(static_cast<int>(i) + 1, a + 1);
        }
      }
      x = points.data();
      g = points.data() + Fixed;
    }
  }
  float at(int i, int a) const { return x[place(i, a)]; }
  float second(int i, int a) const { return g[place(i, a)]; }
  size_t place(int i, int a) const {
    if constexpr (Fixed == 0) return static_cast<size_t>(i) + a * n;
    return static_cast<size_t>(i) * width + a;
  }
  std::vector<float> points;
  const float *x, *g;
  size_t n;
  int M, width;
};

// Four floats or two doubles side by side, for the loops of two axes.
using Floats4 = float __attribute__((vector_size(16)));
using Doubles2 = double __attribute__((vector_size(16)));

Floats4 load4(const float* p) {
  Floats4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The two doubles at P += V.
void addTo(double* p, Doubles2 v) {
  Doubles2 sum;
  std::memcpy(&sum, p, sizeof sum);
  sum += v;
  std::memcpy(p, &sum, sizeof sum);
}

// ACC += the four elements of V in double precision, the first two, then the others.
void addPairsOf(Doubles2& acc, Floats4 v) {
  acc += __builtin_convertvector(__builtin_shufflevector(v, v, 0, 1), Doubles2);
  acc += __builtin_convertvector(__builtin_shufflevector(v, v, 2, 3), Doubles2);
}

// What the loops of the gradient and the quartic read.
template <class C>
struct FitView {
  FitView(const SSAPAR& par, const SsaWork& w, MatView<const float> X, int M)
      : x(X, M),
        weight(w),
        s(par.SCALFK),
        pairs(w.PAIRS.data()),
        dist(w.DIST.data()),
        image(w.RIMG.data()) {}
  Coordinates<C::axes> x;
  Weights<C::weighted> weight;
  float s;
  const uint32_t* pairs;
  float* dist;
  const float* image;
};

// The distance of pair k's points i and j in X.
template <class X>
float distanceOf(const X& x, int i, int j) {
  float sum = 0.0f;
  for (int a = 0; a < x.M; ++a) {
    const float diff = x.at(i, a) - x.at(j, a);
    sum += diff * diff;
  }
  return std::max(std::sqrt(sum), kFloor);
}

void pairDistances(SsaWork& w, MatView<const float> X, int M) {
  forCase(w, M, [&]<class C>(C) {
    const Coordinates<C::axes> x(X, M);
    const uint32_t* pairs = w.PAIRS.data();
    float* dist = w.DIST.data();
    forEachChunk(static_cast<size_t>(w.NPAIR), [&](int, ChunkRange r) {
      for (size_t k = r.first; k < r.end; ++k)
        dist[k] = distanceOf(x, firstPoint(pairs[k]), secondPoint(pairs[k]));
    });
  });
}

// The gradient at X into XDIR; with Measured, first each pair's distance in
// X into DIST, in the same pass.
template <bool Measured>
void gradientAt(const SSAPAR& par, SsaWork& w, MatView<const float> X, int M) {
  const size_t n = static_cast<size_t>(w.NV), size = n * static_cast<size_t>(M);
  std::vector<double> sums(kChunks * size, 0.0);
  forCase(w, M, [&]<class C>(C) {
    const FitView<C> f(par, w, X, M);
    // Each chunk's sums, point after point.
    forEachChunk(static_cast<size_t>(w.NPAIR), [&](int c, ChunkRange r) {
      double* g = sums.data() + static_cast<size_t>(c) * size;
      for (size_t k = r.first; k < r.end; ++k) {
        const int i = firstPoint(f.pairs[k]), j = secondPoint(f.pairs[k]);
        if constexpr (Measured) f.dist[k] = distanceOf(f.x, i, j);
        const float d = f.dist[k];
        const float pull = f.weight[k] * (f.s * f.image[k] - d) / d;
        if constexpr (C::axes == 2) {
          // A point's two sums side by side: one read and one write of
          // memory for both.
          const Doubles2 term = {pull * (f.x.at(j, 0) - f.x.at(i, 0)),
                                 pull * (f.x.at(j, 1) - f.x.at(i, 1))};
          addTo(g + 2 * static_cast<size_t>(i), term);
          addTo(g + 2 * static_cast<size_t>(j), -term);
        } else {
          for (int a = 0; a < f.x.M; ++a) {
            const float term = pull * (f.x.at(j, a) - f.x.at(i, a));
            g[static_cast<size_t>(i) * M + a] += term;
            g[static_cast<size_t>(j) * M + a] -= term;
          }
        }
      }
    });
  });
  for (int a = 0; a < M; ++a) {
    for (size_t i = 0; i < n; ++i) {
      double total = 0.0;
      for (int c = 0; c < kChunks; ++c) total += sums[c * size + i * M + a];
      w.XDIR.at(static_cast<int>(i) + 1, a + 1) = static_cast<float>(total);
    }
  }
}

void pairGradient(const SSAPAR& par, SsaWork& w, int M) {
  gradientAt<false>(par, w, w.XCUR, M);
}

void pairDistancesAndGradient(const SSAPAR& par, SsaWork& w, MatView<const float> X, int M) {
  gradientAt<true>(par, w, X, M);
}

// The quartic's sums over places first .. end of a map of two axes, four pairs at a time, into
// Q; the place where the blocks of four end. A point's record holds {x0, x1, g0, g1}, so a
// pair's differences are one subtraction of two records, and four pairs' differences turned
// about give each of the four differences for all four pairs. Every pair's terms are those of
// the pair by pair loop to the last bit; only their sums go another way.
template <class C>
size_t quarticInFours(const FitView<C>& f, const Coordinates<2>& xg, size_t first, size_t end,
                      QuarticSums& q) {
  Doubles2 jj{}, hj{}, hh{}, je{}, he{};
  const float* record = xg.points.data();
  size_t k = first;
  for (; k + 4 <= end; k += 4) {
    Floats4 d[4];
    for (int r = 0; r < 4; ++r) {
      const uint32_t pair = f.pairs[k + r];
      d[r] = load4(record + 4 * static_cast<size_t>(firstPoint(pair))) -
             load4(record + 4 * static_cast<size_t>(secondPoint(pair)));
    }
    const Floats4 x01 = __builtin_shufflevector(d[0], d[1], 0, 4, 1, 5);
    const Floats4 x23 = __builtin_shufflevector(d[2], d[3], 0, 4, 1, 5);
    const Floats4 g01 = __builtin_shufflevector(d[0], d[1], 2, 6, 3, 7);
    const Floats4 g23 = __builtin_shufflevector(d[2], d[3], 2, 6, 3, 7);
    const Floats4 dx0 = __builtin_shufflevector(x01, x23, 0, 1, 4, 5);
    const Floats4 dx1 = __builtin_shufflevector(x01, x23, 2, 3, 6, 7);
    const Floats4 dg0 = __builtin_shufflevector(g01, g23, 0, 1, 4, 5);
    const Floats4 dg1 = __builtin_shufflevector(g01, g23, 2, 3, 6, 7);
    const Floats4 T = dg0 * dg0 + dg1 * dg1, U = dg0 * dx0 + dg1 * dx1;
    const Floats4 dist = load4(f.dist + k);
    const Floats4 half = 0.5f / dist;
    const Floats4 J = T * half, H = U * half, E = f.s * load4(f.image + k) - dist;
    Floats4 wj = J, wh = H;
    if constexpr (C::weighted) {
      const Floats4 weight = load4(f.weight.at + k);
      wj = weight * J;
      wh = weight * H;
    }
    addPairsOf(jj, wj * J);
    addPairsOf(hj, wh * J);
    addPairsOf(hh, wh * H);
    addPairsOf(je, wj * E);
    addPairsOf(he, wh * E);
  }
  q.JJ += jj[0] + jj[1];
  q.HJ += hj[0] + hj[1];
  q.HH += hh[0] + hh[1];
  q.JE += je[0] + je[1];
  q.HE += he[0] + he[1];
  return k;
}

Quartic pairQuartic(const SSAPAR& par, const SsaWork& w, int M) {
  QuarticSums sums[kChunks];
  forCase(w, M, [&]<class C>(C) {
    const FitView<C> f(par, w, w.XCUR, M);
    const Coordinates<C::axes> xg(w.XCUR, w.XDIR, M);
    forEachChunk(static_cast<size_t>(w.NPAIR), [&](int c, ChunkRange r) {
      const auto add = [&](QuarticSums& q, size_t k) {
        const int i = firstPoint(f.pairs[k]), j = secondPoint(f.pairs[k]);
        float T = 0.0f, U = 0.0f;
        for (int a = 0; a < xg.M; ++a) {
          const float dg = xg.second(i, a) - xg.second(j, a);
          T += dg * dg;
          U += dg * (xg.at(i, a) - xg.at(j, a));
        }
        const float d = f.dist[k];
        const float half = 0.5f / d;
        const float J = T * half, H = U * half, E = f.s * f.image[k] - d;
        const float wj = f.weight[k] * J, wh = f.weight[k] * H;
        q.JJ += wj * J;
        q.HJ += wh * J;
        q.HH += wh * H;
        q.JE += wj * E;
        q.HE += wh * E;
      };
      size_t k = r.first;
      QuarticSums even, odd;
      if constexpr (C::axes == 2) k = quarticInFours(f, xg, k, r.end, even);
      // Two sets of sums, for the even and the odd places, so that each sum
      // waits for the one before it only every other pair.
      for (; k + 1 < r.end; k += 2) {
        add(even, k);
        add(odd, k + 1);
      }
      if (k < r.end) add(even, k);
      sums[c] = even;
      sums[c] += odd;
    });
  });
  QuarticSums t;
  for (const QuarticSums& q : sums) t += q;
  return quarticFromSums(t.JJ, t.HJ, t.HH, t.JE, t.HE);
}

void pairAlienation(SSAPAR& par, const SsaWork& w) {
  double P[kChunks], S[kChunks], Sstar[kChunks];
  forCase(w, 0, [&]<class C>(C) {
    const Weights<C::weighted> weight(w);
    forEachChunk(static_cast<size_t>(w.NPAIR), [&](int c, ChunkRange r) {
      double p = 0.0, sq = 0.0, sqs = 0.0;
      for (size_t k = r.first; k < r.end; ++k) {
        const double wt = weight[k], d = w.DIST.data()[k], image = w.RIMG.data()[k];
        p += wt * d * image;
        sq += wt * d * d;
        sqs += wt * image * image;
      }
      P[c] = p, S[c] = sq, Sstar[c] = sqs;
    });
  });
  double p = 0.0, sq = 0.0, sqs = 0.0;
  for (int c = 0; c < kChunks; ++c) p += P[c], sq += S[c], sqs += Sstar[c];
  alienationFromSums(par, p, sq, sqs);
}

// Puts the places of the tie class [first, end) in the order of their
// distances, equal ones keeping their order; the places keep their marks.
// Classes are mostly of two or a few pairs, which an insertion sort serves;
// large ones (few distinct coefficients) take a merge sort.
void orderClass(SsaWork& w, size_t first, size_t end) {
  uint32_t* pairs = w.PAIRS.data();
  float* dist = w.DIST.data();
  if (end - first > 32) {
    std::vector<std::pair<float, uint32_t>> run;
    for (size_t k = first; k < end; ++k) run.emplace_back(dist[k], pairs[k] & ~kTiedWithBefore);
    std::stable_sort(run.begin(), run.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = first; k < end; ++k) {
      dist[k] = run[k - first].first;
      pairs[k] = (pairs[k] & kTiedWithBefore) | run[k - first].second;
    }
    return;
  }
  for (size_t k = first + 1; k < end; ++k) {
    const float d = dist[k];
    const uint32_t pair = pairs[k] & ~kTiedWithBefore;
    size_t at = k;
    for (; at > first && d < dist[at - 1]; --at) {
      dist[at] = dist[at - 1];
      pairs[at] = (pairs[at] & kTiedWithBefore) | (pairs[at - 1] & ~kTiedWithBefore);
    }
    dist[at] = d;
    pairs[at] = (pairs[at] & kTiedWithBefore) | pair;
  }
}

// A class of two pairs, the commonest by far, without a branch to mispredict.
void orderTwo(uint32_t* pairs, float* dist, size_t first) {
  const float a = dist[first], b = dist[first + 1];
  const uint32_t p = pairs[first], q = pairs[first + 1];
  const bool swap = b < a;
  dist[first] = swap ? b : a;
  dist[first + 1] = swap ? a : b;
  pairs[first] = swap ? q & ~kTiedWithBefore : p;
  pairs[first + 1] = swap ? p | kTiedWithBefore : q;
}

// The classes shared out among the chunks: those of two, then the larger.
void orderTieClasses(SsaWork& w) {
  const auto n = static_cast<size_t>(w.NPAIR);
  uint32_t* pairs = w.PAIRS.data();
  float* dist = w.DIST.data();
  const uint32_t* twos = w.CLASSES.data();
  forEachChunk(w.CLASSES_OF_TWO, [&](int, ChunkRange r) {
    for (size_t c = r.first; c < r.end; ++c) orderTwo(pairs, dist, twos[c]);
  });
  const uint32_t* larger = twos + w.CLASSES_OF_TWO;
  forEachChunk(w.CLASSES.size() - w.CLASSES_OF_TWO, [&](int, ChunkRange r) {
    for (size_t c = r.first; c < r.end; ++c) {
      const size_t first = larger[c];
      size_t end = first + 3;
      while (end < n && (pairs[end] & kTiedWithBefore)) ++end;
      orderClass(w, first, end);
    }
  });
}

void pairRankImages(const SSAPAR& par, SsaWork& w) {
  if (par.NTIECL > 0) orderTieClasses(w);
  sortPositiveValues(static_cast<size_t>(w.NPAIR), w.DIST.data(), w.RIMG.data(), w.SPARE.data());
}

}  // namespace

const FitKernels kPairKernels{pairDistances,  pairGradient,  pairQuartic,
                              pairAlienation, pairRankImages, pairDistancesAndGradient};

}  // namespace engine::korva
