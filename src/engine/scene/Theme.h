#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/scene/Yaml.h"

namespace engine {

/// The names that templates share: the `colors`, `styles` and `layers` of every YAML file in "Theme".
class Theme {
 public:
  Theme();

  /// Each takes a value as a template writes it.
  Color ColorOf(const Yaml& value) const;
  const Yaml& StyleOf(const Yaml& name) const;
  int LayerOf(const Yaml& value) const;

 private:
  using Names = std::map<std::string, Yaml>;

  static void Collect(const Yaml& file, std::string_view section, Names& names);

  Names colors_;
  Names styles_;
  Names layers_;
};

}  // namespace engine
