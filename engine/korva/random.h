// A small seedable generator whose numbers are the same on every machine
// (SplitMix64), with reals made exactly from its integers.
#pragma once

#include <cstdint>

namespace engine::korva {

class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // A real in [-1, 1): the top 24 bits as a signed integer times 2^-23, which
  // a float holds exactly.
  float symmetric() {
    const auto top = static_cast<int32_t>(next() >> 40);
    return static_cast<float>(top - (1 << 23)) * 0x1p-23f;
  }

 private:
  uint64_t state_;
};

// One stream for each (seed, a, b): its numbers depend on nothing else.
inline SplitMix64 streamFor(uint64_t seed, uint64_t a, uint64_t b) {
  SplitMix64 mix(seed);
  SplitMix64 second(mix.next() ^ a);
  return SplitMix64(second.next() ^ b);
}

}  // namespace engine::korva
