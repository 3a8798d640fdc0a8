#pragma once

#include "game/data/TableEnums.h"

namespace game {

/// What a segment of the wheel holds, or an offer to take its place.
struct WheelPrize {
  static WheelPrize OfRow(int id);
  static WheelPrize DrawOffer();
  /// The table row of an offer.
  static int Get3Choose();

  /// Of cards; 0 for anything else.
  int Stars() const { return type == RewardType::Card1 ? 1 : type == RewardType::Card2 ? 2 : 0; }

  RewardType type{};
  int num = 0;
  /// The cards are a skill's rather than a gun's.
  bool isSkill = false;
};

}  // namespace game
