#pragma once

namespace game {

enum class PrizeKind { Gold, Money, Cards };

/// An amount of gold or money, or of one card.
struct Prize {
  PrizeKind kind = PrizeKind::Gold;
  int num = 0;
  /// For cards: a skill's or a gun's. With an `id` of 0 it is drawn when it is granted, a gun among those of
  /// `level` stars.
  bool skill = false;
  int level = 0;
  int id = 0;
};

}  // namespace game
