#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace engine {

/// A stored object, read from YAML. Its objects are never live; they are there to be cloned.
class Template {
 public:
  static constexpr char kExtension[] = ".yaml";

  static Asset<Template> Read(const std::string& path);

  /// A new copy of the template at this resource path. Throws when there is none.
  static Ref<Object> Instantiate(const std::string& path, const Ref<Object>& parent = {});

  /// Valid while the asset is held, and in any case until the scene changes.
  Ref<Object> Root() const { return holder_->Child(0); }

 private:
  std::unique_ptr<Object> holder_ = Object::MakeHolder(false);
};

}  // namespace engine
