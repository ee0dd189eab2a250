// Work shared out between threads by the console programs: the system may
// have no thread to give, and what a share throws must come out on the
// calling thread, never end the program.
#pragma once

#include <exception>
#include <thread>
#include <vector>

namespace format {

// Calls share(t) for t = 0 .. threads - 1: share(0) on this thread, the
// others on threads of their own, or here after share(0) where the system
// has no thread to give. Whatever a share throws (running out of memory, say)
// comes out here once every share has ended, the earliest share's first.
template <class Share>
void shareOut(int threads, const Share& share) {
  std::vector<std::exception_ptr> failures(static_cast<size_t>(threads));
  const auto guarded = [&](int t) {
    try {
      share(t);
    } catch (...) {
      failures[static_cast<size_t>(t)] = std::current_exception();
    }
  };
  std::vector<std::thread> others;
  std::vector<int> here;
  others.reserve(static_cast<size_t>(threads));
  here.reserve(static_cast<size_t>(threads));
  for (int t = 1; t < threads; ++t) {
    try {
      others.emplace_back(guarded, t);
    } catch (...) {  // no thread, or no memory for its state
      here.push_back(t);
    }
  }
  guarded(0);
  for (int t : here) guarded(t);
  for (std::thread& other : others) other.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace format
