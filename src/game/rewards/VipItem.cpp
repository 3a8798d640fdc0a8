/*
 * Shows one row of the two tracks and lets the player claim its rewards. A reward follows from the
 * row number alone, and whether it is claimed from the track's counter in the save, so the item
 * itself keeps only `Index`. The list reuses items, so `SetItemData` must set everything that
 * differs between rows. Claims raise a counter by one row at a time, which keeps each track in
 * order.
 */
#include "game/rewards/VipItem.h"

#include "engine/scene/FieldVisitor.h"
#include "game/data/SaveData.h"
#include "game/hub/RewardCode.h"
#include "game/hub/Texts.h"
#include "game/rewards/Boxes.h"
#include "game/rewards/Payout.h"
#include "game/rewards/PrizeDisplay.h"
#include "game/ui/Faces.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

struct Track {
  int moneyPerRow, goldPerRow;
  /// On odd rows; even ones hold the next better box.
  int boxLevel;
  const char* moneySprite;
};
constexpr Track kGoldTrack{200, 6, 2, "111"}, kSilverTrack{60, 2, 1, "222"};

// A `boxLevel` of 0 means money or gold; a box keeps the amount of 1 for its text.
struct Reward {
  ResourceMananger::SpriteAsset picture;
  int amount = 1;
  int kind = 0;
  int boxLevel = 0;
};

/// The largest number up to five that divides the row.
int RewardIndex(int row) {
  // Ends at 1 at the latest. Row 7 gives 1, row 9 gives 3, row 12 gives 4 and row 20 gives 5.
  int divisor = 5;
  while (row % divisor != 0) --divisor;
  return divisor;
}

// Amounts grow with the row. Row 6 holds 1200 money on the gold track and 360 on the silver one;
// row 8 holds 48 and 16 gold.
Reward RewardOf(int row, bool gold) {
  const Track& track = gold ? kGoldTrack : kSilverTrack;
  switch (RewardIndex(row)) {
    case 1:
    case 3: return {ResourceMananger::GetMoneySprite(track.moneySprite), row * track.moneyPerRow, kMoneyKind};
    case 2:
    case 4: return {ResourceMananger::GetMoneySprite("金条"), row * track.goldPerRow, kGoldKind};
    default: {
      // Row 15 has a box of level 2 on the gold track, row 10 one of level 3; on the silver track
      // these are 1 and 2.
      const int level = track.boxLevel + (row % 2 == 0);
      return {.picture = BoxPicture(level), .boxLevel = level};
    }
  }
}

int& Counter(bool gold) { return gold ? Save().GetGoldVip : Save().GetSilverVip; }

}  // namespace

void VipItem::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, UpItem, DownItem, Slider, Center, Level, text_Level);
}

// Called once per item. The handlers read `Index` at the click, so they act on the row shown at
// that moment.
void VipItem::Init() {
  for (const bool gold : {true, false})
    BindClick(Half(gold).Find("ClickButton"), [this, gold] { ClickUnlock(gold); });
}

void VipItem::SetItemData(int row) {
  Index = row;
  engine::Show(Center, IsReached());
  engine::Show(Level, !IsReached());
  text_Level->text = std::to_string(Stage());
  // The row's mark is in the middle of its bar.
  Slider->SetValue(!IsReached() ? 0 : Save().wave - Stage() == 1 ? 0.5f : 1);
  for (const bool gold : {true, false}) SetRewardItem(gold);
}

// The stage itself must be passed: with `wave` equal to `Stage()`, the row is still closed.
bool VipItem::IsReached() const { return Stage() < Save().wave; }

void VipItem::SetRewardItem(bool gold) {
  const engine::Object& half = Half(gold);
  const Reward reward = RewardOf(Index, gold);
  // The counter holds the last claimed stage, so every row up to it counts as claimed.
  const bool isClaimed = IsReached() && Counter(gold) >= Stage();
  engine::Show(half.Find("Mask"), !IsReached());
  engine::Show(half.Find("Right"), isClaimed);
  engine::Show(half.Find("CanClick"), IsReached() && !isClaimed);
  engine::Show(half.Find("Reward/RewardText"), !isClaimed);
  half.Get<engine::Text>("Reward/RewardText")->text = std::to_string(reward.amount);
  Face(half.Find("Reward/RewardImage")) = reward.picture;
}

void VipItem::ClickUnlock(bool gold) {
  if (!IsReached()) return UIBase::SetTips(TextOf(Tip::NotReached));
  if (Counter(gold) >= Stage()) return UIBase::SetTips(TextOf(Tip::AlreadyClaimed));
  // Only the row right after the last claimed one passes; with a counter of 0, that is row 1.
  if (Counter(gold) != Stage() - kStagesPerRow) return UIBase::SetTips(TextOf(Tip::ClaimEarlierFirst));
  GetReward(gold);
}

void VipItem::GetReward(bool gold) {
  const Reward reward = RewardOf(Index, gold);
  if (reward.boxLevel != 0) {
    OpenBoxes(reward.boxLevel);
  } else {
    PayWithFlyIn(reward.kind, reward.amount);
  }
  // Must come before `SetRewardItem`, which reads the counter to show the row as claimed and so
  // reveals the tick's parent.
  Counter(gold) += kStagesPerRow;
  SetRewardItem(gold);
  PopIn(Half(gold).Find("Right/Tick"));
}

}  // namespace game
