/*
 * Gives hero mode its skill buttons, pick-up banner and ammunition display. The stocks live in the
 * save: the button at an index stands for the entry of Save().HeroSkills at the same index, so
 * BuildHeroSkills has to run before a press or a pick-up reaches heroButtons. A press goes through
 * HerSkill and Release and costs one of the stock if it succeeds; a pick-up adds to the stock
 * through AddWeapon or AddSkill. Both banners are named routines that a new message restarts.
 */
#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/core/ResourceMananger.h"

namespace game {
namespace {

/// After a skill's end, until it can be used again.
constexpr float kLockSeconds = 2;
constexpr int kMagazinesInABox = 4;
constexpr float kBannerSeconds = 2, kBannerSlideSeconds = 0.2f;
// The warning waits 1 s and fades for 0.5 s, so it has gone after 1.5 s, before kBannerSeconds
// hides it. Keep that order if a time changes.
constexpr float kWarningRise = 60, kWarningFadeSeconds = 0.5f;

// Gun ids start at 1, the level list at 0. The bonus is applied to one magazine and made whole
// before the multiplication, so a box holds equal magazines: 30 rounds with a bonus of 0.5 make
// 45, and the box 180.
int RoundsInABox(int gunId) {
  const int magazine = GunDataManager::GetGunInfo(gunId)->RoundsAt(Save().WeaponLevelList.at(gunId - 1));
  return ToInt((Save().playerProp.Bullet + 1) * static_cast<float>(magazine)) * kMagazinesInABox;
}

}  // namespace

// Skills

void UICharacterPanel::BuildHeroSkills() {
  for (const Ref<engine::Button>& slot : btn_Skill) engine::Hide(slot);
  engine::Show(HeroSkillPoll);
  for (int i = 0; i < std::ssize(MediumManager::Change); ++i) {
    const Ref<Object> copy = HeroSkillPoll->Child(0)->Clone(HeroSkillPoll);
    copy->SetName(std::to_string(i));
    btn_HeroSkill.push_back(copy->Get<engine::Button>());
    // This is the button just added only if btn_HeroSkill was empty before the loop.
    btn_HeroSkill[i]->key = copy->Get<Text>("Key/Text")->text = std::to_string(i + 1);
    heroButtons.push_back(SkillButton::Prepare(*copy));
    ShowHeroStock(i);
  }
}

void UICharacterPanel::ShowHeroStock(int index) {
  const HeroSkill& stock = Save().HeroSkills.at(index);
  heroButtons[index].ShowSkill(stock.ID);
  heroButtons[index].text_Num->text = "X" + std::to_string(stock.Num);
  engine::Show(btn_HeroSkill[index], stock.Num > 0);
}

void UICharacterPanel::HerSkill(int index) {
  HeroSkill& stock = Save().HeroSkills.at(index);
  if (stock.Num <= 0 || HaveFail) return;
  const SkillData& MySkill = *SkillDataManager::GetSkillInfo(stock.ID);
  // Types without a lock give null here. A lock lasts for the effect and kLockSeconds more: 8 s of
  // effect lock the skill for 10 s. Release does not refuse the two types that have one, so it is
  // not set in vain.
  if (float* lock = HeroLockOf(MySkill.SkillType)) {
    if (*lock > 0) return PlaySound(DBMusic::isCD);
    *lock = MySkill.LengthAt(LevelOf(MySkill)) + kLockSeconds;
  }
  // A refused throw leaves the stock as it was.
  if (!Release(MySkill, stock.ID)) return;
  --stock.Num;
  ShowHeroStock(index);
}

float* UICharacterPanel::HeroLockOf(SkillType skill) {
  if (skill == SkillType::Invincible) return &WaitHeroWuDiTime;
  return skill == SkillType::DoubleFire ? &WaitHeroDoubleFireTime : nullptr;
}

// Pick-ups

void UICharacterPanel::GetHeroInfoShow(int id, bool weapon) {
  // The id is a gun's or a skill's, depending on the flag, and the two kinds of parts take turns
  // in the same banner.
  for (const char* part : {"GunImage", "WeaponNum"}) engine::Show(GetHeroInfo->Find(part), weapon);
  for (const char* part : {"SkillImage", "SkillNum"}) engine::Show(GetHeroInfo->Find(part), !weapon);
  if (weapon) {
    const int rounds = RoundsInABox(id);
    GetHeroInfo->Get<Text>("WeaponNum")->text = "+" + std::to_string(rounds);
    GetHeroInfo->Get<Image>("GunImage")->sprite = ResourceMananger::GetWeaponSprite(id);
    AddWeapon(id, rounds);
  } else {
    GetHeroInfo->Get<Text>("SkillNum")->text = "1";
    GetHeroInfo->Get<Image>("SkillImage")->sprite =
        ResourceMananger::GetSkillSprite(SkillDataManager::GetSkillInfo(id)->SkillType);
    AddSkill(id, 1);
  }
  GetHeroInfo->Get<Image>("Box")->sprite = BoxColorSprite[weapon];
  Restart("waitToCloseGetheroPanel", waitToCloseGetheroPanel());
}

void UICharacterPanel::AddWeapon(int id, int rounds) {
  AddClamped(Save().HeroGuns.at(id - 1).Bullet, rounds);
  // The label is raised by the rounds, from "120" to "300" for 180 more. It has to be parsed
  // because it may hold "∞", which must stay.
  const std::optional<double> shown = engine::ParseNumber<double>(text_HeroTotalBullet->text);
  if (id == Save().HeroNowEquipGunID && shown)
    text_HeroTotalBullet->text = std::to_string(ToInt(*shown + rounds));
}

void UICharacterPanel::AddSkill(int id, int count) {
  for (int i = 0; i < std::ssize(heroButtons); ++i) {
    HeroSkill& stock = Save().HeroSkills.at(i);
    // The first entry with this id takes the count; without such an entry nothing changes.
    if (stock.ID != id) continue;
    AddClamped(stock.Num, count);
    return ShowHeroStock(i);
  }
}

engine::Routine UICharacterPanel::waitToCloseGetheroPanel() {
  // An earlier pick-up may still be sliding the banner out, which would work against the slide in.
  engine::Tween::KillAll(*GetHeroInfo);
  engine::Show(GetHeroInfo);
  tween::LocalMove(GetHeroInfo, GetHeroInfoOriginalPos, kBannerSlideSeconds);
  co_await engine::Seconds(kBannerSeconds);
  tween::LocalMove(GetHeroInfo, GetHeroInfoOriginalPos - kShortSlide, kBannerSlideSeconds);
}

// Ammunition

void UICharacterPanel::FreshHeroInfoBullet(int num, int total, int id) {
  ShowNowBullet(num);
  // The pistol's rounds are not counted; for other guns a negative total is shown as 0.
  const bool isFree = id == static_cast<int>(WeaponType::Pistol);
  text_HeroTotalBullet->text = isFree ? "∞" : std::to_string(std::max(total, 0));
}

void UICharacterPanel::SetNobulletOpen() { Restart("waitNoBulletClose", waitNoBulletClose()); }

engine::Routine UICharacterPanel::waitNoBulletClose() {
  Object& banner = NoBulletBg->Owner();
  // A warning may come while the last one is still rising and fading, so its tweens are ended
  // before place and opacity are reset.
  engine::Tween::KillAll(banner);
  banner.SetLocalPosition(NoBulletPos);
  NoBulletBg->alpha = 1;
  engine::Show(banner);
  tween::LocalMoveY(banner, NoBulletPos.y + kWarningRise, kWarningFadeSeconds).Delay(1);
  tween::Fade(NoBulletBg, 0, kWarningFadeSeconds).Delay(1);
  co_await engine::Seconds(kBannerSeconds);
  engine::Hide(banner);
}

}  // namespace game
