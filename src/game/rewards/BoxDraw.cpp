/*
 * Draws the contents of a box from a table of grades and fixed odds. The first card is a gun of
 * the grade's bestStar; later ones are guns or skills, with the gun's stars drawn by
 * GetRandomValue. Guns of the top star count share their draw with those in the hub's Fourgun.
 */
#include "game/rewards/BoxDraw.h"

#include "engine/core/Random.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

using engine::Random;

struct Grade {
  int fewestCards = 0, mostCards = 0, copies = 0, bestStar = 0;
};

constexpr std::array<Grade, 4> kGrades = {{{2, 4, 10, 1}, {3, 6, 15, 2}, {5, 8, 30, 3}, {5, 8, 300, 3}}};
constexpr float kGunShare = 0.6f;
/// Among the guns of this many stars lie the four-star ones that the player has.
constexpr int kTopStar = 3;

// Levels count from 1 and the table from 0. Any other level gives a Grade of zeros, hence no cards
// and no copies.
Grade GradeOf(int level) { return level >= 1 && level <= std::ssize(kGrades) ? kGrades[level - 1] : Grade{}; }

Card DrawGun(int star) {
  if (star == kTopStar && Hub().ComputeStar()) {
    // Weighs both groups by size: with 6 ordinary guns and 2 in Fourgun the threshold is 0.75, so
    // a quarter of the draws go to Fourgun.
    const auto ordinary = static_cast<float>(Card::GunPool(star).size());
    if (Random::Value() > ordinary / (ordinary + static_cast<float>(Hub().Fourgun.size())))
      return {.id = Random::Pick(Hub().Fourgun)->ID};
  }
  return Card::RandomGun(star);
}

}  // namespace

int BoxDraw::DrawCardCount() const {
  return Random::Between(GradeOf(BoxLevel).fewestCards, GradeOf(BoxLevel).mostCards);
}

int BoxDraw::CopiesPerCard() const { return GradeOf(BoxLevel).copies; }

Card BoxDraw::DrawCard(int position) const {
  const int star = position == 0 ? GradeOf(BoxLevel).bestStar : GetRandomValue();
  return Random::Value() < kGunShare || position == 0 ? DrawGun(star) : Card::RandomSkill();
}

int BoxDraw::GetRandomValue() const {
  // One draw is cut into bands, so the shares add up: from level 3 on, 50% give one star, 40% two
  // and 10% three.
  const float u = Random::Value();
  if (BoxLevel == 1) return u < 0.15f ? 2 : 1;
  if (BoxLevel == 2) return u < 0.55f ? 1 : 2;
  return u < 0.5f ? 1 : u < 0.9f ? 2 : 3;
}

}  // namespace game
