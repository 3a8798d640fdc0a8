/*
 * Turns touches into actions. After a delay, waitToAddListener binds the buttons, and from then on
 * presses lead to firing, reloading, skills, menus and the revive page. Firing is a routine under
 * one name, which a press restarts and a release stops. Looking takes no binding: Look is polled
 * each frame, picks the one finger on the view and hands its drag to TurnView.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Gun.h"
#include "game/core/AudioMananger.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Touch;
using engine::TouchPhase;

constexpr float kBindingDelay = 3;
constexpr char kShot[] = "Shot";

constexpr int kMostFingers = 2;
/// Canvas units of one frame's drag that count.
constexpr float kLongestDrag = 60;
/// Degrees from straight ahead.
constexpr float kMostPitch = 40, kMostYaw = 60;

WeaponType HeldGun() { return Gun::Instance().weaponType; }

/// The one finger that is on the view, if there is just one. Keys press buttons, and do not count as fingers.
const Touch* LookFinger() {
  const Touch* looking = nullptr;
  int fingers = 0;
  for (const Touch& touch : engine::Input::Touches()) {
    if (engine::Input::IsKeyFinger(touch.finger)) continue;
    ++fingers;
    // A finger on a button counts towards the two allowed but does not look, so one can fire while
    // another aims. Two fingers on the view cancel each other.
    if (engine::Interface::IsOverInterface(touch.finger)) continue;
    if (looking) return nullptr;
    looking = &touch;
  }
  return fingers <= kMostFingers ? looking : nullptr;
}

/// The turn, unless it leads further beyond the limit.
float Within(float most, float angle, float turn) {
  // The signed offset makes 320 degrees count as -40. At a limit of 40, a turn of -2 is then
  // dropped while +2, leading back, passes.
  const float offCentre = engine::AngleBetween(0, angle);
  return std::abs(offCentre) >= most && offCentre * turn > 0 ? 0 : turn;
}

}  // namespace

engine::Routine UICharacterPanel::waitToAddListener() {
  co_await engine::Seconds(kBindingDelay);
  BindPress(btn_Fire, [this] { PullTrigger(); });
  BindRelease(btn_Fire, [this] { ReleaseTrigger(); });
  BindPress(btn_Reload, [this] { character->Reload(true); });
  BindPress(btn_Zoom, [this] { character->Zoom(); });
  BindPress(btn_Exchange, [] { UIManager::Instance().PushPanel(UIPanelType::UISelectWeaponPanel); });
  BindPress(btn_Pause, Pause);
  // `slot` is captured by value, so each button keeps its own number after the loop has moved on.
  for (int slot = 0; slot < kSlots; ++slot) BindPress(btn_Skill[slot], [this, slot] { PressSlot(slot); });
  for (int i = 0; i < std::ssize(btn_HeroSkill); ++i) BindClick(btn_HeroSkill[i], [this, i] { HerSkill(i); });
  BindPress(btn_BuySkill, [this] { Buyskill3(); });
  BindPress(btn_DontBuyl, [this] { GiveupBuySkill3(); });
  BindPress(btn_WatchAds, WatchToRevive);
  BindClick(btn_Coins, [this] { UseReviveCoins(); });
  BindClick(btn_UpWeapon, [this] { Quit(TaggleEnum::Weapon); });
  BindClick(btn_UpSkill, [this] { Quit(TaggleEnum::Skill); });
}

void UICharacterPanel::Pause() {
  engine::Time::SetScale(0);
  PlaySound(DBMusic::Click);
  UIManager::Instance().PushPanel(UIPanelType::UISettingPanel);
}

// Firing

void UICharacterPanel::PullTrigger() {
  if (SpinsUp(HeldGun())) character->ani->SetBool("Wait", true);
  RestartShot();
}

void UICharacterPanel::ReleaseTrigger() {
  if (SpinsUp(HeldGun())) character->ani->SetBool("Wait", false);
  // Also cancels a shot that is still waiting for its animation, so a quick release can end it
  // before a round is fired.
  StopRoutine(kShot);
  character->UpHand();
}

void UICharacterPanel::RestartShot() { Restart(kShot, Shot()); }

// Waits until one of the two animation checks passes, then fires once. An automatic gun goes on
// firing every frame until the release stops the routine; with any other gun the routine ends
// after the single shot.
engine::Routine UICharacterPanel::Shot() {
  while (!character->GetAniName(0, false) && !character->GetAniName(1, false)) co_await engine::NextFrame();
  character->SingleFire();
  // Asked anew each frame: the gun can change under a held trigger.
  while (IsAutomatic(HeldGun())) {
    character->FireFire();
    co_await engine::NextFrame();
  }
}

// Looking

void UICharacterPanel::SetLimit() { limit = (Save().Mouselimit - 0.5f) * 20 + 20; }

// The first movement of a touch only sets downTime, and turning starts with the next one. Lifting
// the finger, or losing the single look finger, resets it.
void UICharacterPanel::Look() {
  const Touch* finger = LookFinger();
  if (!finger || finger->phase == TouchPhase::Ended) {
    downTime = 0;
  } else if (finger->phase == TouchPhase::Moved && std::exchange(downTime, 1) != 0) {
    TurnView(finger->delta / UICanvas->Get<engine::Canvas>()->ScaleFactor());
  }
}

void UICharacterPanel::TurnView(engine::Vec2 drag) const {
  // At a limit of 20, a drag of (60, 80) is cut to (60, 60) and turns the view 10 degrees sideways
  // and 7.5 upwards.
  const engine::Vec2 turn = glm::clamp(drag, -kLongestDrag, kLongestDrag) / kLookStroke * limit;
  const Vec3 euler = character->Owner().LocalEuler();
  const float Xrotate = Within(kMostPitch, euler.x, -turn.y);
  const float Yrotate = Within(kMostYaw, euler.y, turn.x);
  character->Owner().SetLocalEuler(euler + Vec3(Xrotate, Yrotate, 0));
}

}  // namespace game
