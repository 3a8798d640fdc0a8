#pragma once

#include "engine/scene/FieldVisitor.h"
#include "game/rewards/Card.h"

namespace game {

/// Shows a card on the template "Prefabs/Rewards/Card".
class CardFace final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override { VISIT_FIELDS(field, BgSprites); }

  void Show(const Card& card, int copies);

 private:
  /// For a skill, and then for a gun by its stars.
  std::vector<ResourceMananger::SpriteAsset> BgSprites;
};

}  // namespace game
