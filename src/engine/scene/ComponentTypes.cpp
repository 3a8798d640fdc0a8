/*
 * Keeps functions that make components, once by name for templates and once by type for copies.
 * Register fills both tables, and each Make looks in one of them. PerRun holds the tables.
 */
#include "engine/scene/ComponentTypes.h"

#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct Makers {
  using Make = std::unique_ptr<Component> (*)();

  std::unordered_map<std::string, Make> byName;
  std::unordered_map<std::type_index, Make> byType;
};

}  // namespace

void ComponentTypes::Register(const std::type_info& type, std::unique_ptr<Component> (*make)()) {
  Makers& makers = PerRun<Makers>();
  // Registering the same type again changes nothing.
  if (!makers.byType.emplace(type, make).second) return;
  // A second type under a name already taken is refused, since Make could not tell the two apart
  // by name.
  if (!makers.byName.emplace(TypeName(type), make).second) {
    throw std::logic_error("two components are named " + TypeName(type));
  }
}

std::unique_ptr<Component> ComponentTypes::Make(const std::string& name) {
  const auto& byName = PerRun<Makers>().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> ComponentTypes::Make(const std::type_info& type) {
  const auto& byType = PerRun<Makers>().byType;
  const auto found = byType.find(type);
  if (found == byType.end())
    throw std::logic_error("register " + TypeName(type) + " with ComponentTypes to copy it");
  return found->second();
}

}  // namespace engine
