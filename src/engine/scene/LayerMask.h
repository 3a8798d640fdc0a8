#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A set of the 32 layers. In a template: `all`, a list of layers, or `{except: [...]}`.
struct LayerMask {
  uint32_t bits = ~0u;

  static constexpr LayerMask All() { return {}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  static constexpr LayerMask Except(int layer) { return {~(1u << layer)}; }

  constexpr bool Has(int layer) const { return (bits >> layer) & 1; }
};

/// The number that the theme's `layers` give this name. Throws for an unknown one.
int LayerNamed(std::string_view name);

}  // namespace engine
