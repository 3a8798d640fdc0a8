#include "engine/render/DetailBudget.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kStep = 0.92f;
constexpr int kMostSteps = 11;
/// Detail comes back only when it leaves this many triangles to spare.
constexpr size_t kSlack = 1500;

float FactorAfter(int steps) { return std::pow(kStep, static_cast<float>(steps)); }

}  // namespace

float DetailBudget::Fit(const std::function<size_t(float)>& trianglesAt, size_t allowed) {
  while (steps_ > 0 && trianglesAt(FactorAfter(steps_ - 1)) + kSlack <= allowed) --steps_;
  while (steps_ < kMostSteps && trianglesAt(FactorAfter(steps_)) > allowed) ++steps_;
  return FactorAfter(steps_);
}

}  // namespace engine
