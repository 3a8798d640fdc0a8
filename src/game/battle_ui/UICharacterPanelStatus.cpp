/*
 * Shows the state of the battle: health, fort, rounds, mission and healing. The two health methods
 * take a ratio from 0 to 1 and also start the end of the battle at zero: the player's death leads
 * to the balance, the fort's fall to Fall and the revive page. Each bar is a pair, one slider that
 * jumps and one that follows.
 */
#include "engine/tween/Tweens.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Effects.h"
#include "game/combat/Gun.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/Texts.h"

namespace game {
namespace {

using engine::Color;

constexpr Color colorTo1 = Color::FromBytes(232, 160, 20);
constexpr Color addHpFade = Color::FromBytes(255, 255, 255, 87);
constexpr float kHealSeconds = 3;
constexpr float kDyingSeconds = 1.5f;

}  // namespace

void UICharacterPanel::InitBars() {
  for (const Ref<Slider>& bar : {HpSlider, HpSliderSlow, DefenceSlider, DefenceSliderSlow}) bar->SetValue(1);
  DefenceSlider->fill->color = colorTo1;
  // The handler below writes the text only when the slider changes, so the first value is set by
  // hand.
  text_Percentage->text = "0%";
  MissionSlider->changed.Set([this](float value) { text_Percentage->text = Fixed(value * 100, 0) + "%"; });
  Image_Avatar->sprite = ResourceMananger::GetAvatarSprite(Save().PlayerAvatar);
  text_NowLevel->text = text_NowMission->text = TextOf("Game", 9) + " " + std::to_string(Hub().SelectWave);
}

void UICharacterPanel::ShowTotalBullet(int rounds) {
  text_Total->text = "/" + std::to_string(rounds);
  // The picture comes from the gun in hand, so the gun has to be switched before this is called.
  gunInHand->sprite = ResourceMananger::GetWeaponSprite(static_cast<int>(Gun::Instance().weaponType));
}

void UICharacterPanel::ShowHp(float ratio) {
  HpSlider->SetValue(ratio);
  Follow(HpSliderSlow, ratio);
  // The jump waits until the screen is covered, 1.5 s later.
  if (ratio <= 0) CoverScreen(kDyingSeconds).OnComplete([this] { JumpToBalance(Ending::PlayerDead); });
}

void UICharacterPanel::ShowReduceFortHp(float ratio) {
  DefenceSlider->SetValue(ratio);
  // From amber towards red.
  DefenceSlider->fill->color.g = colorTo1.g * (DefenceSlider->Value() + 1) / 2;
  Follow(DefenceSliderSlow, ratio);
  if (ratio <= 0) Fall();
}

void UICharacterPanel::Follow(const Ref<Slider>& bar, float value) {
  tween::Slide(bar, value, 0.2f).Delay(0.1f);
}

void UICharacterPanel::AddHp() {
  // Two heals within 3 s would otherwise overlap, and the end of the first would hide the overlay
  // of the second.
  colorTween.Kill();
  Image_AddHp->color = addHpFade;
  engine::Show(Image_AddHp);
  colorTween = tween::Fade(Image_AddHp, 0, kHealSeconds).OnComplete([this] {
    engine::Hide(Image_AddHp);
    engine::Hide(AddHp_Particle);
  });
  ShowAndPlay(AddHp_Particle);
  AudioMananger::GetAudioMananger().SoundPlay(DBMusic::Treat, 1, character->Owner());
}

}  // namespace game
