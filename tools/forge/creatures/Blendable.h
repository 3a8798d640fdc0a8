#pragma once

#include <tuple>

namespace forge::creatures {

/// A struct that ties its members together in `Members()`, to be added and scaled one by one and so keyed.
template <class T>
concept Blendable = requires(T value) { value.Members(); };

template <Blendable T>
T AddScaled(T base, T other, float factor) {
  std::apply(
      [&](auto&... sums) {
        std::apply([&](auto&... added) { ((sums += added * factor), ...); }, other.Members());
      },
      base.Members());
  return base;
}

template <Blendable T>
T operator+(const T& a, const T& b) {
  return AddScaled(a, b, 1);
}
template <Blendable T>
T operator-(const T& a, const T& b) {
  return AddScaled(a, b, -1);
}
template <Blendable T>
T operator*(const T& a, float factor) {
  return AddScaled(T(), a, factor);
}

}  // namespace forge::creatures
