#include "bench/Siege.h"

#include <algorithm>

#include "game/combat/CharacterControllerr.h"
#include "game/enemies/ReadWave.h"
#include "game/hub/MediumManager.h"

namespace bench {
namespace {

using game::ReadWave;

constexpr int kSpreadFrames = 20 * 60;
constexpr auto kGun = game::WeaponType::G36;
constexpr float kChestHeight = 30;

bool IsAlive(const engine::Ref<game::ZombiesBasic>& enemy) { return !enemy->IsDoomed(); }

}  // namespace

Siege::Siege(drive::Driver& driver, int enemies) : enemies_(enemies) {
  kinds_ = game::Hub().Get().Find(game::Hub().SelectWave)->waveDatas.front().zombiesIdList;
  if (ReadWave::_readWave->IsAllDie()) ReadWave::_readWave->OutReleaseEnemy();
  crowd_ = ReadWave::_readWave->Owner().Parent()->GetAllBelow<game::ZombiesBasic>();
  game::CharacterControllerr::Instance()->SelectHeroGun(static_cast<int>(kGun));
  for (int frame = 0; frame < kSpreadFrames; ++frame) {
    Sustain();
    driver.Frame();
  }
}

void Siege::Sustain() {
  Reinforce();
  Shoot();
}

void Siege::Reinforce() {
  ReadWave& director = *ReadWave::_readWave;
  const auto isUnderWay = [](const auto& enemy) { return enemy->Owner().IsActive() && IsAlive(enemy); };
  std::erase_if(crowd_, std::not_fn(isUnderWay));
  if (std::ssize(crowd_) >= enemies_) return;
  const int kind = kinds_[sent_ % kinds_.size()];
  const auto& hatches = director.Owner().Children();
  director.IntanceCommonObj(kind, 1, {});
  director.ActiveCommonObj(kind, 1, hatches[sent_ % hatches.size()], true);
  crowd_.push_back(director.Owner().Parent()->Children().back()->Get<game::ZombiesBasic>());
  ++sent_;
}

void Siege::Shoot() {
  game::CharacterControllerr& player = *game::CharacterControllerr::Instance();
  if (player.GetHpRatio() < 1) player.AddHp(0);
  ReadWave::Enemies alive = ReadWave::_readWave->Visible();
  std::erase_if(alive, std::not_fn(IsAlive));
  if (alive.empty()) return;
  const auto nearest = std::ranges::min(alive, {}, [&](const auto& enemy) {
    return glm::distance(enemy->Owner().Position(), player.Owner().Position());
  });
  player.Owner().LookAt(nearest->Owner().Position() + engine::kUp * kChestHeight);
  player.ani->SetBool("Wait", true);
  player.DownHand();
  if (player.GetAniName(1, false)) player.FireFire();
}

}  // namespace bench
