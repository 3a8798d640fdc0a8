#pragma once

#include "engine/scene/Object.h"

namespace game {

/// An authoring aid for bodies made by hand: it turns the colliders on their bones into hit zones.
class ColliderHelp final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  void ColliderAdd();
  /// The first object of this name below `Parent`.
  engine::Ref<engine::Object> GetParent(const std::string& m_name) const;

  engine::Ref<engine::Object> Parent;
};

}  // namespace game
