/*
 * Shows the player's row in a leaderboard whose rivals are drawn at random around the player's
 * fight power. Opening the panel computes the rank and rebuilds the rows when there are none yet
 * or the power has grown, then hides the finished list behind a short spinner. The place of the
 * player's row, set with the rank, ties the steps together: it decides how many rivals stand
 * above, which row gets the buttons and how far the list scrolls. Both claim buttons end in one
 * payout, which empties the offer and moves the power from which the next reward is counted.
 */
#include "game/lobby/UIRankListPanel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/lobby/RankReward.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Image;
using engine::Object;
using engine::Random;
using engine::Ref;
using engine::Text;
using Event = EventTypeEnum;

/// How far the neighbours' powers stray from the player's, from this rank on.
struct Spread {
  int fromRank;
  int cha;
};
// The search takes the first entry whose fromRank the rank reaches, so the ranks must fall from
// left to right. Rank 95000 misses 100000 and 99000 and gets 100 from the 90000 entry. The closing
// 0 gives each rank from 0 up a match.
constexpr Spread kSpreads[] = {{100000, 10}, {99000, 50},   {90000, 100}, {80000, 300},
                               {60000, 500}, {10000, 1000}, {1000, 2000}, {0, 3000}};
constexpr int kRowsAbove = 4;
constexpr int kRowsBelow = 5;
constexpr float kRowPitch = 118.5f;
/// A rival's rank stands where the player's row has its buttons.
constexpr float kRivalRankShift = 595;
constexpr double kPowerPerGold = 10;
constexpr char kLoading[] = "waittoOpenScroll";

}  // namespace

void UIRankListPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Back, btn_BackBg, Content, clone_item, rotate_Obj, scroll, text_Title);
  VISIT_FIELDS(field, sprite_Red, sprite_Green, sprite_Double, sprite_OtherPeople, sprite_My);
}

void UIRankListPanel::Entered() {
  const int power = Save().FightPower;
  // The exchange stands left of the && so that the power is noted at each opening, even when the
  // second test fails. Growth counts only above the power of the last claim.
  const bool hasGrown = std::exchange(lastOpenFight, power) != power && Save().LastAddRankPower < power;
  const bool needFresh = ItemList.empty() || hasGrown;
  if (needFresh) {
    ComputeRank();
    Init();
  }
  ResetAvatar();
  EventCenter::Broadcast(Event::SetTitleText, TextOf("Rank", 0));
  // The last argument is false only when the rank was just recomputed and came out worse than
  // before.
  EventCenter::Broadcast(Event::UpdateCharacterTitleRank, NowRankNum, !needFresh || LastRankCha <= 0);
  Restart(kLoading, waittoOpenScroll());
}

void UIRankListPanel::Exited() {
  // Without this the waiting routine could still show the list after the panel has closed.
  StopRoutine(kLoading);
  looptween.Kill();
  engine::Hide(scroll);
}

void UIRankListPanel::Started() {
  text_Title->text = TextOf("Rank", 0);
  BindPress(btn_Back, [this] { Close(); });
  BindClick(btn_BackBg, [this] { Close(); });
  events.Listen(Event::DoubleRankGold, {this, &UIRankListPanel::DoubleCallBack});
}

void UIRankListPanel::Close() {
  EventCenter::Broadcast(Event::SetTitleText, "0");
  PopSelf();
}

// The rows are complete before this starts; the wait of 0.1 to 0.5 seconds is only for show. The
// spinner's tween has no end of its own, so it is killed here, or in Exited if the panel closes
// first.
engine::Routine UIRankListPanel::waittoOpenScroll() {
  engine::Hide(scroll);
  engine::Show(rotate_Obj);
  rotate_Obj->SetLocalEuler({});
  looptween.Kill();
  looptween = tween::Spin(rotate_Obj, {0, 0, 60}, 1)
                  .Linear()
                  .Loops(engine::Tween::kForever, engine::Loop::Incremental);
  co_await engine::Seconds(Random::Range(0.1f, 0.5f));
  looptween.Kill();
  engine::Hide(rotate_Obj);
  engine::Show(scroll);
  // Scrolls one row pitch for each rival above the player: with 4 above, 4 * 118.5 = 474.
  scroll->Get<engine::ScrollView>()->SetScrolled(static_cast<float>(currrentMyIndex) * kRowPitch);
}

void UIRankListPanel::ComputeRank() {
  NowRankNum = Hub().GetRankNum();
  const int before = std::exchange(Save().LastRank, NowRankNum);
  // A saved rank of 0 counts as no earlier rank and gives no change. Otherwise going from 120 to
  // 100 gives -20. The subtraction is done in double because two ints far apart could overflow.
  LastRankCha = before == 0 ? 0 : ToInt(static_cast<double>(NowRankNum) - before);
  // Near the top there are fewer rivals to show above: rank 1 gives 0, rank 3 gives 2, and from
  // rank 5 on it stays at 4.
  currrentMyIndex = std::min(NowRankNum - 1, kRowsAbove);
}

int UIRankListPanel::getCha() const {
  // The result is dereferenced unchecked, which relies on the table's last entry matching.
  return std::find_if(std::begin(kSpreads), std::end(kSpreads),
                      [this](const Spread& spread) { return NowRankNum >= spread.fromRank; })
      ->cha;
}

// Draws currrentMyIndex powers no lower than the player's and kRowsBelow powers no higher, so
// after the sort the player's own power stands exactly at currrentMyIndex. Init relies on this
// when it picks the row to draw as the player's. Ties do no harm, since equal values are
// interchangeable.
std::vector<int> UIRankListPanel::GetRanInt() const {
  const int cha = getCha();
  std::vector<int> randomPower = {Save().FightPower};
  const auto add = [&randomPower](double lead) {
    // The lead is a double, so the sum cannot overflow an int, and a weak player's rivals stop at
    // 0 instead of going negative.
    randomPower.push_back(std::max(0, ToInt(Save().FightPower + lead)));
  };
  for (int i = 0; i < kRowsBelow; ++i) add(Random::Between(-cha, -1));
  for (int i = 0; i < currrentMyIndex; ++i) add(Random::Between(0, cha - 1));
  // Sorting through reverse iterators puts the highest power first.
  std::sort(randomPower.rbegin(), randomPower.rend());
  return randomPower;
}

void UIRankListPanel::Init() {
  // The exchange empties ItemList before the new rows are added, so its size can serve as the next
  // row's place.
  for (const Ref<Object>& row : std::exchange(ItemList, {})) row->Destroy();
  for (const int power : GetRanInt()) {
    const int place = static_cast<int>(ItemList.size());
    Object& row = *ItemList.emplace_back(clone_item->Clone(Content));
    row.SetName(std::to_string(place));
    row.Get<Text>("Power")->text = TextOf("Rank", 1);
    row.Get<Text>("Power/NowPower")->text = std::to_string(power);
    // Counts on from the top row: rank 50 with 4 rivals above runs from NO.46 to NO.55. The sum is
    // 64-bit so that a huge rank cannot overflow on the lower rows.
    row.Get<Text>("Rank")->text = "NO." + std::to_string(int64_t{NowRankNum} - currrentMyIndex + place);
    place == currrentMyIndex ? DrawPlayer(row) : DrawRival(row);
    engine::Show(row);
  }
  // Comes after the loop because Offer draws on the player's row. A power of 5300 with the last
  // claim at 5000 offers 300 / 10 = 30 gold.
  Offer(IsRankRewardDue()
            ? ToInt((static_cast<double>(Save().FightPower) - Save().LastAddRankPower) / kPowerPerGold)
            : 0);
}

void UIRankListPanel::DrawRival(Object& row) {
  row.Get<Image>("Image")->sprite = sprite_OtherPeople;
  row.Get<Image>("Avatar")->sprite = ResourceMananger::GetAvatarSprite(Random::Index(kAvatarCount));
  row.Get<Text>("Name")->text = MediumManager::GetRandomName();
  Object& rank = *row.Find("Rank");
  // The shift adds to the present position, so a row may be drawn as a rival only once; Init makes
  // new clones each time.
  rank.SetLocalPosition(rank.LocalPosition() + engine::Vec3(kRivalRankShift, 0, 0));
}

void UIRankListPanel::DrawPlayer(Object& row) {
  row.Get<Image>("Image")->sprite = sprite_My;
  row.Get<Text>("Name")->text = TextOf("Rank", 2) + Save().PlayerName;
  for (const char* text : {"Name", "Power", "Power/NowPower", "Rank"})
    row.Get<Text>(text)->color = engine::Color::White();

  // An unchanged rank also takes the Up arrow, but its score of 0 keeps its own colour instead of
  // the arrow's.
  const char* arrow = LastRankCha > 0 ? "Down" : "Up";
  for (const char* part : {arrow, "Score", "GetButton", "DoubleButton"}) engine::Show(row.Find(part));
  const Ref<Text> score = row.Get<Text>("Score");
  // Widened before abs, because the lowest int has no positive counterpart.
  score->text = std::to_string(std::abs(int64_t{LastRankCha}));
  if (LastRankCha != 0) score->color = row.Get<Image>(arrow)->color;

  BindClick(row.Find("GetButton"), [this] { GetMoney(); });
  BindClick(row.Find("DoubleButton"), [this] { DoubleGet(); });
}

// Runs at each opening, as the player may have changed the avatar while the rows were kept. The
// list must be built first, or at() throws.
void UIRankListPanel::ResetAvatar() {
  ItemList.at(currrentMyIndex)->Get<Image>("Avatar")->sprite =
      ResourceMananger::GetAvatarSprite(Save().PlayerAvatar);
}

// Sets the amount and both buttons together, so that what they show and what a claim pays stay
// equal. With 0 both turn red, and GetMoney and DoubleGet then do no more than play the click.
void UIRankListPanel::Offer(int gold) {
  money = gold;
  Object& row = *ItemList.at(currrentMyIndex);
  row.Get<Image>("GetButton")->sprite = money > 0 ? sprite_Green : sprite_Red;
  row.Get<Image>("DoubleButton")->sprite = money > 0 ? sprite_Double : sprite_Red;
  row.Get<Text>("GetButton/Money")->text = std::to_string(money);
  row.Get<Text>("DoubleButton/Money")->text = std::to_string(2 * money);
}

void UIRankListPanel::GetMoney() {
  PlaySound(DBMusic::Click);
  if (money > 0) DoubleCallBack(1);
}

void UIRankListPanel::DoubleGet() {
  PlaySound(DBMusic::Click);
  if (money > 0) Hub().ShowVideo(RewardCode::DoubleRankGold);
}

// Pays i times the offer: 30 gold gives 30 for GetMoney's 1 and 60 for a 2 from the DoubleRankGold
// event. The payment must come before Offer(0), which clears the amount.
void UIRankListPanel::DoubleCallBack(int i) {
  Hub().AddPlayerGold(i * money, true, false);
  Offer(0);
  // Moves the baseline up to the present power, so that the same gain is not paid twice.
  Save().LastAddRankPower = Save().FightPower;
  LogServerManager::Instance().LogStringEvent(i == 1 ? "获得排行榜奖励" : "广告_双倍排行榜奖励");
  EventCenter::Broadcast(Event::FreshRankRed, false);
  EventCenter::Broadcast(Event::ShowMoneyPurchasePar, kGoldKind);
}

}  // namespace game
