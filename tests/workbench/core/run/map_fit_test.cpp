// The fit of a map to its dissimilarities, against a direct computation of the rank images and
// the coefficients; the reading of the preprocessor's distance file.
#include "workbench/core/run/map_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"

using namespace brixview::core;

namespace {

struct Map {
  std::vector<double> x, y;
  int n() const { return int(x.size()); }
  double Distance(int i, int j) const { return std::hypot(x[i] - x[j], y[i] - y[j]); }
};

struct Pair {
  int i, j;
};

std::vector<Pair> Pairs(int n) {
  std::vector<Pair> pairs;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) pairs.push_back({i, j});
  return pairs;
}

// The rank image of each pair straight from the definition: the pair's rank counts the pairs
// of smaller dissimilarity and, among equal ones, those of smaller distance; the rank image is
// the distance of that rank.
std::vector<double> DirectRankImages(const Map& map, const std::vector<float>& dissimilarity) {
  const std::vector<Pair> pairs = Pairs(map.n());
  std::vector<double> distance, sorted;
  for (const Pair& p : pairs) distance.push_back(map.Distance(p.i, p.j));
  sorted = distance;
  std::sort(sorted.begin(), sorted.end());
  std::vector<double> image(pairs.size());
  for (std::size_t a = 0; a < pairs.size(); ++a) {
    std::size_t rank = 0;
    for (std::size_t b = 0; b < pairs.size(); ++b)
      if (dissimilarity[b] < dissimilarity[a] ||
          (dissimilarity[b] == dissimilarity[a] && distance[b] < distance[a]))
        ++rank;
    image[a] = sorted[rank];
  }
  return image;
}

struct Direct {
  std::vector<double> fit;
  double alienation;
};

Direct DirectFit(const Map& map, const std::vector<float>& dissimilarity) {
  const std::vector<Pair> pairs = Pairs(map.n());
  const std::vector<double> image = DirectRankImages(map, dissimilarity);
  const auto coefficient = [&](auto inPair) {
    double cross = 0, squares = 0, imageSquares = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      if (!inPair(pairs[k])) continue;
      const double d = map.Distance(pairs[k].i, pairs[k].j);
      cross += d * image[k], squares += d * d, imageSquares += image[k] * image[k];
    }
    const double mu = cross / std::sqrt(squares * imageSquares);
    return std::sqrt(std::max(0.0, 1 - mu * mu));
  };
  Direct direct;
  for (int i = 0; i < map.n(); ++i)
    direct.fit.push_back(coefficient([i](Pair p) { return p.i == i || p.j == i; }));
  direct.alienation = coefficient([](Pair) { return true; });
  return direct;
}

std::vector<float> DistancesOf(const Map& map) {
  std::vector<float> values;
  for (const Pair& p : Pairs(map.n())) values.push_back(float(map.Distance(p.i, p.j)));
  return values;
}

Map RandomMap(int n, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coordinate(0, 100);
  Map map;
  for (int i = 0; i < n; ++i) {
    map.x.push_back(std::round(coordinate(random) * 100) / 100);
    map.y.push_back(std::round(coordinate(random) * 100) / 100);
  }
  return map;
}

// Random dissimilarities with `levels` distinct values, so that most pairs are tied, or with
// continuous values for levels 0.
std::vector<float> RandomDissimilarities(int n, int levels, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> level(1, std::max(levels, 1));
  std::uniform_real_distribution<float> continuous(0, 10);
  std::vector<float> values(std::size_t(PairCount(n)));
  for (float& value : values)
    value = levels > 0 ? float(level(random)) * 0.25f : continuous(random);
  return values;
}

MapFit Fit(const Map& map, const std::vector<float>& dissimilarity) {
  return FitMap(map.x, map.y, dissimilarity);
}

void ExpectDirect(const Map& map, const std::vector<float>& dissimilarity) {
  const MapFit fit = Fit(map, dissimilarity);
  const Direct direct = DirectFit(map, dissimilarity);
  ASSERT_EQ(fit.fit.size(), direct.fit.size());
  for (std::size_t i = 0; i < direct.fit.size(); ++i) EXPECT_NEAR(fit.fit[i], direct.fit[i], 1e-9);
  EXPECT_NEAR(fit.alienation, direct.alienation, 1e-9);
}

TEST(MapFit, AgreesWithTheDirectComputation) {
  struct Case {
    const char* what;
    int n;
    int levels;  // distinct dissimilarities; 0 for continuous ones
    unsigned seed;
  };
  const Case cases[] = {
      {"three points", 3, 0, 1}, {"continuous", 12, 0, 2},    {"continuous, larger", 40, 0, 3},
      {"many ties", 15, 4, 4},   {"all pairs tied", 9, 1, 5}, {"ties, larger", 40, 7, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectDirect(RandomMap(c.n, c.seed), RandomDissimilarities(c.n, c.levels, c.seed));
  }
}

// A map whose distances keep the order of the dissimilarities fits perfectly, whatever the
// scale: every observation's fit is 0, and so is the map's.
TEST(MapFit, PerfectMapFitsEveryObservation) {
  const Map map = RandomMap(20, 11);
  std::vector<float> dissimilarity = DistancesOf(map);
  for (float& d : dissimilarity) d = 3 * d * d + 1;
  const MapFit fit = Fit(map, dissimilarity);
  for (double f : fit.fit) EXPECT_NEAR(f, 0, 1e-6);
  EXPECT_NEAR(fit.alienation, 0, 1e-6);
}

// All pairs tied: any order of the distances fits, as a tie is never a misfit.
TEST(MapFit, TiesAreNeverAMisfit) {
  const MapFit fit = Fit(RandomMap(10, 12), RandomDissimilarities(10, 1, 12));
  for (double f : fit.fit) EXPECT_NEAR(f, 0, 1e-6);
  EXPECT_NEAR(fit.alienation, 0, 1e-6);
}

// Moving one point of a perfect map away from where the dissimilarities put it makes its fit
// the worst of all.
TEST(MapFit, MovedPointFitsWorst) {
  const Map truth = RandomMap(15, 13);
  const std::vector<float> dissimilarity = DistancesOf(truth);
  for (int moved : {0, 7, 14}) {
    SCOPED_TRACE(moved);
    Map map = truth;
    map.x[moved] = 100 - map.x[moved];
    map.y[moved] = 100 - map.y[moved];
    const MapFit fit = Fit(map, dissimilarity);
    const auto worst = std::max_element(fit.fit.begin(), fit.fit.end()) - fit.fit.begin();
    EXPECT_EQ(worst, moved);
    EXPECT_GT(fit.fit[moved], 0.1);
    ExpectDirect(map, dissimilarity);
  }
}

// The rank images are the distances in ascending order, in the order of the dissimilarities.
TEST(MapFit, RankImagesFollowTheDissimilarities) {
  // Points on a line at 0, 1, 3: distances (0,1) 1, (0,2) 3, (1,2) 2.
  const Map map{{0, 1, 3}, {0, 0, 0}};
  const MapFit fit = Fit(map, {5.0f, 1.0f, 2.0f});
  EXPECT_EQ(fit.rankOrder, (std::vector<std::uint32_t>{1, 2, 0}));
  EXPECT_EQ(fit.rankImage, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(fit.distance, (std::vector<float>{1, 3, 2}));
  // Equal dissimilarities take their places like their distances.
  EXPECT_EQ(Fit(map, {1.0f, 1.0f, 1.0f}).rankOrder, (std::vector<std::uint32_t>{0, 2, 1}));
}

TEST(MapFit, SizesThatDisagreeAreRefused) {
  EXPECT_THROW(FitMap({1, 2, 3}, {1, 2, 3}, {1, 2}), EBrixError);
  EXPECT_THROW(FitMap({1, 2, 3}, {1, 2}, {1, 2, 3}), EBrixError);
  EXPECT_EQ(FitMap({}, {}, {}).fit.size(), 0u);
}

// The preprocessor writes each row of the matrix in records of ten fields of eight characters;
// a value of 100 or more fills its field with no blank before it.
TEST(ReadDissimilarities, TakesTheUpperTriangleOfTheRecords) {
  ScratchDir dir;
  const int n = 12;
  QByteArray text;
  std::vector<float> expected;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const double value = i == j ? 0 : 90.0 * std::min(i, j) + 0.5 * std::max(i, j) + 0.0625;
      text += QString::asprintf("%8.4f", value).toLatin1();
      if (j % 10 == 9 || j == n - 1) text += "\r\n";
      if (j > i) expected.push_back(float(value));
    }
  }
  WriteBytes(dir.file("__trel2"), text);
  EXPECT_EQ(ReadDissimilarities(dir.file("__trel2"), n), expected);
}

TEST(ReadDissimilarities, UnreadableFilesRaise) {
  ScratchDir dir;
  struct Case {
    const char* what;
    QByteArray text;
  };
  const Case cases[] = {
      {"ends early", "  0.0000  1.0000  2.0000\n  1.0000  0.0000  3.0000\n"},
      {"asterisks",
       "  0.0000********  2.0000\n  1.0000  0.0000  3.0000\n  2.0000  3.0000  0.0000\n"},
      {"blank field", "  0.0000          2.0000\n  1.0000  0.0000  3.0000\n  2.0  3.0  0.0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir.file("m"), c.text);
    EXPECT_THROW(ReadDissimilarities(dir.file("m"), 3), EBrixError);
  }
  EXPECT_THROW(ReadDissimilarities(dir.file("missing"), 3), EBrixError);
}

}  // namespace
