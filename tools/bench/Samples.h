#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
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

/// The frames drawn on one battlefield, and what each of them held.
struct FieldSamples {
  Samples frames, triangles, drawCalls;
};

/// The battlefield that is dearest to draw, by its median frame, gives `frame_ms_30` and the `triangles` and
/// `draw_calls` of that frame, so that the three describe one frame. The triangle budget holds for every
/// battlefield, so `most_triangles` and `most_draw_calls` are the highest over all of them, which may be
/// other battlefields'. Each figure is a median over its battlefield's frames.
template <class Key>
std::map<std::string, double> DrawnFigures(const std::map<Key, FieldSamples>& fields) {
  if (fields.empty()) return {};
  const FieldSamples& heaviest = std::ranges::max_element(fields, {}, [](const auto& field) {
                                   return field.second.frames.Median();
                                 })->second;
  std::map<std::string, double> figures = {{"frame_ms_30", heaviest.frames.Median()},
                                           {"triangles", heaviest.triangles.Median()},
                                           {"draw_calls", heaviest.drawCalls.Median()}};
  for (const auto& [key, field] : fields) {
    figures["most_triangles"] = std::max(figures["most_triangles"], field.triangles.Median());
    figures["most_draw_calls"] = std::max(figures["most_draw_calls"], field.drawCalls.Median());
  }
  return figures;
}

}  // namespace bench
