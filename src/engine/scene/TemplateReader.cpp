/*
 * Turns YAML descriptions into objects in two steps. The first goes down the tree and builds each
 * object from its include, model, styles, own keys, children and patches, in that order, but only
 * puts the components' fields aside. Finish then sets those fields in the order they were met, so
 * it has to follow the last AddRoot.
 */
#include "engine/scene/TemplateReader.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/PerRun.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Template.h"
#include "engine/scene/Theme.h"

namespace engine {
namespace {

// Counts nested calls of Apply, through styles, children and patches alike; the 65th fails, so a
// style that names itself ends in an error and not in an exhausted stack.
constexpr int kMaxDepth = 64;

/// These take effect in an order of their own, wherever they are written.
const std::set<std::string> kStructuralKeys = {"include", "model", "style", "children", "patch"};

/// The interface is flat, so its positions may leave out z.
Vec3 ReadPosition(const Yaml& value) {
  // [10, 20] becomes (10, 20, 0); any other count is left to ReadVector.
  const std::vector<Yaml> items = value.OneOrMore();
  return items.size() == 2 ? Vec3(items[0].Number(), items[1].Number(), 0) : ReadVector(value);
}

}  // namespace

void TemplateReader::AddRoot(const Yaml& description, const std::string& defaultName) {
  Create(holder_, description, defaultName);
}

void TemplateReader::Finish() {
  // One component can have several entries, say from a style and from the object itself. The
  // object's come later and so override the style's.
  for (const PendingFields& pending : pending_) {
    Component& component = *pending.component;
    FieldReader(&component.Owner(), &holder_).Read(pending.fields, [&component](FieldVisitor& field) {
      bool enabled = component.IsEnabled();
      field("enabled", enabled);
      component.SetEnabled(enabled);
      component.Fields(field);
    });
  }
  pending_.clear();
}

void TemplateReader::Create(Object& parent, const Yaml& description, const std::string& defaultName) {
  Object& object = parent.AddChild({}, true);
  if (const auto included = description.Find("include"))
    LoadNamedResource<Template>(*included)->Root()->CopyInto(object);
  // Set after the include was copied in, so it replaces a name that came with it, and before
  // Apply, so a `name` key has the last word.
  if (!defaultName.empty()) object.SetName(defaultName);
  Apply(object, description);
}

void TemplateReader::Apply(Object& object, const Yaml& description) {
  if (++depth_ > kMaxDepth) description.Fail("nested too deeply; does a style use itself?");
  if (const auto model = description.Find("model")) LoadNamedResource<Model>(*model)->Build(object);
  if (const auto styles = description.Find("style")) {
    for (const Yaml& name : styles->OneOrMore()) Apply(object, PerRun<Theme>().StyleOf(name));
  }
  for (const auto& [key, value] : description.Pairs()) {
    if (!kStructuralKeys.contains(key)) ApplyKey(object, key, value);
  }
  if (const auto children = description.Find("children")) {
    for (const Yaml& child : children->Items()) Create(object, child, {});
  }
  // Last, so that a patch can reach the children created just above.
  if (const auto patches = description.Find("patch")) ApplyPatches(object, *patches);
  --depth_;
}

void TemplateReader::ApplyKey(Object& object, const std::string& key, const Yaml& value) {
  if (key == "name") return object.SetName(value.Text());
  if (key == "active") return object.SetActive(value.Flag());
  if (key == "tag") return object.SetTag(value.Text());
  if (key == "layer") return object.SetLayer(PerRun<Theme>().LayerOf(value));
  if (key == "position") return object.SetLocalPosition(ReadPosition(value));
  if (key == "rotation") return object.SetLocalEuler(ReadVector(value));
  if (key == "scale") return object.SetLocalScale(ReadVector(value));
  // Runs before this description's `children` are created: it reaches what the include, model and
  // styles brought, but not the children written beside it.
  if (key == "layerBelow") {
    return object.Walk([layer = PerRun<Theme>().LayerOf(value)](Object& each) { each.SetLayer(layer); });
  }
  pending_.push_back({&ComponentNamed(object, key, value), value});
}

void TemplateReader::ApplyPatches(Object& object, const Yaml& patches) {
  for (const auto& [path, patch] : patches.Pairs()) {
    // Only Create acts on `include`; Apply would pass over it in silence.
    if (patch.Find("include")) patch.Fail("only a new object can include a template");
    Apply(FieldReader(&object, &object).Resolve(path, patch), patch);
  }
}

// A component is made even if the object has one already, since its type is known only from an
// instance; the spare is then discarded. Handing back the existing one lets styles and patches add
// to its fields instead of attaching a second.
Component& TemplateReader::ComponentNamed(Object& object, const std::string& name, const Yaml& place) {
  std::unique_ptr<Component> made = ComponentTypes::Make(name);
  if (!made) place.Fail(fmt::format("there is no component or key \"{}\"", name));
  const Component& wanted = *made;
  for (const auto& owned : object.Components()) {
    Component& existing = *owned;
    if (typeid(existing) == typeid(wanted)) return existing;
  }
  return object.Attach(std::move(made));
}

}  // namespace engine
