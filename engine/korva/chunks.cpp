// The threads of the loops over the pairs.
#include "engine/korva/chunks.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace engine::korva {

namespace {
// Kept per thread, so a guard on one thread leaves other threads free to split their loops.
thread_local bool alone = false;
}  // namespace

// Saving the earlier value lets guards nest: an inner guard restores true rather than clearing it.
OnThisThreadOnly::OnThisThreadOnly() : before_(alone) {
  alone = true;
}

OnThisThreadOnly::~OnThisThreadOnly() {
  alone = before_;
}

int pairThreads() {
  if (alone) return 1;
  const char* asked = std::getenv("KORVA_THREADS");
  // atoi gives 0 for text that is not a number, and the clamp then makes it 1; "16" becomes 4.
  const int wanted = asked ? std::atoi(asked) : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(wanted, 1, kChunks);
}

}  // namespace engine::korva
