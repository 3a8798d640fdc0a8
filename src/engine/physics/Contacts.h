#pragma once

#include <set>
#include <vector>

#include "engine/physics/Space.h"

namespace engine {

/// Which colliders touch, from one physics step to the next.
class Contacts {
 public:
  struct Touch {
    Ref<Collider> first, second;
    /// One of them is a trigger.
    bool trigger;
    /// They did not touch in the step before.
    bool fresh;
  };

  /// Finds all that these colliders touch now, each pair once, and forgets the pairs that have parted.
  std::vector<Touch> Renew(const std::vector<const Space::Entry*>& seekers);
  /// As of the latest renewal.
  bool Between(const Space::Entry& a, const Space::Entry& b) const { return pairs_.contains(PairOf(a, b)); }

 private:
  using Pair = std::pair<uint64_t, uint64_t>;

  static Pair PairOf(const Space::Entry& a, const Space::Entry& b);

  std::set<Pair> pairs_;
};

}  // namespace engine
