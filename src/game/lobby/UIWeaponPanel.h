#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/core/EventCenter.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The weapon page: a row of cards on which guns are unlocked, upgraded and strengthened.
class UIWeaponPanel final : public StackedPanel {
 public:
  UIWeaponPanel() : StackedPanel(0, kSlow) {}
  void Fields(engine::FieldVisitor& field) override;

 private:
  struct weaponInfo {
    /// The card, named by its gun's index, and its face, which holds everything else.
    engine::Ref<engine::Object> go, trans;
    int ID = 0;

    int Index() const { return ID - 1; }
  };

  void Entered() override;
  void Started() override;
  void ClosePanel();

  // The row
  void InitShow();
  void AddCard(int id);
  void FreshPos();
  bool IsLockedAt(int place) const;
  void MoveBeforeLocked(const weaponInfo& card);

  // Drawing a card
  void AddPropItem(const weaponInfo& card);
  void FreshUpgrade(const weaponInfo& card);
  void FreshCardNum(const weaponInfo& card);
  void ComputeMoney(const weaponInfo& card);
  void ShowStrongInfo(const weaponInfo& card);

  // Spending
  void UnlockWeapon(const weaponInfo& card);
  void Upgrade(const weaponInfo& card);
  void Strong(const weaponInfo& card);

  /// Its first child is the cards' template.
  engine::Ref<engine::Object> WeaponContent;
  engine::Asset<engine::Sprite> btn_sprite_Red, sprite_Green;
  /// By stars.
  std::vector<engine::Asset<engine::Sprite>> rarityFaces;
  engine::Ref<engine::ParticleSystem> LevelUpParticle, StrongParticle;

  /// By rarity, whatever their places in the row.
  std::vector<weaponInfo> weaponInfos;
  bool CanUpdate = true;
  Subscriptions events;
};

}  // namespace game
