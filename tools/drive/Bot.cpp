/*
 * Turns the state of a battle into touches, from the hook that the driver calls before it runs a
 * frame. Act() counts the timers down, lifts the thumb when its time is up, and leaves the rest of
 * the frame to a dialog or to Fight(). Fight() keeps a target, drags the view towards an exposed
 * point on it, and then gives a free thumb one job: a skill, else a shot, else a reload. The
 * thumb's choices rest on target_ and onTarget_, so aiming has to come first within the frame.
 */
#include "drive/Bot.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/battle_ui/UISelectPanel.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Gun.h"
#include "game/combat/Prop.h"
#include "game/combat/Targets.h"
#include "game/core/Tag.h"
#include "game/enemies/ReadWave.h"
#include "game/ui/UIManager.h"

namespace drive {
namespace {

using engine::Input;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using game::SkillType;
using game::UIManager;
using game::UIPanelType;

// Separate ids let the view turn while a button is held, and neither is the driver's own tapping
// finger, 900.
constexpr int kLookFinger = 910, kThumb = 911;
constexpr float kFrame = engine::Application::kFrameSeconds;

// What makes it human: seconds, degrees, and the share of the way that the view turns in a frame.
constexpr float kQuickestReaction = 0.2f, kSlowestReaction = 0.4f;
constexpr float kGlanceSeconds = 0.4f, kReadingSeconds = 0.5f, kSkillGapSeconds = 2;
// The error is in degrees on each axis; the fastest turn is in degrees per frame, also on each
// axis.
constexpr float kAimError = 0.55f, kFastestTurn = 2.5f, kTurnShare = 0.2f;
constexpr float kHeadShare = 0.4f;
/// It stays with a target until another is this much nearer.
constexpr float kLoyalty = 0.7f;
/// How far from the middle of the window the look finger goes, as a share of its size.
constexpr float kLookRoom = 0.12f;

// Distances in the world.
constexpr float kBodyRadius = 7, kNear = 260, kThrowRange = 340;
/// Where the flame's trigger ends, ahead of the eye.
constexpr float kFlameReach = 340;

constexpr float kShortBurst = 0.4f, kLongBurst = 1.2f, kSpunUpBurst = 4;
constexpr float kHurtFort = 0.65f;
constexpr int kCrowd = 3;

game::ReadWave::Enemies LivingEnemies() { return game::ReadWave::_readWave->Living(); }

game::WeaponType HeldGun() { return game::Gun::Instance().weaponType; }

/// How many would fall to a blast at this enemy, itself included.
int CaughtInBlast(const game::ReadWave::Enemies& enemies, const engine::Ref<game::ZombiesBasic>& at) {
  return static_cast<int>(std::ranges::count_if(enemies, [&](const engine::Ref<game::ZombiesBasic>& enemy) {
    return glm::distance(enemy->Owner().Position(), at->Owner().Position()) < game::Prop::kBlastRadius;
  }));
}

}  // namespace

// The bot lives inside the hook's closure, which is mutable because Act() changes its timers and
// target. The closure holds a reference to the driver, so the bot is tied to that one.
void Bot::Attach(Driver& driver, uint64_t seed) {
  Detach(driver);
  driver.beforeFrame = [bot = Bot(driver, seed)]() mutable { bot.Act(); };
}

// Clearing the hook destroys the bot and its record of what is pressed, so both fingers are lifted
// by number whether or not they were down.
void Bot::Detach(Driver& driver) {
  driver.beforeFrame = nullptr;
  // Off the screen, where lifting clicks nothing.
  for (const int finger : {kLookFinger, kThumb}) Input::FingerUp(finger, Vec2(-1));
}

void Bot::Act() {
  // The timers run on below zero, which simply means that they are due.
  for (float* timer : {&thumbSeconds_, &skillSeconds_, &reactionSeconds_, &glanceSeconds_}) *timer -= kFrame;
  // One timer serves twice: it counts the hold while the thumb is down, then the short rest before
  // it may press again.
  if (pressing_ && thumbSeconds_ <= 0) LiftThumb(random_.Range(0.05f, 0.12f));

  player_ = game::CharacterControllerr::Instance();
  hud_ =
      player_ ? UIManager::Instance().GetUI(UIPanelType::UIGamemPanel).As<game::UICharacterPanel>() : nullptr;
  // The order matters: AnswerDialogs() reads through hud_, and it must run before the skill check
  // because picking a skill is one of its answers. The look finger is lifted so that no drag
  // carries over into the next spell of fighting.
  if (!hud_ || AnswerDialogs() || !game::Hub().HaveSelectSkill || !player_->MoveComplete || player_->Death)
    return LiftLookFinger();
  Fight();
}

void Bot::Fight() {
  // A doomed target is replaced at once rather than at the next glance.
  if (glanceSeconds_ <= 0 || (target_ && target_->IsDoomed())) ChooseTarget();
  onTarget_ = false;
  const std::optional<Vec3> point = target_ ? ExposedPoint(target_) : std::nullopt;
  if (point && reactionSeconds_ <= 0) {
    const Vec2 turn = TurnTowards(*point) + error_;
    // An angle in radians is close to width over distance: at 100 units the 7-unit body spans
    // 0.07, about 4 degrees. The misjudgement is part of the turn, so the bot believes its own
    // wrong aim.
    onTarget_ = glm::length(turn) < glm::degrees(kBodyRadius / DistanceTo(target_));
    // Turns a fifth of what is left, so it slows as it closes in: 5 degrees off gives 1, while 30
    // degrees off would give 6 and is held to 2.5.
    Drag(glm::clamp(turn * kTurnShare, -kFastestTurn, kFastestTurn));
  }
  // No rest here, so the thumb is free for a skill or a reload within this same frame.
  if (firing_ && !target_) LiftThumb(0);
  if (!IsThumbFree() || UseSkill()) return;
  if (onTarget_) return Shoot();
  if (!target_ && IsWorthReloading()) Press(hud_->btn_Reload);
}

// The thumb on the buttons

bool Bot::Press(const engine::AnyObject& control, float seconds) {
  // Driver::Aim() throws for a hidden or covered control; asking first makes that an ordinary
  // false.
  if (!engine::Interface::IsVisible(*control) || !engine::Interface::IsPressable(*control)) return false;
  thumb_ = driver_.Aim(control);
  Input::FingerDown(kThumb, thumb_);
  pressing_ = true;
  thumbSeconds_ = seconds;
  return true;
}

void Bot::LiftThumb(float restSeconds) {
  Input::FingerUp(kThumb, thumb_);
  pressing_ = firing_ = false;
  thumbSeconds_ = restSeconds;
}

// Returns true while an answer is on the screen, even if the thumb is still busy, so that the
// fight stays suspended until the dialog has gone.
bool Bot::AnswerDialogs() {
  std::vector<Ref<engine::Object>> answers{hud_->btn_DontBuyl->Owner(), hud_->btn_UpWeapon->Owner(),
                                           hud_->GetTryWeapon->Find("NoButton")};
  if (const auto picker = UIManager::Instance().GetTopObj().As<game::UISelectPanel>()) {
    for (const Ref<engine::Object>& item : picker->ItemPoolList)
      answers.push_back(item->Find("SelectButton"));
  }
  std::erase_if(answers, [](const auto& answer) {
    return !answer->IsLive() || !engine::Interface::IsVisible(*answer);
  });
  if (answers.empty()) return false;
  if (IsThumbFree()) Press(answers[random_.Below(0, static_cast<int>(answers.size()))], kReadingSeconds);
  return true;
}

bool Bot::IsWorthReloading() const {
  // A pump gun loads shell by shell and fires no more until it is done, so it is topped up in every lull.
  if (game::IsShotgun(HeldGun())) return player_->nowbullet < player_->totalBullet;
  // Less than half left: of 30 bullets, 14 are worth a reload and 15 are not.
  return player_->nowbullet * 2 < player_->totalBullet;
}

bool Bot::UseSkill() {
  if (skillSeconds_ > 0) return false;
  // An id of 0 is passed over. Press() comes last, since the checks before it must not touch
  // anything.
  const auto use = [this](const Ref<engine::Button>& button, int id) {
    return id != 0 && IsWorthUsing(static_cast<SkillType>(id)) && Press(button);
  };
  // Both loops stop at the first skill pressed, so the pool goes before the hero's skills and
  // lower slots before higher ones. Button and saved id are paired by index.
  bool used = false;
  for (size_t i = 0; i < hud_->btn_Skill.size() && !used; ++i)
    used = hud_->canUse[i] && use(hud_->btn_Skill[i], game::Save().SkillPool.at(i));
  for (size_t i = 0; i < hud_->btn_HeroSkill.size() && !used; ++i)
    used = use(hud_->btn_HeroSkill[i], game::Save().HeroSkills.at(i).ID);
  // The gap starts only after a press that took, so a refused one is tried again on the next frame
  // with a free thumb.
  if (used) skillSeconds_ = kSkillGapSeconds;
  return used;
}

bool Bot::IsWorthUsing(SkillType skill) const {
  // Stands before the target check, because healing is worthwhile with no enemy in view.
  if (skill == SkillType::Blood) return player_->GetHpRatio() < kHurtFort;
  if (!target_) return false;
  const bool isSerious = target_->IsBoss() || std::ssize(LivingEnemies()) >= kCrowd;
  switch (skill) {
    case SkillType::Invincible: return isSerious && target_->IsLock;
    case SkillType::Grenade:
    case SkillType::FlashBomb:
    case SkillType::FireBomb:
    // A throw cuts a reload short, and the reload then starts again from the beginning: a long one would
    // never end.
    case SkillType::SmokeBomb:
      return isSerious && onTarget_ && DistanceTo(target_) < kThrowRange &&
             player_->status != game::CharacterControllerr::Status::reload;
    default: return isSerious;
  }
}

// Called only while onTarget_ holds, which implies a target.
void Bot::Shoot() {
  const game::WeaponType gun = HeldGun();
  const float distance = DistanceTo(target_);
  if (gun == game::WeaponType::Flame && distance >= kFlameReach) return;
  const bool isNear = distance < kNear;
  // A gun that spins up keeps its long burst at any distance; others fire 1.2 seconds at an enemy
  // nearer than 260 and 0.4 beyond.
  const float burst = game::SpinsUp(gun) ? kSpunUpBurst : isNear ? kLongBurst : kShortBurst;
  // A press that failed leaves firing_ false, so nothing later lifts a trigger that was never
  // held.
  firing_ = Press(hud_->btn_Fire, game::IsAutomatic(gun) ? burst : kTapSeconds);
}

// The thumb on the view

void Bot::ChooseTarget() {
  glanceSeconds_ = kGlanceSeconds;
  // Drawn anew at every glance, even when the target stays the same, so the aim keeps wandering.
  error_ = {random_.Range(-kAimError, kAimError), random_.Range(-kAimError, kAimError)};
  // A rocket goes where it takes most along; anything else at whatever is nearest.
  const bool blasts = HeldGun() == game::WeaponType::RPG7;
  const game::ReadWave::Enemies enemies = LivingEnemies();
  Enemy best;
  float least = engine::kUnlimited;
  for (const Enemy& enemy : enemies) {
    // The present target at 100 units counts as 70, so a rival must be nearer than 70 to take
    // over. This stops the view from swinging between two enemies at a like distance.
    const float distance = DistanceTo(enemy) * (enemy == target_ ? kLoyalty : 1);
    // The count includes the enemy itself, so it does not divide by zero. Three caught at 300
    // units cost 100 and beat a lone enemy at 150.
    const float cost = blasts ? distance / static_cast<float>(CaughtInBlast(enemies, enemy)) : distance;
    // The cost is compared first, which spares the ray casts of ExposedPoint() for enemies that
    // could not win anyway.
    if (cost >= least || !ExposedPoint(enemy)) continue;
    least = cost;
    best = enemy;
  }
  // Keeping the same target, or still having none, costs no new reaction time and keeps the choice
  // between head and body.
  if (std::exchange(target_, best) == best) return;
  reactionSeconds_ = random_.Range(kQuickestReaction, kSlowestReaction);
  aimsAtHead_ = !blasts && random_.Value() < kHeadShare;
  // A gun that spins up keeps turning through the switch; if no target is left, Fight() lifts the
  // thumb whatever the gun.
  if (firing_ && !game::SpinsUp(HeldGun())) LiftThumb(0);
}

std::optional<Vec3> Bot::ExposedPoint(const Enemy& enemy) const {
  std::vector<Ref<engine::Collider>> zones = enemy->Owner().GetAllBelow<engine::Collider>();
  std::erase_if(zones, [](const auto& zone) {
    return !zone->IsRunning() || !game::EnemyBehind(zone) || zone->Owner().Tag() == game::Tag::LeftFoot;
  });
  // Lower ranks are tried first: the body's zones at 1, the head before them at 0 or after them at
  // 2, anything else at 3. The stable sort keeps the found order among equals.
  const auto rank = [this](const Ref<engine::Collider>& zone) {
    const std::string& tag = zone->Owner().Tag();
    if (tag == game::Tag::Head) return aimsAtHead_ ? 0 : 2;
    return tag == game::Tag::left || tag == game::Tag::right || tag == game::Tag::middle ? 1 : 3;
  };
  std::ranges::stable_sort(zones, {}, rank);

  const Vec3 eye = player_->FpsCamera->Owner().Position();
  const auto solid = engine::LayerMask::Except(engine::LayerNamed("Enemy"));
  for (const Ref<engine::Collider>& zone : zones) {
    const Vec3 point = zone->Owner().ToWorld(zone->center);
    const auto hit = engine::Physics::Cast({eye, point - eye}, solid);
    // The point counts as exposed if the hit belongs to any enemy, so one enemy standing before
    // another does not hide it.
    if (hit && game::EnemyBehind(hit->collider)) return point;
  }
  return std::nullopt;
}

float Bot::DistanceTo(const Enemy& enemy) const {
  return glm::distance(enemy->Owner().Position(), player_->Owner().Position());
}

Vec2 Bot::TurnTowards(Vec3 point) const {
  const Vec3 now = player_->Owner().Euler();
  const Vec3 wanted = engine::ToEuler(engine::LookRotation(point - player_->FpsCamera->Owner().Position()));
  // Pitch grows downwards, so its sign is turned to make upwards positive.
  return {engine::AngleBetween(now.y, wanted.y), -engine::AngleBetween(now.x, wanted.x)};
}

void Bot::Drag(Vec2 degrees) {
  const Vec2 window(engine::Screen::WindowSize());
  // The first call only puts the finger down in the middle; the turn begins with the next one,
  // which has a position to move from.
  if (!lookFinger_) {
    lookFinger_ = window / 2.f;
    return Input::FingerDown(kLookFinger, *lookFinger_);
  }
  // Converts canvas units to window pixels: a scale of 1.5 with a window 720 high for a screen of
  // 1440 gives 0.75.
  const float pixelsPerUnit = hud_->Owner().GetAbove<engine::Canvas>()->ScaleFactor() * window.y /
                              static_cast<float>(engine::Screen::Size().y);
  *lookFinger_ += degrees / hud_->limit * game::UICharacterPanel::kLookStroke * pixelsPerUnit * Vec2(1, -1);
  Input::FingerMoved(kLookFinger, *lookFinger_);
  // Past 12% from the middle, 120 pixels sideways in a window 1000 wide, the finger lifts and the
  // next drag starts from the middle again, so a long turn takes several strokes.
  if (glm::length(*lookFinger_ / window - 0.5f) > kLookRoom) LiftLookFinger();
}

void Bot::LiftLookFinger() {
  // Empties lookFinger_ as it lifts, so a repeated call does nothing.
  if (lookFinger_) Input::FingerUp(kLookFinger, *std::exchange(lookFinger_, std::nullopt));
}

}  // namespace drive
