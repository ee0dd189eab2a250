// The threads of the loops over the pairs.
#include "engine/korva/chunks.h"

#include <algorithm>
#include <cstdlib>

namespace engine::korva {

int pairThreads() {
  const char* asked = std::getenv("KORVA_THREADS");
  const int wanted = asked ? std::atoi(asked) : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(wanted, 1, kChunks);
}

}  // namespace engine::korva
