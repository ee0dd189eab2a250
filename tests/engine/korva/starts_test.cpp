// The search for a better map: the portable generator, the random configurations, and the fit
// from many starts that keeps the best.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/korva/random.h"
#include "tests/engine/common/harness.h"

namespace engine::korva {
namespace {

using enginetest::WorkArea;

// The generator's numbers are those of its published reference, on every machine; a real is
// an integer of 24 bits scaled by a power of two, exact in a float.
TEST(Starts, GeneratorGivesItsReferenceNumbersAndExactReals) {
  SplitMix64 reference(1234567);
  for (uint64_t expected : {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
                            4593380528125082431ULL, 16408922859458223821ULL})
    EXPECT_EQ(reference.next(), expected);
  SplitMix64 reals(0);
  EXPECT_EQ(reals.symmetric(), 6430888.0f / 8388608.0f);
  EXPECT_EQ(reals.symmetric(), -1148770.0f / 8388608.0f);
}

// Centred, each axis of unit length, fixed by seed, dimensionality and start alone.
TEST(Starts, RandomConfigurationsAreCentredUnitAndReproducible) {
  const int n = 9;
  std::vector<float> a(n * 3), b(n * 3), c(n * 3);
  randomStart(5, 3, 2, MatView<float>(a.data(), n, 3), n);
  randomStart(5, 3, 2, MatView<float>(b.data(), n, 3), n);
  randomStart(5, 3, 3, MatView<float>(c.data(), n, 3), n);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  for (int axis = 0; axis < 3; ++axis) {
    double sum = 0, squares = 0;
    for (int i = 0; i < n; ++i) {
      sum += a[axis * n + i];
      squares += a[axis * n + i] * a[axis * n + i];
    }
    EXPECT_NEAR(sum, 0.0, 1e-6);
    EXPECT_NEAR(squares, 1.0, 1e-6);
  }
}

// Points of a plane, their distances as dissimilarities: a map with K = 0 exists.
struct PlaneFixture {
  static constexpr int kPoints = 16;
  WorkArea f{kPoints, 2};

  // TIED rounds the coefficients to halves, so that pairs share them.
  explicit PlaneFixture(bool lineStart, bool tied = false) {
    std::vector<std::vector<double>> pts;
    for (int i = 0; i < kPoints; ++i)
      pts.push_back({std::sin(2.1 * i) * (3 + i % 4), std::cos(1.3 * i * i) * (2 + i % 3)});
    f.par.PROXIM = 0;
    f.coefficientsFromPoints(pts, WorkArea::Metric::Euclidean);
    if (tied)
      for (int k = 1; k <= f.w.NPAIR; ++k) f.w.PCOEF(k) = std::round(f.w.PCOEF(k) * 2) / 2;
    EXPECT_EQ(f.start().message, SymegMessage::None);
    // A start on a line: steps keep every point on it, so no fit from it can leave it.
    if (lineStart)
      for (int i = 1; i <= kPoints; ++i) f.w.XINI.at(i, 2) = f.w.XINI.at(i, 1);
  }
};

TEST(Starts, RandomStartsRecoverAMapThatTheStartMisses) {
  PlaneFixture line(true);
  ASSERT_TRUE(fitDimensionality(line.f.par, line.f.w, 2));
  EXPECT_GT(line.f.par.ALIEN, 0.05f);
  PlaneFixture search(true);
  search.f.par.NRAND = 10;
  search.f.par.CONVRG = 1;
  ASSERT_TRUE(fitBestOfStarts(search.f.par, search.f.w, 2));
  EXPECT_GT(search.f.par.BEST, 1);
  EXPECT_LT(search.f.par.ALIEN, 1.0E-3f);
  // The state is the kept start's own: XNEW its map, the triangles its distances.
  for (int i = 1; i < PlaneFixture::kPoints; ++i) {
    const double d = std::hypot(search.f.w.XNEW.at(i, 1) - search.f.w.XNEW.at(i + 1, 1),
                                search.f.w.XNEW.at(i, 2) - search.f.w.XNEW.at(i + 1, 2));
    EXPECT_NEAR(search.f.w.SQMAT.at(i, i + 1), d, 1e-5 * (1 + d)) << i;
  }
}

// The same seed gives the same map; the kept K is never above that of the classic fit, which
// the eigenvector start reproduces exactly before going on.
TEST(Starts, SeedFixesTheMapAndTheClassicFitIsNeverBeaten) {
  const auto fit = [](int32_t seed, int random, int converge, std::vector<float>& map) {
    // Tied coefficients, so that the rank orders of the starts differ too.
    PlaneFixture p(false, true);
    p.f.par.NRAND = random;
    p.f.par.CONVRG = converge;
    p.f.par.SEED = seed;
    EXPECT_TRUE(random + converge == 0 ? fitDimensionality(p.f.par, p.f.w, 2)
                                       : fitBestOfStarts(p.f.par, p.f.w, 2));
    map.assign(p.f.w.XNEW.data(), p.f.w.XNEW.data() + 2 * PlaneFixture::kPoints);
    return p.f.par.ALIEN;
  };
  std::vector<float> classicMap, first, second, other;
  const float classic = fit(1, 0, 0, classicMap);
  const float k1 = fit(42, 6, 1, first);
  EXPECT_EQ(fit(42, 6, 1, second), k1);
  EXPECT_EQ(first, second);
  EXPECT_LE(k1, classic);
  EXPECT_LE(fit(7, 3, 0, other), classic);
}

}  // namespace
}  // namespace engine::korva
