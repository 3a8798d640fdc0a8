#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small generator whose sequence is the same on every platform.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  /// From 0 to 1, both included.
  float Value();
  /// Both ends included.
  float Range(float from, float to);
  /// From `from` up to but not including `below`; `from` when that is empty.
  int Below(int from, int below);

 private:
  uint64_t state_;
};

/// The run's one seeded generator. Whatever happens only while drawing must not use it.
class Random {
 public:
  static void Seed(uint64_t seed);
  static RandomStream& Stream();

  static float Value() { return Stream().Value(); }
  static float Range(float from, float to) { return Stream().Range(from, to); }
  static float Range(int, int) = delete;
  /// A whole number, both ends included.
  static int Between(int first, int last) { return Stream().Below(first, last + 1); }
  /// A position in a list of `count` entries; 0 for an empty one.
  static int Index(size_t count) { return Stream().Below(0, static_cast<int>(count)); }
  /// Throws for an empty list.
  template <class List>
  static decltype(auto) Pick(const List& list) {
    return list.at(Index(std::size(list)));
  }
};

}  // namespace engine
