// The fit of many points on the present pairs kept in the order of their
// coefficients' ranks: a pair's place is its rank, tie classes are runs of
// places, and the rank images are the sorted distances themselves, so every
// pass over the pairs reads its arrays one after the other. No square matrix
// is made besides the input: about 16 bytes a pair (20 with locality weights).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/globals/engine_state.h"
#include "engine/korva/chunks.h"
#include "engine/korva/fit.h"

namespace engine::korva {

// A pair's word: the points i - 1 and j - 1 in 14 bits each, and in the top
// bit whether its coefficient equals that of the pair before it (a tie class
// runs on over such places).
inline constexpr uint32_t kTiedWithBefore = 0x80000000u;
inline constexpr int kMostPairedPoints = 1 << 14;
inline uint32_t pairWord(int i, int j) {
  return static_cast<uint32_t>(i - 1) << 14 | static_cast<uint32_t>(j - 1);
}
inline int firstPoint(uint32_t word) {
  return static_cast<int>(word >> 14 & 0x3fffu);
}
inline int secondPoint(uint32_t word) {
  return static_cast<int>(word & 0x3fffu);
}

// Calls body(c, j, first) for each column j (1 to n - 1, counting from 0) of
// the upper triangle of n points' pairs, stored column after column, with the
// place of its first pair, first = j (j - 1) / 2: chunk c of the pairs takes
// the columns that begin among its places.
template <class Body>
void forEachTriangleColumn(size_t n, const Body& body) {
  forEachChunk(n * (n - 1) / 2, [&](int c, ChunkRange r) {
    for (size_t j = 1; j < n; ++j) {
      const size_t first = j * (j - 1) / 2;
      if (first >= r.first && first < r.end) body(c, j, first);
    }
  });
}

// True when the procedure runs on the rank-ordered pairs: more points than
// the classic sizes, and none of the sentences that need the square matrix
// (external variables, the distances written out, ties within a tolerance).
bool fitsOnPairs(const SSAPAR& par);

// The arrays of the fit on pairs, taken once per run of the procedure.
struct PairStore {
  std::vector<uint32_t> pairs;
  // The first place of each tie class: the classes of two (the commonest by
  // far) first, then the larger ones, each in the order of their places.
  std::vector<uint32_t> classes;
  size_t classesOfTwo = 0;
  std::vector<float> dist, image, weight;  // weight empty: every weight is 1
  std::vector<float> spare;                // the sort's second buffer
  std::vector<float> configs;              // XCUR, XNEW, XDIR, XINI
  std::vector<float> scratch;              // PSCR: eigenvalues, the rotation's work
};

// The procedure on the chosen variables of the input matrix, read where they
// are, as SSAMAI runs it on their square copy.
void SSAMAIPairs(EngineState& st);
// The eigenvector start configuration into XCUR (its eigenvalues into
// VALUES) from the upper triangle of the coefficients on their common scale,
// column after column (0 for a missing one).
SymegOutcome startFromColumns(const SSAPAR& par, const std::vector<float>& COLUMNS,
                              MatView<float> XCUR, Span1<float> VALUES);
// The locality weights of the pairs from their coefficients (on the common
// scale, in the places of the rank images until the first of them).
void weighPairs(const SSAPAR& par, SsaWork& w);

// The fit's arithmetic on the pairs (see fit.h).
extern const FitKernels kPairKernels;

}  // namespace engine::korva
