/*
 * Takes a skill slot from the press to the effect and through its cooldown. PressSlot turns to the
 * shop, to Skill or to a refusing sound; Skill hands over to Release, which hero mode's stocks use
 * as well, and starts the cooldown if that succeeds. canUse is the gate between presses and
 * cooldowns. Effects that last also get a plate with its own countdown, which runs apart from the
 * cooldown.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Gun.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"

namespace game {
namespace {

constexpr int kReadyFades = 6;
constexpr float kReadyFadeSeconds = 0.5f;
constexpr float kInstant = 0.02f;

}  // namespace

void UICharacterPanel::PrepareSlots() {
  // The last slot is the one for sale. This has to come before the loop, which lets only usable
  // slots flash.
  canUse.back() = Save().HaveBuySkill3;
  engine::Show(skill3Add, !Save().HaveBuySkill3);
  for (int slot = 0; slot < kSlots; ++slot) {
    slots[slot] = SkillButton::Prepare(btn_Skill[slot]->Owner());
    if (canUse[slot]) Run(WaitToShowCdOkImage(slot));
  }
}

void UICharacterPanel::SetSkillImage(int slot) { slots.at(slot).ShowSkill(Save().SkillPool.at(slot)); }

void UICharacterPanel::PressSlot(int slot) {
  // Asked before canUse, or the slot for sale would only make the refusing sound.
  if (slot == kSlots - 1 && !Save().HaveBuySkill3) return OfferSkill3();
  canUse[slot] ? Skill(slot) : PlaySound(DBMusic::isCD);
}

void UICharacterPanel::Skill(int slot) {
  const int id = Save().SkillPool.at(slot);
  if (id == 0 || HaveFail) return;
  const SkillData& MySkill = *SkillDataManager::GetSkillInfo(id);
  // A refused throw starts no cooldown. SkillCd is a share taken off: 20 s at 0.1 become 18 s.
  if (Release(MySkill, slot))
    Run(waitSkillCD(slot, MySkill.CooldownAt(LevelOf(MySkill)) * (1 - Save().playerProp.SkillCd)));
}

// Returns false only for a bomb that cannot be thrown now, and callers then charge nothing. The id
// is passed on to the character as it comes: ordinary slots give the slot's number, hero stocks
// the skill's id.
bool UICharacterPanel::Release(const SkillData& MySkill, int id) {
  switch (MySkill.SkillType) {
    case SkillType::Invincible: character->Invincible(id); break;
    case SkillType::Blood: Heal(MySkill.HurtAt(LevelOf(MySkill))); break;
    case SkillType::BulletTime: break;
    case SkillType::DoubleMoney:
      ShowDuration(kDoubleMoney, MySkill);
      character->MoneyDouble(id);
      break;
    case SkillType::BulletInfinite:
      ShowDuration(kBulletInfinite, MySkill);
      character->BulletInfinite(id);
      break;
    case SkillType::DoubleFire:
      ShowDuration(kDoubleFire, MySkill);
      character->FireDouble(id);
      break;
    case SkillType::AirSupport: character->AirRaids(id, false); break;
    case SkillType::Grenade:
    case SkillType::FlashBomb:
    case SkillType::FireBomb:
    case SkillType::SmokeBomb:
      if (!CanThrow()) return false;
      character->Grenade(static_cast<int>(MySkill.SkillType));
  }
  return true;
}

bool UICharacterPanel::CanThrow() const {
  using enum CharacterControllerr::Status;
  const auto status = character->status;
  // A reload may be broken off for a throw, except with a gun that is loaded through a tube.
  return status == idle || status == zoom || (status == reload && !IsTubeLoader(Gun::Instance().weaponType));
}

void UICharacterPanel::Heal(float share) {
  // The share is of the fort's full health, not of what is missing: 0.3 of 1000 asks for 300.
  EventCenter::Broadcast(EventTypeEnum::PlayerAddHp, share * character->MaxFortHp);
  AddHp();
}

// Cooldowns

engine::Routine UICharacterPanel::waitSkillCD(int slot, float SkillCdtime) {
  const SkillButton& button = slots[slot];
  canUse[slot] = false;
  button.ShowCooldown(true);
  // The fill runs from 1 to 0, so 9 s left of 18 s show half. A cooldown of 0 skips the loop, and
  // with it the division by zero.
  for (float left = SkillCdtime; left > 0; left -= engine::Time::Delta()) {
    button.image_Cd->fill = left / SkillCdtime;
    button.text_SkillCd->text = Fixed(left, 0) + "S";
    co_await engine::NextFrame();
  }
  button.ShowCooldown(false);
  // Set before the flash is awaited, so the slot can be pressed while it still blinks.
  canUse[slot] = true;
  co_await WaitToShowCdOkImage(slot);
}

engine::Routine UICharacterPanel::WaitToShowCdOkImage(int index) {
  const Ref<Image> flash = slots[index].image_CDOk;
  engine::Show(flash);
  co_await tween::Fade(flash, 1, kReadyFadeSeconds).Loops(kReadyFades, engine::Loop::BackAndForth);
  // The next flash fades towards 1 and needs to start from nothing.
  flash->SetAlpha(0);
  engine::Hide(flash);
}

// Durations

void UICharacterPanel::ShowDuration(Display display, const SkillData& skill) {
  // The display is part of the name: the same effect used again starts its countdown afresh, while
  // different effects count side by side.
  Restart("waitSkillLength" + std::to_string(display),
          waitSkillLength(display, skill.LengthAt(LevelOf(skill))));
}

engine::Routine UICharacterPanel::waitSkillLength(Display display, float seconds) {
  const Ref<CanvasGroup> plate = Image_SkillShow[display];
  // The plate may still be fading out from the last use, which would work against the new fade in.
  engine::Tween::KillAll(plate->Owner());
  plate->alpha = 0;
  engine::Show(plate);
  tween::Fade(plate, 1, kInstant);
  particleSystems[display]->Play();
  while ((seconds -= engine::Time::Delta()) > 0) {
    text_SkillShow[display]->text = Fixed(seconds, 2) + "s";
    co_await engine::NextFrame();
  }
  text_SkillShow[display]->text = "0s";
  particleSystems[display]->Stop();
  co_await tween::Fade(plate, 0, 1).Easing(engine::Ease::InQuad);
  engine::Hide(plate);
  // The sum is shown once the effect is over and its plate has gone.
  if (display == kDoubleMoney) Run(waitToShowDoubleMoney());
}

engine::Routine UICharacterPanel::waitToShowDoubleMoney() {
  image_Cash->alpha = 0;
  co_await engine::Seconds(0.5f);
  text_doubleMoney->text = std::to_string(Hub().DoubleMoney);
  engine::Show(image_Cash);
  tween::Fade(image_Cash, 1, 0.5f);
  co_await engine::Seconds(1.5f);
  co_await tween::Fade(image_Cash, 0, 0.1f);
  engine::Hide(image_Cash);
}

}  // namespace game
