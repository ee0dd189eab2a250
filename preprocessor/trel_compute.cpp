// The preprocessor's arithmetic. Every stored value is a 32-bit real. The
// distance sums are stored after each step, so results do not depend on how
// the compiler keeps intermediates; the statistics are summed in double
// precision, so that a variable's offset cannot swamp its spread.
#include "preprocessor/trel_compute.h"

#include <cmath>
#include <limits>

namespace trel {
namespace {

// Sum over the variables of |a_j - b_j| ^ p, each partial sum a 32-bit real.
// The power of order 1 is the value itself, so that case skips the call.
float powerSum(const float* a, const float* b, int k, float p) {
  float t = 0.0f;
  if (p == 1.0f) {
    for (int j = 0; j < k; ++j) t = t + std::fabs(a[j] - b[j]);
  } else {
    for (int j = 0; j < k; ++j) t = t + std::pow(std::fabs(a[j] - b[j]), p);
  }
  return t;
}

// The distance from its sum of powers: the root of order R = 1 / p. The root
// of order 1 is the sum itself, exactly as the power function gives it.
float rootOf(float sum, float r) {
  return r == 1.0f ? sum : std::pow(sum, r);
}

// A double-precision result stored as a 32-bit real: infinite beyond the
// range of float, where the plain conversion is undefined.
float narrowed(double value) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::fabs(value) > std::numeric_limits<float>::max())
    return value > 0 ? kInfinity : -kInfinity;
  return static_cast<float>(value);
}

}  // namespace

Statistics computeStatistics(const Table& data) {
  const int n = data.observations();
  Statistics result{std::vector<float>(data.variables()), std::vector<float>(data.variables())};
  for (int j = 1; j <= data.variables(); ++j) {
    double sum = 0;
    for (int i = 1; i <= n; ++i) sum += data.at(i, j);
    const double mean = sum / n;
    // The squares of the deviations, not of the values: the one-pass formula
    // subtracts two nearly equal sums when the mean is large beside the spread.
    double squares = 0;
    for (int i = 1; i <= n; ++i) {
      const double deviation = data.at(i, j) - mean;
      squares += deviation * deviation;
    }
    result.mean[j - 1] = static_cast<float>(mean);
    result.sd[j - 1] = narrowed(std::sqrt(squares / (n - 1)));
  }
  return result;
}

int firstVariableWithoutSpread(const Statistics& statistics) {
  for (size_t j = 0; j < statistics.sd.size(); ++j) {
    const float sd = statistics.sd[j];
    if (!(sd > 0.0f) || !std::isfinite(sd)) return static_cast<int>(j + 1);
  }
  return 0;
}

Table standardise(const Table& data, const Statistics& statistics, bool centreOnly) {
  Table z;
  z.resize(data.observations(), data.variables());
  for (int i = 1; i <= data.observations(); ++i)
    for (int j = 1; j <= data.variables(); ++j) {
      const float centred = data.at(i, j) - statistics.mean[j - 1];
      z.at(i, j) = centreOnly ? centred : centred / statistics.sd[j - 1];
    }
  return z;
}

void distanceRow(const Table& z, int i, float p, float* row) {
  const float r = 1.0f / p;
  for (int k = 1; k <= z.observations(); ++k)
    row[k - 1] = k == i ? 0.0f : rootOf(powerSum(z.row(i), z.row(k), z.variables(), p), r);
}

DistanceMatrix computeDistances(const Table& z, float p) {
  const int n = z.observations();
  const float r = 1.0f / p;
  DistanceMatrix dist(n);
  // |a - b| is exactly |b - a| and the terms are summed in the same order,
  // so the lower triangle equals the upper one; the diagonal is 0 ^ r = 0.
  for (int i = 1; i <= n; ++i)
    for (int k = i + 1; k <= n; ++k) {
      const float d = rootOf(powerSum(z.row(i), z.row(k), z.variables(), p), r);
      dist.at(i, k) = d;
      dist.at(k, i) = d;
    }
  return dist;
}

}  // namespace trel
