// Tables indexed from 1 (Vec1), the index convention of the engine's
// records, and what an index outside a table does.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <vector>

namespace engine {

// An index outside a table is a programming fault: say where and stop, so
// that tests and fuzzing find it at once instead of corrupting memory.
[[noreturn]] inline void indexFault(long i, long n) {
  std::fprintf(stderr, "korva: index %ld outside 1..%ld\n", i, n);
  std::abort();
}

// An allocator of zeroed memory (calloc, which leaves large blocks as the
// system's untouched zero pages) that writes no element whose bits are all
// zero: a large table of zeros costs nothing until it is used.
template <class T>
struct ZeroPageAllocator {
  using value_type = T;
  ZeroPageAllocator() = default;
  template <class U>
  ZeroPageAllocator(const ZeroPageAllocator<U>&) {}
  T* allocate(size_t n) {
    void* p = std::calloc(n, sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t) { std::free(p); }
  template <class U>
  void construct(U* p) {}
  template <class U>
  void construct(U* p, const U& value) {
    static constexpr U zero{};
    if (std::memcmp(&value, &zero, sizeof(U)) != 0) ::new (static_cast<void*>(p)) U(value);
  }
  template <class U>
  bool operator==(const ZeroPageAllocator<U>&) const {
    return true;
  }
};

template <class T, class Allocator = std::allocator<T>>
class Vec1 {
 public:
  Vec1() = default;
  explicit Vec1(int n, const T& init = T()) : v_(static_cast<size_t>(n), init) {}

  T& operator()(int i) {
    check(i);
    return v_[static_cast<size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    check(i);
    return v_[static_cast<size_t>(i - 1)];
  }
  int size() const { return static_cast<int>(v_.size()); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  // Elements 1..n as a span (n is cut to the table's size).
  std::span<T> first(int n) { return std::span<T>(v_).first(clampCount(n)); }
  std::span<const T> first(int n) const { return std::span<const T>(v_).first(clampCount(n)); }
  std::span<T> all() { return v_; }
  std::span<const T> all() const { return v_; }
  void fill(const T& value) { v_.assign(v_.size(), value); }
  // Grows the table to n elements (never shrinks it); new elements take `init`.
  void growTo(int n, const T& init = T()) {
    if (n > size()) v_.resize(static_cast<size_t>(n), init);
  }
  // Room for n elements, so that growing up to n keeps the elements in place.
  void reserve(int n) { v_.reserve(static_cast<size_t>(n)); }

 private:
  void check(int i) const {
    if (i < 1 || i > size()) indexFault(i, size());
  }
  size_t clampCount(int n) const {
    return static_cast<size_t>(n < 0 ? 0 : (n > size() ? size() : n));
  }
  std::vector<T, Allocator> v_;
};

}  // namespace engine
