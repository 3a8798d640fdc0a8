/*
 * Turns a share of time into a share of the way. The table holds just the "in" curve of a family,
 * and Eased mirrors it for the other two forms, so table and enumeration must keep the same order,
 * three forms to a family.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Four parabolas of one steepness that meet at 1: at t = 1 / 2.75 the first gives 1 and the second
// 0.25 + 0.75.
float Bounce(float t) {
  constexpr float kSpan = 2.75f, kSteepness = kSpan * kSpan;
  const auto arc = [t](float middle, float top) {
    return kSteepness * (t - middle / kSpan) * (t - middle / kSpan) + top;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

constexpr float kOvershoot = 1.70158f;

/// The "in" form of each family, in the enumeration's order.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - Bounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // Answers the ends exactly, as some curves miss them: the exponential one gives 2^-10 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  enum Form { kIn, kOut, kInOut, kForms };
  // OutCubic is 8, less 1 for InSine makes 7: family 7 / 3 = 2, form 7 % 3 = 1.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / kForms];
  switch (index % kForms) {
    case kIn: return in(t);
    case kOut: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
