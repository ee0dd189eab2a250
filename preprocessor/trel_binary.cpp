// Blocks of distance rows, shared out between threads by row, written in order.
#include "preprocessor/trel_binary.h"

#include <algorithm>
#include <ostream>
#include <span>
#include <thread>
#include <vector>

#include "format/binary_matrix.h"
#include "preprocessor/trel_compute.h"

namespace trel {
namespace {

constexpr int kBlockRows = 64;

// Rows first..last (1-based, inclusive) into BLOCK, thread t of THREADS taking
// every THREADS-th row from first + t.
void computeBlock(const Table& z, float p, int first, int last, int threads, float* block) {
  const auto n = static_cast<size_t>(z.observations());
  const auto rows = [&](int t) {
    for (int i = first + t; i <= last; i += threads)
      distanceRow(z, i, p, block + static_cast<size_t>(i - first) * n);
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(rows, t);
  rows(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace

bool writeBinaryDistances(std::ostream& matrix, const Table& z, float p, int threads) {
  const int n = z.observations();
  if (!format::writeBinaryHead(matrix, n, n)) return false;
  std::vector<float> block(static_cast<size_t>(std::min(n, kBlockRows)) * n);
  for (int first = 1; first <= n; first += kBlockRows) {
    const int last = std::min(n, first + kBlockRows - 1);
    computeBlock(z, p, first, last, std::max(1, threads), block.data());
    const std::span<const float> rows(block.data(), static_cast<size_t>(last - first + 1) * n);
    if (!format::writeBinaryRow(matrix, rows)) return false;
  }
  return true;
}

}  // namespace trel
