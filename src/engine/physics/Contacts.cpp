/*
 * Rebuilds the set of touching pairs around the seekers and compares it with the previous set to
 * tell new touches from lasting ones.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

namespace engine {

std::vector<Contacts::Touch> Contacts::Renew(const std::vector<const Space::Entry*>& seekers) {
  const std::set<Pair> before = std::exchange(pairs_, {});
  std::vector<Touch> touches;
  for (const Space::Entry* seeker : seekers) {
    Space::Current().ForEachAround(*seeker, 0, [&](const Space::Entry& other) {
      const Pair pair = PairOf(*seeker, other);
      if (pairs_.contains(pair) || !seeker->Touches(other)) return;
      pairs_.insert(pair);
      touches.push_back({seeker->Source(), other.Source(), seeker->IsTrigger() || other.IsTrigger(),
                         !before.contains(pair)});
    });
  }
  return touches;
}

Contacts::Pair Contacts::PairOf(const Space::Entry& a, const Space::Entry& b) {
  // Serials 7 and 3 give the same pair as 3 and 7, so it does not matter which side was the
  // seeker.
  return std::minmax({a.Serial(), b.Serial()});
}

}  // namespace engine
