#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Component.h"

namespace engine {

/// The components that templates can name and copies can carry, each under its class's name.
class ComponentTypes {
 public:
  template <class... Types>
  static void Register() {
    (Register(typeid(Types), []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }), ...);
  }

  /// Null for a name that was not registered.
  static std::unique_ptr<Component> Make(const std::string& name);
  /// Throws for a type that was not registered.
  static std::unique_ptr<Component> Make(const std::type_info& type);

 private:
  static void Register(const std::type_info& type, std::unique_ptr<Component> (*make)());
};

}  // namespace engine
