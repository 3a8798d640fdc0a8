/*
 * Makes wheel prizes from rows of the prize table, and draws weighted offers whose money and gold
 * amounts are random instead of the table's.
 */
#include "game/rewards/WheelPrize.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/Lookups.h"

namespace game {

using engine::Random;

WheelPrize WheelPrize::OfRow(int id) {
  const Row<PrizeData> row = PrizeDataManager::GetPrizeInfo(id);
  return {row->RewardType, row->Num};
}

WheelPrize WheelPrize::DrawOffer() {
  WheelPrize offer = OfRow(Get3Choose());
  if (offer.type == RewardType::Card1) offer.isSkill = Random::Value() > 0.5f;
  if (offer.type == RewardType::Gold) offer.num = Random::Between(5, 15);
  if (offer.type == RewardType::Money) offer.num = Random::Between(100, 1200);
  return offer;
}

int WheelPrize::Get3Choose() {
  constexpr int kFirstOfferRow = 8;
  // Where each row's share of the draw ends; the last row has the rest.
  constexpr std::array kBounds = {0.15f, 0.17f, 0.40f, 0.63f, 0.68f};
  // Finds the first bound above the random value: 0.16 passes one bound and gives row 9. From 0.68
  // on it is row 13, with 32% of the draws.
  const auto bound = std::upper_bound(kBounds.begin(), kBounds.end(), Random::Value());
  return kFirstOfferRow + static_cast<int>(bound - kBounds.begin());
}

}  // namespace game
