#pragma once

#include <string>
#include <vector>

#include "game/core/ResourceMananger.h"

namespace game {

/// The card of one gun or one skill.
struct Card {
  /// All the cards of a kind, in table order. Only skills of one star are ever drawn.
  static std::vector<Card> SkillPool();
  static std::vector<Card> GunPool(int star);
  static Card RandomSkill();
  static Card RandomGun(int star);

  /// Adds copies to the record, and marks the gun or skill as new if the player had nothing of it.
  void Grant(int copies) const;

  const std::string& Name() const;
  ResourceMananger::SpriteAsset Picture() const;
  /// None for a skill.
  int Stars() const;

  bool isSkill = false;
  int id = 0;
};

}  // namespace game
