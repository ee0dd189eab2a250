// Blocks of distance rows, shared out between threads by row, written in order.
#include "preprocessor/trel_binary.h"

#include <algorithm>
#include <ostream>
#include <span>
#include <vector>

#include "format/binary_matrix.h"
#include "format/share_out.h"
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
  format::shareOut(threads, rows);
}

}  // namespace

bool writeBinaryDistances(std::ostream& matrix, const Table& z, float p, int threads) {
  const int n = z.observations();
  if (!format::writeBinaryHead(matrix, n, n)) return false;
  const auto size = static_cast<size_t>(std::min(n, kBlockRows)) * static_cast<size_t>(n);
  std::vector<float> blocks[2] = {std::vector<float>(size), std::vector<float>(size)};
  const auto compute = [&](int first, std::vector<float>& block) {
    computeBlock(z, p, first, std::min(n, first + kBlockRows - 1), std::max(1, threads),
                 block.data());
  };
  // Each block is written while the next one is computed (after it, where
  // the system has no thread to give).
  compute(1, blocks[0]);
  for (int first = 1, b = 0; first <= n; first += kBlockRows, b = 1 - b) {
    const int next = first + kBlockRows;
    const auto rows = static_cast<size_t>(std::min(n, next - 1) - first + 1);
    bool written = true;
    format::shareOut(next <= n ? 2 : 1, [&](int t) {
      if (t == 1) {
        compute(next, blocks[1 - b]);
      } else {
        written = format::writeBinaryRow(
            matrix, std::span<const float>(blocks[b].data(), rows * static_cast<size_t>(n)));
      }
    });
    if (!written) return false;
  }
  return true;
}

}  // namespace trel
