#pragma once

#include "forge/fields/things/Clutter.h"

namespace forge::fields {

/// What the defenders had to hand.
struct FortStyle {
  /// Builds piece 0 to 6 of the barricade: 32 wide, at most 21 high, with its front to the player.
  std::function<void(const Builder&, int piece)> piece;
  Matter matter;
  /// One stretch of the fixed wall on either flank, 46 wide.
  std::function<void(const Builder&, int stretch)> flank;
  /// The post's sides, and the wall behind it.
  Finish wall;
  int sandbags;
  std::string_view motto;
};

/// The player's post, the barricade before it and the walls round it.
void Fort(const Builder& b, const FortStyle& style);

// Pieces that several forts have.

/// Planks nailed across two stakes.
void PlankBarrier(const Builder& b, int hex, float height = 19);
/// Sheets of roofing, propped up.
void SheetBarrier(const Builder& b, int hex, float height = 19);
void WireCoil(const Builder& b, float length = 34);

}  // namespace forge::fields
