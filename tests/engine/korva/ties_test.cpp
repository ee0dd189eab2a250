// Tie classes of the coefficients and the reordering of tied ranks by the
// distances.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/korva/procedure.h"
#include "tests/engine/common/harness.h"

namespace engine::korva {
namespace {

using enginetest::WorkArea;

// The classes as SSATIE leaves them: size, then pair numbers, per class.
std::vector<int32_t> classes(const std::vector<float>& coef, const std::vector<float>& wgt,
                             float tying) {
  const int npair = static_cast<int>(coef.size());
  int nv = 2;
  while (nv * (nv - 1) / 2 < npair) ++nv;
  WorkArea f(nv, 2);
  f.par.TYING = tying;
  for (int k = 1; k <= f.par.NPAIR; ++k) {
    f.w.PCOEF(k) = k <= npair ? coef[static_cast<size_t>(k - 1)] : 1000.0f + k;
    f.w.PWGT(k) = k <= npair ? wgt[static_cast<size_t>(k - 1)] : 1.0f;
  }
  SSATIE(f.par, f.w);
  std::vector<int32_t> out;
  for (int k = 0; k < f.par.LTIE; ++k) out.push_back(wholeOf(f.w.SQMAT.data()[k]));
  return out;
}

// The classes by their definition: each free pair in order anchors the later
// free pairs within the tolerance.
std::vector<int32_t> classesByDefinition(const std::vector<float>& coef,
                                         const std::vector<float>& wgt, float tying) {
  std::vector<bool> free(coef.size());
  for (size_t k = 0; k < coef.size(); ++k) free[k] = wgt[k] != 0.0f;
  std::vector<int32_t> out;
  for (size_t i = 0; i < coef.size(); ++i) {
    if (!free[i]) continue;
    std::vector<int32_t> members = {static_cast<int32_t>(i + 1)};
    for (size_t b = i + 1; b < coef.size(); ++b) {
      if (free[b] && std::fabs(coef[i] - coef[b]) <= tying) {
        members.push_back(static_cast<int32_t>(b + 1));
        free[b] = false;
      }
    }
    if (members.size() < 2) continue;
    out.push_back(static_cast<int32_t>(members.size()));
    out.insert(out.end(), members.begin(), members.end());
  }
  return out;
}

TEST(Ssatie, ClassesAreAnchoredOnTheirFirstMember) {
  struct Case {
    std::vector<float> coef, wgt;
    float tying;
    std::vector<int32_t> expected;
  };
  const Case cases[] = {
      {{0.5f, 0.75f, 1.0f}, {1, 1, 1}, 0.25f, {2, 1, 2}},
      {{0.5f, 0.75f, 1.0f}, {1, 1, 1}, 0.5f, {3, 1, 2, 3}},
      {{0.75f, 0.5f, 1.0f}, {1, 1, 1}, 0.25f, {3, 1, 2, 3}},
      {{2, 1, 2, 1, 2, 3},
       {1, 1, 1, 1, 0, 1},
       0.0f,
       {2, 1, 3, 2, 2, 4}},  // a missing pair joins no class
      {{1, 2, 3}, {1, 1, 1}, 0.0f, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(classes(c.coef, c.wgt, c.tying), c.expected);
}

TEST(Ssatie, MatchesTheDefinitionOnRandomCoefficients) {
  std::mt19937 gen(11);
  std::uniform_int_distribution<int> value(0, 40);
  for (float tying : {0.0f, 0.05f, 0.2f, 3.0f}) {
    std::vector<float> coef(300), wgt(300, 1.0f);
    for (auto& c : coef) c = static_cast<float>(value(gen)) / 10.0f;
    for (size_t k = 0; k < wgt.size(); k += 9) wgt[k] = 0.0f;
    std::vector<int32_t> got = classes(coef, wgt, tying);
    EXPECT_EQ(got, classesByDefinition(coef, wgt, tying)) << tying;
  }
}

// The ranks of a class go to its pairs in the order of their distances, from the class's
// lowest. Ranks beyond 2^24, which the pairs of 5,800 points reach, stay exact.
TEST(Tiernk, TiedRanksFollowTheDistances) {
  struct Case {
    const char* what;
    std::vector<int32_t> ranks;
    std::vector<float> distances;
    std::vector<int32_t> record, expected;
  };
  const int32_t big = 1 << 24;
  const Case cases[] = {
      {"two pairs", {5, 1, 2}, {0.7f, 0.1f, 0.9f}, {2, 1, 3}, {2, 1, 3}},
      {"two pairs past 2^24",
       {big + 2, 1, big + 1},
       {0.7f, 0.1f, 0.9f},
       {2, 1, 3},
       {big + 1, 1, big + 2}},
      {"three pairs past 2^24",
       {big + 1, big + 2, big + 3},
       {0.9f, 0.1f, 0.5f},
       {3, 1, 2, 3},
       {big + 3, big + 1, big + 2}},
  };
  for (const Case& c : cases) {
    WorkArea f(3, 2, static_cast<int>(c.record.size()));
    f.par.NPAIR = 3;
    f.par.NTIECL = 1;
    f.par.LTIE = static_cast<int32_t>(c.record.size());
    for (int k = 1; k <= 3; ++k) {
      f.w.PCOEF(k) = wholeWord(c.ranks[k - 1]);
      f.w.DIST(k) = c.distances[k - 1];
    }
    for (size_t k = 0; k < c.record.size(); ++k)
      f.w.TIECLS(static_cast<int>(k) + 1) = wholeWord(c.record[k]);
    TIERNK(f.par, f.w);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(wholeOf(f.w.PCOEF(k)), c.expected[k - 1]) << c.what;
  }
}

}  // namespace
}  // namespace engine::korva
