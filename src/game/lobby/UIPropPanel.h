#pragma once

#include <array>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/core/EventCenter.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The attribute page: five permanent bonuses, bought with money.
class UIPropPanel final : public StackedPanel {
 public:
  static constexpr int kAttributeCount = 5;

  UIPropPanel() : StackedPanel(0, kQuick) {}
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Entered() override;
  void Started() override;
  void ClosePanel();

  void AddPropItem();
  void DrawCards();
  void ShowPropAddText(int id);
  void ShowMoney(int id);
  void Upgrade(int id);

  /// `Item` is the first card and the template of the others.
  engine::Ref<engine::Object> Content, Item;
  std::array<engine::Asset<engine::Sprite>, kAttributeCount> sprite_Icons;
  engine::Asset<engine::Sprite> sprite_Green, sprite_Red;
  engine::Ref<engine::ParticleSystem> LevelUpParticle;

  /// The "Bg" of each card.
  std::vector<engine::Ref<engine::Object>> propItems;
  bool CanUpdate = true;
  Subscriptions events;
};

}  // namespace game
