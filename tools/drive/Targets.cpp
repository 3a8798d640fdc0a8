/*
 * Writes paths for scene objects and finds objects from such paths. `StepTo` writes each step, and
 * `ChildAt` compares against what it writes, so both directions share one notation. `FindTarget`
 * tries the first step as a root object, then as a component's field, and follows the other steps
 * down through the children. Nothing is cached, so a path holds only as long as the names and the
 * order of siblings do.
 */
#include "drive/Targets.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Scenes.h"

namespace drive {
namespace {

using engine::Object;
using engine::Ref;

std::vector<Ref<Object>> ChildrenOf(const Ref<Object>& parent) {
  return parent ? parent->Children() : engine::Scenes::Roots();
}

std::string StepTo(const Object& object) {
  int namesakes = 0;
  for (const Ref<Object>& sibling : ChildrenOf(object.Parent())) {
    if (sibling.Get() == &object) break;
    namesakes += sibling->Name() == object.Name();
  }
  return namesakes == 0 ? object.Name() : fmt::format("{}[{}]", object.Name(), namesakes);
}

Ref<Object> ChildAt(const Ref<Object>& parent, std::string_view step) {
  for (const Ref<Object>& child : ChildrenOf(parent)) {
    // `StepTo` walks the siblings again, so the cheap test of the name goes first.
    if (step.starts_with(child->Name()) && StepTo(*child) == step) return child;
  }
  return {};
}

/// Finds the reference whose place among a component's fields is written as `.field[2]` or `.field.inner`.
class FieldFinder final : public engine::FieldVisitor {
 public:
  explicit FieldFinder(std::string_view wanted) : wanted_(wanted) {}

  Ref<Object> found;

 private:
  bool EnterField(std::string_view name) override {
    places_.push_back(fmt::format("{}.{}", places_.back(), name));
    return true;
  }
  void EnterItem(size_t index) override { places_.push_back(fmt::format("{}[{}]", places_.back(), index)); }
  void Leave() override { places_.pop_back(); }
  void VisitLink(Link& link) override {
    if (places_.back() == wanted_) found = link.object;
  }

  std::string_view wanted_;
  // The place of each level entered so far, the current one last. The empty first entry stands for
  // the component itself, so entering `items` gives `.items` and its third item `.items[2]`.
  std::vector<std::string> places_ = {""};
};

// Prefers a component whose owner is live and otherwise returns the first reference found. A
// matching field that holds null does not end the search.
Ref<Object> FieldAt(std::string_view classAndField) {
  const size_t dot = classAndField.find('.');
  if (dot == std::string_view::npos) return {};
  Ref<Object> best;
  for (const Ref<Object>& root : engine::Scenes::Roots()) {
    for (const Ref<engine::Component>& ref : root->GetAllBelow<engine::Component>()) {
      engine::Component& component = *ref;
      if (engine::TypeName(typeid(component)) != classAndField.substr(0, dot)) continue;
      // The dot stays in, as the finder's places begin with one: `UIShopPanel.items[2]` looks for
      // `.items[2]`.
      FieldFinder finder(classAndField.substr(dot));
      component.Fields(finder);
      if (finder.found && component.Owner().IsLive()) return finder.found;
      if (!best) best = finder.found;
    }
  }
  return best;
}

}  // namespace

std::string PathOf(const Object& object) {
  return (object.Parent() ? PathOf(*object.Parent()) + '/' : "") + StepTo(object);
}

Ref<Object> FindTarget(const std::string& target) {
  const std::vector<std::string_view> steps = engine::Split(target, '/');
  Ref<Object> object = ChildAt({}, steps[0]);
  if (!object) object = FieldAt(steps[0]);
  // The loop must stop at a null object: `ChildAt` takes a null parent to mean the scene roots and
  // would go on searching there.
  for (size_t i = 1; object && i < steps.size(); ++i) object = ChildAt(object, steps[i]);
  if (!object) throw std::runtime_error("there is no target " + target);
  return object;
}

}  // namespace drive
