/*
 * Shows the result of a battle and pays out its reward. Started fills in the report and the reward
 * items, then waitToDataShow lets stars, items and buttons fall into place one after another. Both
 * buttons end in Single, which collects once and leaves for the main scene; the double one first
 * adds the money a second time through DoubleCallBack. HaveGet and Seedouble guard against paying
 * twice.
 */
#include "game/battle_ui/UIBalancePanel.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/GameDefines.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/rewards/Boxes.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Seconds;
using engine::Text;
using std::to_string;

/// The scale from which things fall into place.
constexpr float Big3 = 3;
constexpr float kFallSeconds = 0.3f;
constexpr float kFirstStarDelay = 0.5f, kStarGap = 0.25f;
constexpr float kItemDelay = 0.08f, kItemGap = 0.2f;
constexpr float kSingleDelay = 0.6f, kDoubleDelay = 0.8f;
constexpr float kLeaveSeconds = 2;

}  // namespace

void UIBalancePanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, JumpImage, image_Video, btn_Single, btn_Double, Item, ItemParent, DropMoneyPar, victory,
               defeat, levelUpTag, stars, text_Stage, text_Kills, text_HeadShots, text_Fort, text_Level,
               text_Exp, expBar);
}

void UIBalancePanel::Created() {
  JumpImage->color = engine::Color::Black();
  engine::Show(JumpImage);
  // The black cover lies over the panel while it clears, and is hidden afterwards because Single
  // needs it again for the way out.
  tween::Fade(JumpImage, 0, 1).OnComplete([this] { engine::Hide(JumpImage); });
}

void UIBalancePanel::Started() {
  // Both buttons stay hidden until waitToShowEffect shows them at the end of the sequence.
  engine::Hide(btn_Single);
  engine::Hide(btn_Double);
  engine::Hide(image_Video);
  events.Listen(EventTypeEnum::BalanceDoubleReward, {this, &UIBalancePanel::DoubleCallBack});
  BindPress(btn_Single, [this] { Single(); });
  BindPress(btn_Double, [this] { Double(); });
  DataShow();
  ShowReport();
  AddRewardItem();
  Run(waitToDataShow());
}

// Showing

void UIBalancePanel::ShowReport() {
  const Ref<Object> verdict = YouWin ? victory : defeat;
  engine::Show(verdict);
  verdict->Get<Text>("Text")->text = TextOf("Balance", YouWin ? 0 : 1);
  btn_Single->Owner().Get<Text>("Text")->text = TextOf("Balance", 2);
  btn_Double->Owner().Get<Text>("Text")->text = TextOf("Balance", 3);
  text_Stage->text = TextOf("Game", 9) + " " + to_string(Hub().SelectWave);
  text_Kills->text = to_string(Hub().shotDieCount);
  text_HeadShots->text = to_string(Hub().headCount);
  // Rounded down, so that it never reads as a threshold that was missed.
  text_Fort->text = to_string(ToInt(engine::Clamp01(Hub().FinalHp) * 100)) + "%";

  text_Level->text = TextOf("Main", 1) + " " + to_string(Save().PlayerLevel);
  text_Exp->text = to_string(Save().PlayerExp) + " / " + to_string(ExperienceNeeded());
  // Both numbers are cast first, since a division of integers would give 0 for any unfinished
  // level.
  tween::Slide(expBar, static_cast<float>(Save().PlayerExp) / static_cast<float>(ExperienceNeeded()), 1)
      .Delay(0.5f);
  engine::Show(levelUpTag, levelledUp);
}

void UIBalancePanel::AddRewardItem() {
  AddItem(ResourceMananger::GetMoneySprite("222"), totalMoney);
  // Level 0 means that no box was won, and then the money is the only item.
  if (Hub().BoxNumLevel != 0) AddItem(BoxPicture(Hub().BoxNumLevel), 1);
}

void UIBalancePanel::AddItem(engine::Asset<engine::Sprite> picture, int count) {
  const Ref<Object> item = Item->Clone(ItemParent);
  item->Get<engine::Image>("Image")->sprite = std::move(picture);
  item->Get<Text>("NumText")->text = to_string(count);
}

engine::Routine UIBalancePanel::waitToDataShow() {
  // The stars run on their own and start falling at 0.5, 0.75 and 1 second. num must not exceed
  // the number of stars, or at throws.
  for (int i = 0; i < num; ++i)
    Run(waitToShowEffect(stars.at(i), kFirstStarDelay + kStarGap * static_cast<float>(i)));
  co_await Seconds(0.3f);
  // The first child is passed over, which suits a template that lies ahead of its clones.
  for (int i = 1; i < ItemParent->ChildCount(); ++i) {
    Run(waitToShowEffect(ItemParent->Child(i), kItemDelay));
    co_await Seconds(kItemGap);
  }
  co_await Seconds(0.4f);
  EnableButtons(false);
  // With money and a box this point comes after 0.3 + 2 × 0.2 + 0.4 = 1.1 seconds, so the buttons
  // start to fall at about 1.7 and 1.9.
  Run(waitToShowEffect(btn_Single->Owner(), kSingleDelay));
  Run(waitToShowEffect(btn_Double->Owner(), kDoubleDelay));
  co_await Seconds(0.5f);
  EnableButtons(true);
}

// The object is taken by value, because the routine outlives the call and a reference to the
// caller's temporary would dangle after the first wait.
engine::Routine UIBalancePanel::waitToShowEffect(Ref<Object> object, float delay) {
  // Enlarged before the wait, so that it is already at its starting size when it is shown.
  object->SetLocalScale(Big3);
  co_await Seconds(delay);
  engine::Show(object);
  PlaySound(DBMusic::StarFall);
  tween::Scale(object, 1, kFallSeconds).Easing(engine::Ease::OutBounce);
}

void UIBalancePanel::EnableButtons(bool enabled) {
  btn_Single->interactable = btn_Double->interactable = enabled;
}

// Collecting

bool UIBalancePanel::CanCollect() const {
  // A reward that was already collected is refused silently; only a lack of network gives the
  // player a tip.
  if (Hub().ComputeNetwork()) return !HaveGet;
  SetTips(TextOf(Tip::NoNetwork));
  return false;
}

void UIBalancePanel::Single() {
  if (!CanCollect()) return;
  // Set before the fade of 2 seconds, during which another press or event would otherwise collect
  // again.
  HaveGet = true;
  // A player who took the double reward is spared the interstitial.
  if (!Seedouble) Hub().ShowInterstitial();
  PlaySound(DBMusic::Click);
  EnableButtons(false);
  DropMoneyPar->Play();
  PlaySound(DBMusic::DropMoney);
  engine::Show(JumpImage);
  Hub().RecoverAward();
  // The scene changes only once the cover is fully black, so the switch itself is not seen.
  tween::Fade(JumpImage, 1, kLeaveSeconds).OnComplete([] { UIManager::Instance().LoadScene(kMainScene); });
}

void UIBalancePanel::Double() {
  if (!CanCollect()) return;
  PlaySound(DBMusic::Click);
  Hub().WhitchAds = RewardCode::BalanceDoubleReward;
  DoubleCallBack();
}

void UIBalancePanel::DoubleCallBack() {
  // The exchange adds the extra money once, whether the press or the event BalanceDoubleReward
  // gets here first. It also sets Seedouble before Single reads it.
  if (!std::exchange(Seedouble, true)) Hub().AddPlayerMoney(totalMoney, false, false);
  Single();
  Hub().LogVideoReward();
  LogServerManager::Instance().LogRewardVideo();
}

}  // namespace game
