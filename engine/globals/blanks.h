// blanks<N>(): N blank characters, the start value of the engine's
// fixed-length texts (format texts, file names, labels, the input line).
#pragma once

#include <array>
#include <cstddef>

namespace engine {

template <size_t N>
std::array<char, N> blanks() {
  std::array<char, N> a;
  a.fill(' ');
  return a;
}

}  // namespace engine
