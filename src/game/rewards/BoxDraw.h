#pragma once

#include "game/rewards/Card.h"

namespace game {

/// What comes out of a box of one level. A level outside 1 to 4 holds nothing.
class BoxDraw {
 public:
  explicit BoxDraw(int level) : BoxLevel(level) {}

  int DrawCardCount() const;
  int CopiesPerCard() const;
  /// The first card, at position 0, is always a gun of the box's best stars.
  Card DrawCard(int position) const;

 private:
  int GetRandomValue() const;

  int BoxLevel;
};

}  // namespace game
