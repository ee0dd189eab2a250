// A stable sort by a 32-bit key, for the large arrays of a fit on pairs: the
// elements are spread once over buckets by the leading bits of their keys
// above the least key, on every thread at once (each chunk into the places
// that the chunks before it leave free), and each bucket, small enough for
// the processor's cache, is sorted on by the remaining bits. The result is
// the same however the work is shared.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/korva/chunks.h"

namespace engine::korva {

namespace bitsort {

// At most 2^11 buckets, and about 2^12 elements in each where there are fewer.
inline constexpr int kBucketBits = 11;
inline constexpr int kBucketElementBits = 12;
inline constexpr int kDigitBits = 10;
inline constexpr uint32_t kDigits = 1u << kDigitBits;
inline constexpr size_t kFewElements = 48;
inline constexpr size_t kBucketedFrom = 1 << 18;

// Sorts FROM[0..m), whose keys less LOW are below 2^WIDTH, into TO[0..m);
// FROM serves as the second buffer.
template <class T, class Key>
void sortBucket(T* from, T* to, size_t m, uint32_t low, int width, const Key& key) {
  if (m <= kFewElements) {
    // An insertion sort of a few elements costs less than the passes' counts.
    for (size_t k = 0; k < m; ++k) {
      size_t at = k;
      for (; at > 0 && key(from[k]) < key(to[at - 1]); --at) to[at] = to[at - 1];
      to[at] = from[k];
    }
    return;
  }
  // Digits of fewer bits for fewer elements, so that their counts cost less
  // than the elements.
  const int digitBits = std::clamp(static_cast<int>(std::bit_width(m)) - 2, 6, kDigitBits);
  const uint32_t digits = 1u << digitBits;
  const int passes = (width + digitBits - 1) / digitBits;
  T* buffers[2] = {from, to};
  int at = 0;  // the buffer that holds the elements
  uint32_t count[kDigits];
  for (int pass = 0; pass < passes; ++pass) {
    const T* src = buffers[at];
    T* dst = buffers[1 - at];
    const int shift = pass * digitBits;
    const auto digit = [&](const T& e) { return ((key(e) - low) >> shift) & (digits - 1); };
    std::fill_n(count, digits, 0u);
    for (size_t k = 0; k < m; ++k) ++count[digit(src[k])];
    uint32_t sum = 0;
    for (uint32_t d = 0; d < digits; ++d) sum += std::exchange(count[d], sum);
    for (size_t k = 0; k < m; ++k) dst[count[digit(src[k])]++] = src[k];
    at = 1 - at;
  }
  if (at == 0) std::copy_n(from, m, to);
}

// Sorts IN[0..N) (N below kBucketedFrom), whose keys less LOW are below
// 2^WIDTH, into OUT by up to three passes of at most 11 bits, all counted in
// one read, alternating between OUT and SPARE so as to end in OUT (IN is not
// written unless it is OUT).
template <class T, class Key>
void sortByPasses(size_t N, const T* IN, T* OUT, T* SPARE, uint32_t low, int width,
                  const Key& key) {
  const int passes = (width + 10) / 11;
  if (passes == 0) {
    if (OUT != IN) std::copy_n(IN, N, OUT);
    return;
  }
  const int digitBits = (width + passes - 1) / passes;
  const uint32_t mask = (1u << digitBits) - 1;
  uint32_t count[3][2048] = {};
  for (size_t k = 0; k < N; ++k) {
    const uint32_t bits = key(IN[k]) - low;
    ++count[0][bits & mask];
    ++count[1][(bits >> digitBits) & mask];
    ++count[2][(bits >> (2 * digitBits)) & mask];
  }
  const T* from = IN;
  T* to = passes % 2 ? OUT : SPARE;
  if (IN == OUT) {
    // The passes go from SPARE, then back and forth; an even number of
    // them ends in SPARE, whence the elements come back.
    std::copy_n(IN, N, SPARE);
    from = SPARE;
    to = OUT;
  }
  for (int p = 0; p < passes; ++p) {
    uint32_t sum = 0;
    for (uint32_t d = 0; d <= mask; ++d) sum += std::exchange(count[p][d], sum);
    const int shift = p * digitBits;
    for (size_t k = 0; k < N; ++k) to[count[p][((key(from[k]) - low) >> shift) & mask]++] = from[k];
    from = to;
    to = to == OUT ? SPARE : OUT;
  }
  if (from != OUT) std::copy_n(from, N, OUT);
}

}  // namespace bitsort

// Sorts IN[0..N) by KEY into OUT (which may be IN), equal keys keeping their
// order, with SPARE as room for N elements.
template <class T, class Key>
void sortByBits(size_t N, const T* IN, T* OUT, T* SPARE, const Key& key) {
  using namespace bitsort;
  if (N < 1) return;
  uint32_t lowest[kChunks], highest[kChunks];
  forEachChunk(N, [&](int c, ChunkRange r) {
    lowest[c] = UINT32_MAX;
    highest[c] = 0;
    for (size_t k = r.first; k < r.end; ++k) {
      lowest[c] = std::min(lowest[c], key(IN[k]));
      highest[c] = std::max(highest[c], key(IN[k]));
    }
  });
  const uint32_t low = *std::min_element(lowest, lowest + kChunks);
  const uint32_t range = *std::max_element(highest, highest + kChunks) - low;
  // A few elements fit the cache whole: passes over all of them serve.
  if (N < kBucketedFrom)
    return sortByPasses(N, IN, OUT, SPARE, low, static_cast<int>(std::bit_width(range)), key);
  const int bucketBits =
      std::min(kBucketBits, std::max(1, static_cast<int>(std::bit_width(N)) - kBucketElementBits));
  const int shift = std::max(0, static_cast<int>(std::bit_width(range)) - bucketBits);
  const size_t buckets = (range >> shift) + 1;
  const auto bucketOf = [&](const T& e) { return (key(e) - low) >> shift; };
  std::vector<size_t> place(kChunks * buckets, 0);
  forEachChunk(N, [&](int c, ChunkRange r) {
    size_t* count = place.data() + static_cast<size_t>(c) * buckets;
    for (size_t k = r.first; k < r.end; ++k) ++count[bucketOf(IN[k])];
  });
  std::vector<size_t> start(buckets + 1);
  size_t sum = 0;
  for (size_t b = 0; b < buckets; ++b) {
    start[b] = sum;
    for (int c = 0; c < kChunks; ++c) sum += std::exchange(place[c * buckets + b], sum);
  }
  start[buckets] = N;
  forEachChunk(N, [&](int c, ChunkRange r) {
    size_t* at = place.data() + static_cast<size_t>(c) * buckets;
    for (size_t k = r.first; k < r.end; ++k) SPARE[at[bucketOf(IN[k])]++] = IN[k];
  });
  // Chunk c sorts the buckets that begin among its places.
  forEachChunk(N, [&](int, ChunkRange r) {
    auto b = static_cast<size_t>(std::lower_bound(start.begin(), start.end() - 1, r.first) -
                                 start.begin());
    for (; b < buckets && start[b] < r.end; ++b) {
      const size_t first = start[b];
      sortBucket(SPARE + first, OUT + first, start[b + 1] - first,
                 low + (static_cast<uint32_t>(b) << shift), shift, key);
    }
  });
}

}  // namespace engine::korva
