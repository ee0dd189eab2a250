// The sorts of the large arrays of a fit on pairs (see bit_sort.h).
#include <bit>

#include "engine/korva/bit_sort.h"
#include "engine/korva/shells.h"

namespace engine::korva {

void sortPositiveValues(size_t N, const float* IN, float* OUT, float* SPARE) {
  // The bits of a positive float ascend with its value.
  sortByBits(N, IN, OUT, SPARE, [](float v) { return std::bit_cast<uint32_t>(v); });
}

void sortPackedByKey(std::vector<uint64_t>& PACKED, std::vector<uint64_t>& SPARE, size_t N) {
  sortByBits(N, PACKED.data(), PACKED.data(), SPARE.data(),
             [](uint64_t e) { return static_cast<uint32_t>(e >> 32); });
}

}  // namespace engine::korva
