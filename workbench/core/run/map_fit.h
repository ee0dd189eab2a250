// How well a map fits its dissimilarities: the rank images of the map's distances, the
// coefficient of alienation of the whole map and of each observation.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace brixview::core {

class TBrixelOutputFile;

// The pairs i < j of n observations are numbered row by row from 0: (0,1), (0,2), ..., (1,2).
inline std::int64_t PairCount(int n) {
  return std::int64_t(n) * (n - 1) / 2;
}
inline std::int64_t PairIndex(int i, int j, int n) {
  return std::int64_t(i) * n - std::int64_t(i) * (i + 1) / 2 + (j - i - 1);
}

struct MapFit {
  int n = 0;
  // The coefficient of alienation over all pairs (the map's K).
  double alienation = 0;
  // The coefficient of alienation of each observation over its pairs with every other one.
  std::vector<double> fit;
  // Per pair, in pair order: its dissimilarity and its distance in the map.
  std::vector<float> dissimilarity;
  std::vector<float> distance;
  // The pairs in the order of their dissimilarities (ties in the order of their distances),
  // and the rank image at each position of that order: the map's distances in ascending order.
  std::vector<std::uint32_t> rankOrder;
  std::vector<float> rankImage;
};

// The fit of the map (x[i], y[i]) to the dissimilarities of its pairs (PairCount(n) values in
// pair order). Each pair's rank image is the distance that stands at the pair's rank in the
// ascending order of all distances, the pair's rank being its place in the order of the
// dissimilarities; pairs with equal dissimilarities are ranked among themselves like their
// distances, so that a tie is never a misfit. For observation i, with d its distances and d*
// their rank images, mu = sum d d* / sqrt(sum d^2 sum d*^2) and its fit is sqrt(1 - mu^2).
// Raises EBrixError when the sizes do not agree or n exceeds the largest table.
MapFit FitMap(const std::vector<double>& x, const std::vector<double>& y,
              std::vector<float> dissimilarities);

// The upper triangle of the n x n matrix in the preprocessor's distance file, each row written
// with "(10F8.4)" (ten fields of eight characters a record, a row starting a new record).
// Raises EBrixError when the file cannot be read or a field is not a number.
std::vector<float> ReadDissimilarities(const QString& fileName, int n);

// The fit of a run's map to the distance file beside its output; null when the file is missing
// or unreadable (the map is still whole, only its fit is unknown).
std::shared_ptr<const MapFit> FitOfRun(const TBrixelOutputFile& output,
                                       const QString& dissimilarityFile);

}  // namespace brixview::core
