#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "game/core/EventCenter.h"
#include "game/lobby/SkillItem.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The skill page: a card for each skill that the player has. It sells nothing.
class UIShopPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Entered() override;
  void Exited() override;
  void Started() override;
  void ClosePanel();

  /// Gives every owned skill that has no card one, at the end of the row.
  void AddSkill();
  void FreshClickButton();
  void ShowParticle(engine::Vec3 position, const engine::Ref<engine::Object>& card);
  void StartGlow();

  engine::Ref<engine::Object> Content, Item;
  engine::Ref<engine::ParticleSystem> SlideParticle, LevelUpParticle;

  std::vector<engine::Ref<SkillItem>> cards;
  engine::Tween glowing;
  Subscriptions events;
};

}  // namespace game
