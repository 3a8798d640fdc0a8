/*
 * Keeps a battle at a steady size by replacing fallen enemies while the player fires at the
 * nearest one. The constructor needs a loaded battle; it releases a wave if none is alive,
 * strengthens the fort and runs the fight until the crowd has spread. After that the caller calls
 * Sustain before each frame.
 */
#include "bench/Siege.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/combat/CharacterControllerr.h"
#include "game/enemies/ReadWave.h"
#include "game/hub/MediumManager.h"

namespace bench {
namespace {

using game::ReadWave;

constexpr int kSpreadFrames = 20 * 60;
constexpr char kFireKey[] = "Space";
constexpr float kFortHealth = 1e6f;
constexpr float kChestHeight = 30;

}  // namespace

Siege::Siege(drive::Driver& driver, int enemies) : enemies_(enemies) {
  kinds_ = game::Hub().Get().Find(game::Hub().SelectWave)->waveDatas.front().zombiesIdList;
  if (ReadWave::_readWave->IsAllDie()) ReadWave::_readWave->OutReleaseEnemy();
  crowd_ = ReadWave::_readWave->Owner().Parent()->GetAllBelow<game::ZombiesBasic>();
  const auto player = game::CharacterControllerr::Instance();
  player->MaxFortHp = player->playerdata.FortHp = kFortHealth;
  // Reinforce adds at most one enemy a call, so a crowd of 120 takes many of these 1200 frames to
  // fill.
  for (int frame = 0; frame < kSpreadFrames; ++frame) {
    Sustain();
    driver.Frame();
  }
}

// Otherwise a held key would carry over into the next battle.
Siege::~Siege() { engine::Input::KeyChanged(kFireKey, false); }

void Siege::Sustain() {
  Reinforce();
  Shoot();
}

void Siege::Reinforce() {
  ReadWave& director = *ReadWave::_readWave;
  const auto isUnderWay = [](const auto& enemy) { return enemy->Owner().IsActive() && !enemy->IsDoomed(); };
  std::erase_if(crowd_, std::not_fn(isUnderWay));
  if (std::ssize(crowd_) >= enemies_) return;
  // Kinds and hatches are taken in rotation: with 3 kinds, a count of 4 picks index 1.
  const int kind = kinds_[sent_ % kinds_.size()];
  const auto& hatches = director.Owner().Children();
  director.IntanceCommonObj(kind, 1, {});
  director.ActiveCommonObj(kind, 1, hatches[sent_ % hatches.size()], true);
  // Takes the newcomer to be the parent's last child, so nothing else may be added there in
  // between.
  crowd_.push_back(director.Owner().Parent()->Children().back()->Get<game::ZombiesBasic>());
  ++sent_;
}

void Siege::Shoot() {
  game::CharacterControllerr& player = *game::CharacterControllerr::Instance();
  const ReadWave::Enemies alive = ReadWave::_readWave->Living();
  if (alive.empty()) return;
  const auto nearest = std::ranges::min(alive, {}, [&](const auto& enemy) {
    return glm::distance(enemy->Owner().Position(), player.Owner().Position());
  });
  player.Owner().LookAt(nearest->Owner().Position() + engine::kUp * kChestHeight);
  // A reload lets go of the trigger.
  const bool reloading = player.status == game::CharacterControllerr::Status::reload;
  // Equal flags mean the key is in the wrong state: held during a reload, or up without one.
  // Otherwise no event is sent.
  if (firing_ == reloading) engine::Input::KeyChanged(kFireKey, firing_ = !reloading);
}

}  // namespace bench
