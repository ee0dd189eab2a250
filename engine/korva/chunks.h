// The loops over the pairs of a large fit, split into a fixed number of
// chunks that up to that many threads share. Each chunk's result depends on
// the chunk alone and callers combine the chunks in their order, so a run
// gives the same numbers on one thread or several.
#pragma once

#include <cstddef>

#include "format/share_out.h"

namespace engine::korva {

inline constexpr int kChunks = 4;

// The threads of those loops, and of the starts of a search: the environment
// variable KORVA_THREADS (1 to kChunks) when set, else the processor's cores
// up to kChunks; 1 within a start that has a thread of its own.
int pairThreads();

// While one lives, the loops of this thread take no further threads.
class OnThisThreadOnly {
 public:
  OnThisThreadOnly();
  ~OnThisThreadOnly();
  OnThisThreadOnly(const OnThisThreadOnly&) = delete;
  OnThisThreadOnly& operator=(const OnThisThreadOnly&) = delete;

 private:
  bool before_;
};

struct ChunkRange {
  size_t first, end;
};
inline ChunkRange chunkOf(size_t n, int c) {
  return {n * static_cast<size_t>(c) / kChunks, n * static_cast<size_t>(c + 1) / kChunks};
}

// Calls body(c, chunkOf(n, c)) for c = 0 .. kChunks - 1, share t taking the
// chunks t, t + threads, ...
template <class Body>
void forEachChunk(size_t n, const Body& body) {
  // Below this many elements a thread costs more than it saves.
  constexpr size_t kThreadedFrom = 65536;
  const int threads = n < kThreadedFrom ? 1 : pairThreads();
  format::shareOut(threads, [&](int t) {
    for (int c = t; c < kChunks; c += threads) body(c, chunkOf(n, c));
  });
}

}  // namespace engine::korva
