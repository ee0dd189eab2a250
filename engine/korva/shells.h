// The sort of the procedure (Shell's method; the order it leaves equal keys
// in is part of the results) and the inversion of a permutation.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/globals/views.h"

namespace engine::korva {

// Sorts PERM(1..N) so that KEY(PERM(1)), KEY(PERM(2)), ... ascend; INIT 0
// first sets PERM(I) = I. An element whose weight in WGT is zero sorts with
// the key 1.0E38; an empty WGT means no weights.
void SHELLS(int INIT, int N, Span1<const float> KEY, Span1<int32_t> PERM, Span1<const float> WGT);

// The bits of KEY as an unsigned number in the order of the keys (-0 and +0 equal).
uint32_t orderedBits(float KEY);

// Scratch of sortByKey for up to N elements, taken once.
struct SortScratch {
  explicit SortScratch(int N);
  std::vector<uint64_t> packed, spare;
  std::vector<int32_t> position, next, count;
  std::vector<std::pair<size_t, size_t>> ties;  // runs of equal keys in the sorted order
  std::vector<float> values;                     // a second buffer of sortPositiveValues
};

// Sorts scratch.packed[0..N) by the key in the upper 32 bits of each entry,
// entries of equal key keeping their order (a radix sort).
void sortPackedByKey(size_t N, SortScratch& scratch);

// SHELLS with INIT 0 in O(N log N): the same permutation, computed pass by
// pass (see shells.cpp).
void sortByKey(int N, Span1<const float> KEY, Span1<int32_t> PERM, Span1<const float> WGT,
               SortScratch& scratch);
// The same order of the keys, equal keys in the order of their elements:
// for callers to whom the order of equal keys makes no difference.
void sortByKeyStable(int N, Span1<const float> KEY, Span1<int32_t> PERM, Span1<const float> WGT,
                     SortScratch& scratch);
// OUT[0..N) := the positive values IN[0..N) in ascending order (a sort of
// the values alone, for callers that need no permutation); SPARE holds N
// values between the passes. Neither may be IN.
void sortPositiveValues(size_t N, const float* IN, float* OUT, float* SPARE);
// Sorts PACKED[0..N) by the key in the upper 32 bits of each entry, equal
// keys keeping their order, with SPARE as room for N entries.
void sortPackedByKey(std::vector<uint64_t>& PACKED, std::vector<uint64_t>& SPARE, size_t N);
// SHELLS with INIT 1 and no weights in O(N log N): PERM(1..N) is sorted from
// its given order.
void sortFromOrder(int N, Span1<const float> KEY, Span1<int32_t> PERM, SortScratch& scratch);

// Whole numbers kept in the float words of the work area (the ranks of the
// pairs, the sizes and pair numbers of the tie classes) hold their int32 bits:
// a float counts exactly only to 2^24, which the pairs of 5,800 points pass.
inline float wholeWord(int32_t value) {
  return std::bit_cast<float>(value);
}
inline int32_t wholeOf(float word) {
  return std::bit_cast<int32_t>(word);
}

// RANK(PERM(A)) = A for A = 1..N, as whole words.
void INVPRM(Span1<const int32_t> PERM, Span1<float> RANK, int N);

}  // namespace engine::korva
