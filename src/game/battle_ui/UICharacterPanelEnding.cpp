/*
 * Decides when the battle is over and leads out of it. The tally routine compares the controller's
 * kills with the last count seen; it calls for air support near the end and ends the battle once
 * the ratio reaches 1. Support counts down in PhysicsStep, strikes at zero and ends the battle as
 * well. JumpToBalance gives each ending its own delay before the result scene loads.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/GameDefines.h"
#include "game/core/Numbers.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Seconds;

constexpr float kTallySeconds = 0.3f;
/// With this share killed, air support may finish the stragglers.
constexpr float kSupportRatio = 0.95f;
constexpr float kSupportSeconds = 15;
constexpr float kSlideSeconds = 0.3f;
/// From the last kill, and from the call for the air strike, to the result screen.
constexpr float kVictorySeconds = 3, kAirStrikeSeconds = 5;

}  // namespace

void UICharacterPanel::ResetData(int count) {
  TotalZombieCount += count;
  character->ReEnemyCount(count);
  // Summons lower the ratio: 50 kills of 100 show 50 %, and 25 more enemies make that 40 %.
  MissionSliderSlow->SetValue(KillRatio());
  text_Percentage->text = Fixed(MissionSliderSlow->Value() * 100, 0) + " %";
}

float UICharacterPanel::KillRatio() const {
  // The casts matter: dividing the integers would give 0 until the last kill.
  return static_cast<float>(character->shotDieCout) / static_cast<float>(TotalZombieCount);
}

engine::Routine UICharacterPanel::waitToChangeSlider() {
  for (;;) {
    // Kills within this pause are merged into one update of the bars.
    co_await Seconds(kTallySeconds);
    co_await engine::Until([this] { return DeadZombieCount != character->shotDieCout; });
    DeadZombieCount = character->shotDieCout;
    MissionSliderSlow->SetValue(KillRatio());
    const float ratio = MissionSliderSlow->Value();
    Follow(MissionSlider, ratio);
    if (ratio >= 1) break;
    // The exchange is reached only at the support ratio, so the flag is not spent early, and a
    // later drop and rise of the ratio brings no second offer.
    if (ratio >= kSupportRatio && std::exchange(DidntShowSupport, false)) Run(waitToShowSupport());
  }
  JumpToBalance(Ending::AllKilled);
}

// Air support

engine::Routine UICharacterPanel::waitToShowSupport() {
  co_await engine::Until([this] { return character->reduceBeHitTime <= 0; });
  needwaitTime = kSupportSeconds;
  text_SupportTime->text = Fixed(needwaitTime, 2);
  SupportTimeObj->SetLocalPosition(SupportTimePos - kShortSlide);
  engine::Show(SupportTimeObj);
  co_await tween::LocalMove(SupportTimeObj, SupportTimePos, kSlideSeconds);
  // Raised only after the box has slid in, so the player sees the full 15 seconds.
  canSupportReduceTime = true;
}

void UICharacterPanel::CountSupportDown() {
  needwaitTime = std::max(needwaitTime - engine::Time::kPhysicsStep, 0.f);
  text_SupportTime->text = Fixed(needwaitTime, 2) + "s";
  if (needwaitTime > 0) return;
  character->AirRaids(static_cast<int>(SkillType::AirSupport), true);
  Run(waitToEndTheScene());
}

engine::Routine UICharacterPanel::waitToEndTheScene() {
  // Lowered at the start, so that later physics steps do not count again and order another strike.
  canSupportReduceTime = false;
  tween::LocalMove(SupportTimeObj, SupportTimePos - kShortSlide, kSlideSeconds).Delay(0.2f);
  co_await Seconds(0.02f);
  JumpToBalance(Ending::Support);
}

// Leaving

void UICharacterPanel::JumpToBalance(Ending i) {
  switch (i) {
    case Ending::AllKilled: return Run(WaitToLoadScene(kBalanceScene, kVictorySeconds));
    case Ending::PlayerDead: return UIManager::Instance().LoadScene(kBalanceScene);
    case Ending::Support:
      EventCenter::Broadcast(EventTypeEnum::SendCharactorInfo);
      engine::Log::Info("等跳转");
      return Run(WaitToLoadScene(kBalanceScene, kAirStrikeSeconds));
  }
}

void UICharacterPanel::JumpToMain() { Run(WaitToLoadScene(kMainScene, 0)); }

// The name is taken by value because the routine still needs it after the wait, when a caller's
// temporary string would be gone.
engine::Routine UICharacterPanel::WaitToLoadScene(std::string name, float time) {
  co_await Seconds(time);
  // Here rather than at the press, since fires go on killing behind the fading cover.
  if (name == kMainScene) Hub().RecoverAward();
  UIManager::Instance().LoadScene(name);
}

engine::Tween UICharacterPanel::CoverScreen(float seconds) {
  engine::Tween::KillAll(Image_WakeUp->Owner());
  engine::Show(Image_WakeUp);
  return tween::Fade(Image_WakeUp, 1, seconds);
}

}  // namespace game
