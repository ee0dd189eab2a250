// The start of the procedure: transformation, double centring, locality
// weights and ranks.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/common/harness.h"

namespace engine::korva {
namespace {

using enginetest::WorkArea;

// Each case checks that SSATRF spreads the weighted coefficients linearly over 1 to 2. With
// dissimilarities, 0.2 goes to 1 and 0.8 goes to 2, so 0.5 lands at 1.5; similarities reverse the
// order. Equal coefficients all become 1, and a pair of weight 0 keeps its 1.0E38.
TEST(Ssatrf, MapsCoefficientsOntoOneToTwo) {
  struct Case {
    const char* what;
    int proxim;
    std::vector<float> coef, wgt, expected;
  };
  const Case cases[] = {
      {"similarities", 1, {0.2f, 0.5f, 0.8f}, {1, 1, 1}, {2.0f, 1.5f, 1.0f}},
      {"dissimilarities", 0, {0.2f, 0.5f, 0.8f}, {1, 1, 1}, {1.0f, 1.5f, 2.0f}},
      {"all equal", 0, {3, 3, 3}, {1, 1, 1}, {1, 1, 1}},
      {"missing pair keeps its value", 1, {0.2f, 1.0E38f, 0.8f}, {1, 0, 1}, {2.0f, 1.0E38f, 1.0f}},
  };
  for (const Case& c : cases) {
    // A fresh work area for each case, with 3 points and so 3 pairs, so that no case sees
    // another's coefficients.
    WorkArea f(3, 2);
    f.par.PROXIM = c.proxim;
    for (int k = 1; k <= 3; ++k) {
      f.w.PCOEF(k) = c.coef[k - 1];
      f.w.PWGT(k) = c.wgt[k - 1];
    }
    SSATRF(f.par, f.w);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(f.w.PCOEF(k), c.expected[k - 1], 1e-6) << c.what << k;
  }
}

// The expected weights equal delta to the power -WEIGHT divided by the largest such value. For
// WEIGHT -2, deltas 1 and 2 give 1 and 4, which become 0.25 and 1; for WEIGHT 1 they give 1 and
// 0.5.
TEST(Ssawgt, WeighsLocalOrDistantPairs) {
  struct Case {
    int weight;
    std::vector<float> expected;  // for delta 1.0, 2.0 and a missing pair
  };
  // A huge exponent must not take long: 0.5 raised to it underflows to 0.
  const Case cases[] = {{2, {1.0f, 0.25f, 0.0f}},
                        {-2, {0.25f, 1.0f, 0.0f}},
                        {1, {1.0f, 0.5f, 0.0f}},
                        {2000000000, {1.0f, 0.0f, 0.0f}}};
  for (const Case& c : cases) {
    WorkArea f(3, 2);
    f.par.WEIGHT = c.weight;
    // The third pair has a delta but weight 0, and its weight is expected to stay 0 for every
    // exponent.
    const float delta[] = {1.0f, 2.0f, 1.5f};
    const float wgt[] = {1.0f, 1.0f, 0.0f};
    for (int k = 1; k <= 3; ++k) {
      f.w.PCOEF(k) = delta[k - 1];
      f.w.PWGT(k) = wgt[k - 1];
    }
    SSAWGT(f.par, f.w);
    for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(f.w.PWGT(k), c.expected[k - 1]) << c.weight;
  }
}

// Rebuilds the full symmetric dissimilarity matrix with the missing pair set to zero, then
// compares SQMAT entry by entry with -J D J computed directly.
TEST(Ssadbc, GivesMinusTheDoubleCentredDissimilarities) {
  const int n = 4;
  WorkArea f(n, 2);
  const float delta[] = {1.0f, 1.5f, 2.0f, 1.2f, 1.7f, 1.1f};
  for (int k = 1; k <= 6; ++k) {
    f.w.PCOEF(k) = delta[k - 1];
    f.w.PWGT(k) = k == 4 ? 0.0f : 1.0f;  // pair (2, 3) missing: it counts as 0
  }
  SSADBC(f.w);
  double D[n][n] = {};
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      // Pairs are numbered row by row, so for n = 4 pair (2, 3) is number 4, matching the weight
      // zeroed above.
      const int k = pairNumber(n, i, j);
      D[i - 1][j - 1] = D[j - 1][i - 1] = f.w.PWGT(k) * delta[k - 1];
    }
  }
  // B = -J D J with J = I - 11'/n.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      double b = 0.0;
      for (int k = 0; k < n; ++k) {
        // The factor (i == k) - 1/n is element (i, k) of J, so the double sum is one entry of -J D
        // J without forming J.
        for (int l = 0; l < n; ++l) b -= ((i == k) - 1.0 / n) * D[k][l] * ((l == j) - 1.0 / n);
      }
      // SQMAT is indexed from 1, hence the shift.
      EXPECT_NEAR(f.w.SQMAT.at(i + 1, j + 1), b, 1e-6) << i << "," << j;
    }
  }
}

// After start(), PCOEF holds each pair's rank as an integer word read back through wholeOf. With
// every coefficient tied, the expected ranks depend only on how the sort moves the missing pair 2.
TEST(Ssaini, RanksEqualCoefficientsInShellsOrderAndMissingPairsLast) {
  WorkArea f(4, 2);
  for (int k = 1; k <= 6; ++k) {
    f.w.PCOEF(k) = 0.7f;
    f.w.PWGT(k) = k == 2 ? 0.0f : 1.0f;
  }
  // start() reports the eigen routine's outcome; None means it raised no message.
  EXPECT_EQ(f.start().message, SymegMessage::None);
  // Gap 3 moves the missing pair 2 behind pair 5, gap 1 behind pair 6; equal
  // keys are never exchanged (worked by hand).
  const int32_t expected[] = {1, 6, 3, 4, 2, 5};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(wholeOf(f.w.PCOEF(k)), expected[k - 1]) << k;
}

// Five points and a maximal dimensionality of 6 ask for more axes than the 5 points allow, so the
// eigen routine flags NUM.
TEST(Ssaini, MaximalDimensionalityAboveThePointsIsAParameterError) {
  WorkArea f(5, 6);
  for (int k = 1; k <= 10; ++k) {
    f.w.PCOEF(k) = static_cast<float>(k);
    f.w.PWGT(k) = 1.0f;
  }
  const SymegOutcome out = f.start();
  EXPECT_EQ(out.message, SymegMessage::ParameterError);
  EXPECT_TRUE(out.badNum);
}

}  // namespace
}  // namespace engine::korva
