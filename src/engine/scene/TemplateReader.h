#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Yaml.h"

namespace engine {

/// Builds the objects of one template or scene file below a holder that is not live.
class TemplateReader {
 public:
  explicit TemplateReader(Object& holder) : holder_(holder) {}

  void AddRoot(const Yaml& description, const std::string& defaultName);
  /// Sets the components' fields, now that everything they may refer to exists.
  void Finish();

 private:
  struct PendingFields {
    Component* component;
    Yaml fields;
  };

  void Create(Object& parent, const Yaml& description, const std::string& defaultName);
  void Apply(Object& object, const Yaml& description);
  void ApplyKey(Object& object, const std::string& key, const Yaml& value);
  void ApplyPatches(Object& object, const Yaml& patches);
  Component& ComponentNamed(Object& object, const std::string& name, const Yaml& place);

  Object& holder_;
  std::vector<PendingFields> pending_;
  int depth_ = 0;
};

}  // namespace engine
