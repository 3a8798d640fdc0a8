/*
 * Reads a template's YAML into objects below its own holder, from which each instance is cloned.
 */
#include "engine/scene/Template.h"

#include "engine/scene/TemplateReader.h"

namespace engine {

Asset<Template> Template::Read(const std::string& path) {
  const std::optional<Yaml> file = Yaml::FromResource(path);
  if (!file) return nullptr;
  const auto stored = std::make_shared<Template>();
  TemplateReader reader(*stored->holder_);
  // "UI/Button" gives "Button"; without a slash, npos + 1 wraps to 0 and the whole path remains.
  reader.AddRoot(*file, path.substr(path.rfind('/') + 1));
  reader.Finish();
  return stored;
}

Ref<Object> Template::Instantiate(const std::string& path, const Ref<Object>& parent) {
  return Resources::Require<Template>(path)->Root()->Clone(parent);
}

}  // namespace engine
