/*
 * Runs the lobby's permanent frame: the top bar, its buttons, the click effect and the reactions
 * to events from other panels. OnEnter shows the last rank and starts the entry sequence, while
 * Started binds the buttons, subscribes to events, fills the bar from the save and opens the first
 * tab. After that the bar changes through the handlers registered in Listen, which read the save
 * again or take the new value from the event. Only the two gift buttons are checked every frame.
 */
#include "game/lobby/UIMainPanel.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/AudioMananger.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/Texts.h"
#include "game/lobby/BattleStart.h"
#include "game/lobby/RankReward.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Ref;
using Event = EventTypeEnum;

void PushWithClick(UIPanelType panel) {
  PlaySound(DBMusic::Click);
  UIManager::Instance().PushPanel(panel);
}

/// It follows the first stage, when the entry dialogs are still silent, and so needs a button.
bool IsWelcomeGiftDue() {
  // Shown only while the record stands at exactly 2, so the button disappears once stage 2 is won,
  // even if the gift was not taken.
  return Save().needShowNewPlayerPrize && Save().wave == 2 && Hub().now_Mode == ModeType::Mission;
}

}  // namespace

void UIMainPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Weapon, btn_Shop, btn_Money, btn_Prop, btn_Stage, btn_Setting, btn_FreeGift,
               welcomeGift);
  VISIT_FIELDS(field, text_Name, text_NowLevel, text_NowMoney, text_NowGold, text_RankNum, text_RankMao);
  VISIT_FIELDS(field, text_PowerTitle, text_SkillTitle, text_WeaponTitle, text_ShopTitle);
  VISIT_FIELDS(field, image_Avatar, img_titleRank, titleRankUpOrDown, slider_Exp);
  VISIT_FIELDS(field, image_RedPoint, image_WeaponRed, image_SkillRed, text_Red, text_WeaponRed,
               text_SkillRed);
  VISIT_FIELDS(field, front, LoadToBattlePanel, black_Image, transforms, FailTipsPar, MoneyParticle,
               CoinsParticle, TiLiParticle);
}

void UIMainPanel::OnEnter() {
  // Keeping the local pose makes the layout relative to the new canvas, as it was to the old
  // parent.
  front->SetParent(engine::Scenes::FindNamed("FrontCanvas"), engine::Keep::LocalPose);
  ShowRank(Save().LastRank);
  WaitToEnterScene();
}

void UIMainPanel::Started() {
  SetContent();
  BindClick(image_Avatar, [this] { OpenAvatar(); });
  BindClick(btn_Setting, [this] { Setting(); });
  BindClick(btn_FreeGift, [this] { OpenFreeGift(); });
  BindClick(welcomeGift, [this] { ShowNewPlayerGift(); });
  Listen();
  AudioMananger::GetAudioMananger().BGMPlay("SelectBgm");
  Init();
  // One routine watches both free rewards of the Money tab; the member pointers tell it which
  // claim time to read and which flag to raise.
  Run(waitToComputeRed(&SaveData::LastGainRewardTime, kFreeMoneySeconds, &UIMainPanel::isOver));
  Run(waitToComputeRed(&SaveData::LastDailyRewardGainTime, kDailyBoxSeconds, &UIMainPanel::isDailyOver));
  ComputeRedPoint();
  // Must come before ComputeEnterOpen: it reads the selected and unselected looks from the tabs,
  // and opening a tab draws with them.
  SetBtnChild();
  ComputeEnterOpen();
  TidyPool();
}

void UIMainPanel::Frame() {
  // Both buttons follow the save directly, so whatever claims a gift need not tell the lobby.
  engine::Show(btn_FreeGift, Save().Show5Gift == 1);
  engine::Show(welcomeGift, IsWelcomeGiftDue());
  const std::vector<engine::Touch>& touches = engine::Input::Touches();
  // Only the first finger counts, and only in the frame in which it lands, so a held or dragged
  // finger leaves a single effect.
  if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return;
  // The effect becomes a child of `front`, so the screen position is converted to that object's
  // local space.
  const engine::Vec3 place = front->ToLocal({touches.front().position, 0});
  UIManager::Instance().LoadObjToShow("click", ResourceMananger::GetParticle(ParticleType::ClickParticle), 1,
                                      front, place, engine::Vec3(0.02f));
}

void UIMainPanel::Listen() {
  events.Listen(Event::ShowMoney, {this, &UIMainPanel::ShowMoney});
  events.Listen(Event::ShowGold, {this, &UIMainPanel::FreshGold});
  events.Listen(Event::ShowPower, {this, &UIMainPanel::FreshPower});
  events.Listen(Event::OutSideCloseRed, {this, &UIMainPanel::ClosePointOutside});
  events.Listen(Event::SetAvatar, {this, &UIMainPanel::SetAvatar});
  events.Listen(Event::NewSkillRedPoint, {this, &UIMainPanel::ComputeRedPoint});
  events.Listen(Event::SingleChangeRedPoint, {this, &UIMainPanel::ChangeRed});
  // Carries the kind of currency that was gained, as when UIMissionPanel pays out a reward, and
  // LoadObjToShow picks the effect by it.
  events.Listen(Event::ShowMoneyPurchasePar, {this, &UIMainPanel::LoadObjToShow});
  events.Listen(Event::TutorialOutStartWave, {this, &UIMainPanel::Play});
  events.Listen(Event::TutorialOutOpenWeapon, {this, &UIMainPanel::Weapon});
  events.Listen(Event::TutorialOpenSignIn, {this, &UIMainPanel::OpenSignInForTutorial});
  events.Listen(Event::TutorialOutCloseWeapon, {this, &UIMainPanel::LeaveWeaponsForTutorial});
  events.Listen(Event::UpdateCharacterTitleRank, {this, &UIMainPanel::UpdateCharacterRank});
}

void UIMainPanel::SetContent() {
  text_PowerTitle->text = TextOf("Main", 0);
  text_RankMao->text = TextOf("Main", 3) + ":";
  text_SkillTitle->text = TextOf("Main", 5);
  text_WeaponTitle->text = TextOf("Main", 6);
  text_ShopTitle->text = TextOf("Main", 7);
}

void UIMainPanel::TidyPool() {
  // Reading the flag also lowers it, so later visits skip the second test and go straight to
  // clearing the pool.
  const bool firstVisitOfThisRun = std::exchange(Hub().NeedShowAd, false);
  // Evaluated only on the first visit. It raises the saved flag and returns the old value: if that
  // was false the pool is still cleared, if it was true the pool is kept.
  if (firstVisitOfThisRun && std::exchange(Save().NeedShowEnterAd, true)) return;
  ObjectPool::Instance().ClearAll();
}

void UIMainPanel::Setting() { PushWithClick(UIPanelType::UISettingPanel); }
void UIMainPanel::OpenAvatar() { PushWithClick(UIPanelType::UIAvatarPanel); }
void UIMainPanel::OpenFreeGift() { PushWithClick(UIPanelType::UIFreeFiveGiftPanel); }
void UIMainPanel::ShowNewPlayerGift() { PushWithClick(UIPanelType::UISuperGiftBox); }

void UIMainPanel::Back() {
  PlaySound(DBMusic::Click);
  EventCenter::Broadcast(Event::SetTitleText, "0");
}

void UIMainPanel::setBlackImageTween() {
  // The screen darkens for 0.2 seconds, stays black for 0.1 and clears in another 0.2. The second
  // fade starts from the first one's completion, so the two never pull at the alpha together.
  tween::Fade(black_Image, 1, 0.2f).Linear().OnComplete([this] {
    tween::Fade(black_Image, 0, 0.2f).Delay(0.1f);
  });
}

engine::Routine UIMainPanel::waitToOpenTips() {
  // The tips' texts lie in consecutive rows in the order of `transforms`: index 2 reads row 13.
  constexpr int kFirstTipRow = 11;
  const int index = engine::Random::Index(transforms.size());
  // The group fades the box together with its text, and is added only if the box has none yet.
  const Ref<engine::CanvasGroup> box = transforms[index]->GetOrAdd<engine::CanvasGroup>();
  transforms[index]->Get<engine::Text>("TipsText")->text = TextOf("Main", kFirstTipRow + index);
  box->alpha = 0;
  engine::Show(box);
  tween::Fade(box, 1, 0.5f);
  // The fade-in is not awaited, so its half second is part of these four. The fade-out is awaited,
  // because hiding the box at once would cut it off.
  co_await engine::Seconds(4);
  co_await tween::Fade(box, 0, 0.5f);
  engine::Hide(box);
}

void UIMainPanel::Play() {
  PlaySound(DBMusic::Click);
  // Set before the battle starts to load, so that it is already in the save when the fade begins.
  Save().isopenGuide = true;
  FadeToBattle(LoadToBattlePanel);
}

void UIMainPanel::LoadObjToShow(int whitch) {
  // The effects placed in the scene serve as patterns: what is shown takes over their parent,
  // position and scale. A kind that matches none of the three below only plays the sound.
  const auto flyIn = [](const char* key, const engine::AnyObject& effect) {
    UIManager::Instance().LoadObjToShow(key, effect, 3, effect->Parent(), effect->LocalPosition(),
                                        effect->LocalScale());
  };
  if (whitch == kMoneyKind) flyIn("MoneyParticle", MoneyParticle);
  if (whitch == kGoldKind) flyIn("CoinsParticle", CoinsParticle);
  if (whitch == kStaminaKind) flyIn("TiLiParticle", TiLiParticle);
  PlaySound(DBMusic::DropMoney);
}

void UIMainPanel::Init() {
  ShowMoney();
  FreshGold();
  text_NowLevel->text = std::to_string(Save().PlayerLevel);
  // The bar measures progress towards the next level, so level 5 reads the row of level 6. At the
  // top level there is no next row, and the clamp falls back to the player's own.
  const int needed = ExpDataManager::GetExpInfo(std::min(Save().PlayerLevel + 1, kMaxPlayerLevel))->Exp;
  // Both numbers are whole, so without the casts 30 of 120 would give 0 instead of 0.25.
  slider_Exp->SetValue(static_cast<float>(Save().PlayerExp) / static_cast<float>(needed));
  SetAvatar(ResourceMananger::GetAvatarSprite(Save().PlayerAvatar));
  FreshPower();
}

void UIMainPanel::ShowMoney() { text_NowMoney->text = std::to_string(Save().PlayerMoney); }

void UIMainPanel::FreshGold() { text_NowGold->text = std::to_string(Save().ReviveGoldCoins); }

void UIMainPanel::FreshPower() {
  // Despite its name, `text_Name` shows the fighting power.
  text_Name->text = std::to_string(Save().FightPower);
  // Sent with each refresh of the power, so the rank badge is brought up to date by the same
  // event.
  EventCenter::Broadcast(Event::FreshRankRed, IsRankRewardDue());
}

void UIMainPanel::ShowRank(int rank) {
  // Zero stands for no rank and is drawn as dashes; anything below zero is shown as 1. The emblem
  // is chosen from the number as it came.
  text_RankNum->text = rank == 0 ? "--------" : std::to_string(std::max(rank, 1));
  img_titleRank->sprite = ResourceMananger::GetMilitarySprite(EmblemOf(rank));
}

void UIMainPanel::UpdateCharacterRank(int rank, bool isUp) {
  engine::Show(titleRankUpOrDown);
  // One arrow serves both directions: a negative height turns it upside down when the rank has
  // dropped.
  titleRankUpOrDown->SetLocalScale({1, isUp ? 1 : -1, 1});
  ShowRank(rank);
}

}  // namespace game
