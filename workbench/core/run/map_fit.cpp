// How well a map fits its dissimilarities: rank images, the map's K and each observation's fit.
#include "workbench/core/run/map_fit.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "workbench/core/errors.h"
#include "workbench/core/run/input_file.h"
#include "workbench/core/run/output_file.h"

namespace brixview::core {

namespace {

// Unsigned keys that order like the numbers they come from, negative ones included.
std::uint32_t OrderKey(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return (bits >> 31) ? ~bits : bits | (std::uint32_t(1) << 31);
}

// Sorts items by their keys (keys[t] belongs to items[t]), keeping the order of equal keys:
// a least-significant-digit radix sort on 11-bit digits, whose buckets stay in the cache, so
// that the millions of pairs of a large map take three passes over memory after one that counts
// the digits of all three. A digit that all keys share costs no pass.
void StableRadixSort(std::vector<std::uint32_t>& items, std::vector<std::uint32_t>& keys) {
  constexpr int kDigitBits = 11;
  constexpr int kDigits = 3;
  constexpr std::size_t kBuckets = std::size_t(1) << kDigitBits;
  std::vector<std::uint32_t> itemsOut(items.size());
  std::vector<std::uint32_t> keysOut(keys.size());
  std::vector<std::size_t> counts(kDigits * kBuckets);
  for (const std::uint32_t key : keys)
    for (int d = 0; d < kDigits; ++d)
      ++counts[d * kBuckets + ((key >> (d * kDigitBits)) & (kBuckets - 1))];
  for (int d = 0; d < kDigits; ++d) {
    const int shift = d * kDigitBits;
    const auto start = counts.begin() + d * kBuckets;
    if (!keys.empty() && start[(keys[0] >> shift) & (kBuckets - 1)] == keys.size()) continue;
    std::size_t sum = 0;
    for (auto count = start; count != start + kBuckets; ++count) sum += std::exchange(*count, sum);
    for (std::size_t t = 0; t < keys.size(); ++t) {
      const std::size_t at = start[(keys[t] >> shift) & (kBuckets - 1)]++;
      itemsOut[at] = items[t];
      keysOut[at] = keys[t];
    }
    items.swap(itemsOut);
    keys.swap(keysOut);
  }
}

std::vector<std::uint32_t> Identity(std::size_t count) {
  std::vector<std::uint32_t> items(count);
  for (std::size_t t = 0; t < count; ++t) items[t] = std::uint32_t(t);
  return items;
}

struct SortedDistances {
  std::vector<std::uint32_t> order;  // the pairs in ascending order of their distances
  std::vector<double> values;        // their distances in that order
};

// Sorted by the distances in single precision, then put right where distances that single
// precision cannot tell apart stand in the wrong order (few, and next to each other, so that an
// insertion sort finds them in one pass).
SortedDistances ByDistance(const std::vector<double>& distances) {
  SortedDistances sorted{Identity(distances.size()), std::vector<double>(distances.size())};
  std::vector<std::uint32_t> keys(distances.size());
  for (std::size_t k = 0; k < distances.size(); ++k) keys[k] = OrderKey(float(distances[k]));
  StableRadixSort(sorted.order, keys);
  std::vector<std::uint32_t>& order = sorted.order;
  std::vector<double>& values = sorted.values;
  for (std::size_t p = 0; p < order.size(); ++p) {
    const std::uint32_t item = order[p];
    const double value = distances[item];
    std::size_t q = p;
    for (; q > 0 && values[q - 1] > value; --q) order[q] = order[q - 1], values[q] = values[q - 1];
    order[q] = item, values[q] = value;
  }
  return sorted;
}

// Sorting by distance first and then, keeping that order among equals, by dissimilarity ranks
// tied pairs like their distances. The first sort also gives the distances in ascending order,
// which it returns.
std::vector<double> RankImages(MapFit& fit, const std::vector<double>& distances) {
  auto [byDistance, sorted] = ByDistance(distances);
  fit.rankImage.resize(distances.size());
  std::vector<std::uint32_t> dissimilarityKeys(distances.size());
  for (std::size_t p = 0; p < byDistance.size(); ++p) {
    fit.rankImage[p] = float(sorted[p]);
    dissimilarityKeys[p] = OrderKey(fit.dissimilarity[byDistance[p]]);
  }
  StableRadixSort(byDistance, dissimilarityKeys);
  fit.rankOrder = std::move(byDistance);
  return sorted;
}

double Alienation(double crossSum, double squareSum, double imageSquareSum) {
  if (squareSum <= 0 || imageSquareSum <= 0) return 0;
  const double mu = crossSum / std::sqrt(squareSum * imageSquareSum);
  return std::sqrt(std::max(0.0, 1 - mu * mu));
}

// Each observation's sums over its pairs, and the map's over all pairs, in double precision
// from the exact distances (the rank images are the same distances, reordered).
void Alienations(MapFit& fit, const std::vector<double>& distances,
                 const std::vector<double>& sortedDistances) {
  std::vector<double> image(distances.size());
  for (std::size_t p = 0; p < fit.rankOrder.size(); ++p)
    image[fit.rankOrder[p]] = sortedDistances[p];
  std::vector<double> cross(fit.n), squares(fit.n), imageSquares(fit.n);
  double crossAll = 0, squaresAll = 0, imageSquaresAll = 0;
  std::size_t k = 0;
  for (int i = 0; i < fit.n; ++i) {
    for (int j = i + 1; j < fit.n; ++j, ++k) {
      const double d = distances[k], ds = image[k];
      const double dd = d * ds, d2 = d * d, ds2 = ds * ds;
      cross[i] += dd, cross[j] += dd;
      squares[i] += d2, squares[j] += d2;
      imageSquares[i] += ds2, imageSquares[j] += ds2;
      crossAll += dd, squaresAll += d2, imageSquaresAll += ds2;
    }
  }
  fit.fit.resize(fit.n);
  for (int i = 0; i < fit.n; ++i) fit.fit[i] = Alienation(cross[i], squares[i], imageSquares[i]);
  fit.alienation = Alienation(crossAll, squaresAll, imageSquaresAll);
}

}  // namespace

MapFit FitMap(const std::vector<double>& x, const std::vector<double>& y,
              std::vector<float> dissimilarities) {
  const bool sized = x.size() == y.size() && x.size() <= std::size_t(kMaxInputObservations);
  const int n = sized ? int(x.size()) : 0;
  if (!sized || std::int64_t(dissimilarities.size()) != PairCount(n))
    throw EBrixError(QStringLiteral("the map and its dissimilarities do not agree"));
  MapFit fit;
  fit.n = n;
  fit.dissimilarity = std::move(dissimilarities);
  std::vector<double> distances(fit.dissimilarity.size());
  fit.distance.resize(distances.size());
  std::size_t k = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j, ++k) {
      const double dx = x[i] - x[j], dy = y[i] - y[j];
      distances[k] = std::sqrt(dx * dx + dy * dy);
      fit.distance[k] = float(distances[k]);
    }
  Alienations(fit, distances, RankImages(fit, distances));
  return fit;
}

namespace {

constexpr int kFieldWidth = 8;
constexpr int kFieldsPerRecord = 10;

float FieldValue(QByteArrayView field) {
  field = field.trimmed();
  float value = 0;
  const auto [end, error] = std::from_chars(field.begin(), field.end(), value);
  if (field.isEmpty() || error != std::errc() || end != field.end() || !field.contains('.'))
    throw EBrixError(QStringLiteral("'%1' is not a distance").arg(QString::fromLatin1(field)));
  return value;
}

// Field f of a record, shorter or empty where the record ends early.
QByteArrayView Field(QByteArrayView record, int f) {
  const qsizetype start = std::min<qsizetype>(qsizetype(f) * kFieldWidth, record.size());
  return record.sliced(start, std::min<qsizetype>(kFieldWidth, record.size() - start));
}

}  // namespace

std::vector<float> ReadDissimilarities(const QString& fileName, int n) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EBrixError(QStringLiteral("Cannot open file %1").arg(fileName));
  const QByteArray bytes = file.readAll();
  std::vector<float> values;
  values.reserve(std::size_t(PairCount(n)));
  qsizetype at = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; j += kFieldsPerRecord) {
      if (at >= bytes.size())
        throw EBrixError(QStringLiteral("The distance file %1 ends early").arg(fileName));
      qsizetype end = bytes.indexOf('\n', at);
      if (end < 0) end = bytes.size();
      const QByteArrayView record = QByteArrayView(bytes).sliced(at, end - at);
      for (int f = 0; f < kFieldsPerRecord && j + f < n; ++f)
        if (j + f > i) values.push_back(FieldValue(Field(record, f)));
      at = end + 1;
    }
  }
  return values;
}

std::shared_ptr<const MapFit> FitOfRun(const TBrixelOutputFile& output,
                                       const QString& dissimilarityFile) {
  try {
    const std::vector<double> x(output.PointX.begin(), output.PointX.end());
    const std::vector<double> y(output.PointY.begin(), output.PointY.end());
    const int n = int(x.size());
    return std::make_shared<const MapFit>(FitMap(x, y, ReadDissimilarities(dissimilarityFile, n)));
  } catch (const EBrixError&) {
    return nullptr;
  }
}

}  // namespace brixview::core
