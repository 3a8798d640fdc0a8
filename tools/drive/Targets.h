#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace drive {

/// The object's names from its root down. Of siblings that share a name, the second is `name[1]`, and so on.
std::string PathOf(const engine::Object& object);

/// The object that a path or a `Class.field` means. Throws when there is none.
engine::Ref<engine::Object> FindTarget(const std::string& target);

}  // namespace drive
