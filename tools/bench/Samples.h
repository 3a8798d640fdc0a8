#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// Milliseconds of real time.
double TimeOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Measurements of one thing.
class Samples {
 public:
  void Add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }
  double Percentile(size_t percent) const { return values_.at((values_.size() - 1) * percent / 100); }
  double Median() const { return Percentile(50); }

 private:
  /// In rising order.
  std::vector<double> values_;
};

}  // namespace bench
