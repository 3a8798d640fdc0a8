/*
 * Builds each wave's enemies from the pool in Created, then lets InsatnceWave release a wave when
 * the one before is dead. index counts the released waves, so EenemyDic[index] is the next wave
 * and EenemyDic[index - 1] the current one, to which summons and SetAddHp apply. Release puts an
 * enemy on the tick list, and PhysicsStep calls OnUpdate for those on it. RemoveBasic takes an
 * enemy out of both the waves and the tick list; camearvisibleList is kept apart, by its own pair
 * of methods.
 */
#include "game/enemies/ReadWave.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle_ui/DamaHpManager.h"
#include "game/data/Help.h"
#include "game/enemies/HeroMananger.h"
#include "game/enemies/ZombiesResourcesPool.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;

constexpr float kTickSeconds = 0.03f;
constexpr float kBreakSeconds = 2;
constexpr float kLookSeconds = 1;
constexpr int kLastEarlyStage = 9;
/// The last hatch points, which the early stages do not use.
constexpr int kLateHatchPoints = 3;

/// Each wave before the last gets the last wave's bosses too, one fewer for each step back.
void SpreadBosses(std::vector<Class::waveData>& waves) {
  if (waves.empty()) return;
  std::vector<int> bosses = waves.back().zombiesIdList;
  std::erase_if(bosses, [](int id) {
    const Row<ZombiesData> row = ZombiesDataMananger::GetHerdData(id);
    return !row || row->Boos_Critters != GameEnum::Boos_Critters::Boss;
  });
  // With bosses A, B and C in the last wave, the one before gets A and B, the one before that A,
  // and earlier ones none.
  for (auto wave = waves.rbegin() + 1; wave != waves.rend() && bosses.size() > 1; ++wave) {
    bosses.pop_back();
    wave->zombiesIdList.insert(wave->zombiesIdList.end(), bosses.begin(), bosses.end());
  }
}

std::vector<Class::waveData> StageWaves() {
  const Class::ListLevelData* stage = Hub().Get().Find(Hub().SelectWave);
  // Without its waves the stage would have no enemies, and no end.
  if (!stage)
    throw engine::ContentError(std::string(Help::kLayoutFile) + " has no stage " +
                               std::to_string(Hub().SelectWave));
  // A copy, so that the added bosses stay out of the shared stage layout.
  std::vector<Class::waveData> waves = stage->waveDatas;
  if (Hub().now_Mode == ModeType::Hero) SpreadBosses(waves);
  return waves;
}

}  // namespace

// Building

void ReadWave::Created() {
  _readWave = this;
  hatchTran = Owner().Children();
  WaveDataStage = ZombiesDataMananger::GetWaveData(Hub().SelectWave);
  // The hatch points and WaveDataStage must be in place by now, as InatanceEnemyObj uses both.
  for (const Class::waveData& wave : StageWaves()) {
    // Added even if no enemy can be built, so wave numbers stay aligned; an empty wave counts as
    // dead at once.
    Enemies& enemies = EenemyDic.emplace_back();
    for (const int id : wave.zombiesIdList) {
      if (const Ref<ZombiesBasic> zombie = InatanceEnemyObj(id)) enemies.push_back(zombie);
    }
  }
  events.Listen(EventTypeEnum::ZomAllDamage, {this, &ReadWave::AllDamage});
}

Ref<ZombiesBasic> ReadWave::InatanceEnemyObj(int id) {
  Ref<ZombiesBasic> zombie = ZombiesResourcesPool::Get().GetZombiesObj(id);
  if (!zombie) {
    engine::Log::Error(std::to_string(id) + "     资源不存在");
    return {};
  }
  // A copy, scaled before Build receives it: 100 health at difficulty 1.5 and HpTest 2 becomes
  // 300. HpTest does not touch the damage.
  ZombiesData row = *ZombiesDataMananger::GetHerdData(id);
  const float difficulty = Hub().now_Mode == ModeType::Hero ? Save().WaveDiff : Save().WaveDiffNormal;
  row.Damage *= difficulty;
  row.Hp = difficulty * row.Hp * WaveDataStage->HpTest;

  zombie->Owner().SetParent(Owner().Parent(), engine::Keep::LocalPose);
  zombie->Build(row);
  zombie->BornAtpoint = DrawHatchPoint();
  const bool runs = row.DBEnemy == DBEnemy::Zibaozhizhu || engine::Random::Index(2) == 1;
  zombie->MovezombieState = runs ? ZombieState::Run : ZombieState::Walk;
  return zombie;
}

Ref<Object> ReadWave::DrawHatchPoint() const {
  const bool isLate = Save().wave > kLastEarlyStage || Hub().SelectWave > kLastEarlyStage;
  // With eight children, early stages draw from the first five and later ones from all eight. With
  // one to three, early stages keep to the first.
  const int count = static_cast<int>(hatchTran.size()) - (isLate ? 0 : kLateHatchPoints);
  return hatchTran.at(engine::Random::Index(std::max(count, 1)));
}

int ReadWave::GetEenemyCount() const {
  size_t count = 0;
  for (const Enemies& wave : EenemyDic) count += wave.size();
  return static_cast<int>(count);
}

// Waves

void ReadWave::ZombiesActive() { Restart("InsatnceWave", InsatnceWave()); }

engine::Routine ReadWave::InsatnceWave() {
  while (HasWavesLeft()) {
    // True before the first wave too, so that one also follows a break. A cleared wave is noticed
    // up to a second late, then comes the two-second break.
    if (IsAllDie()) {
      co_await engine::Seconds(kBreakSeconds);
      OutReleaseEnemy();
    }
    co_await engine::Seconds(kLookSeconds);
  }
}

void ReadWave::OutReleaseEnemy() {
  // Tested again although the loop has done so, since a call from elsewhere may have released the
  // last wave during the break.
  if (!HasWavesLeft()) return;
  ReleaseEnemyObj();
  ++index;
}

// Takes the wave by value, because the routine runs on over time while RemoveBasic may shrink the
// original list. Each wait is spent here and then set to 0, so the enemy does not wait twice.
engine::Routine ReadWave::WaitActie(Enemies wave) {
  for (const Ref<ZombiesBasic>& zombie : wave) {
    co_await engine::Seconds(static_cast<float>(zombie->W_WaitTime));
    Release(*zombie, 0);
  }
}

void ReadWave::ReleaseEnemyObj() {
  const bool isLastOfSeveral = index > 0 && index == std::ssize(EenemyDic) - 1;
  if (isLastOfSeveral && DamaHpManager::_instance) DamaHpManager::_instance->LastHintMove();
  int position = 0;
  for (const Ref<ZombiesBasic>& zombie : EenemyDic[index]) Release(*zombie, position++);
}

void ReadWave::Release(ZombiesBasic& zombie, int waitSeconds) {
  zombie.W_WaitTime = waitSeconds;
  zombie.point = HeroMananger::_HeroMananger->NextSlot(zombie.heroesData.AttackType);
  zombie.Owner().SetActive(true);
  UpdatezombiesBasics.push_back(zombie);
}

bool ReadWave::IsAllDie() const {
  // Looks at the latest released wave only, so survivors of earlier ones do not hold up the next.
  return index == 0 ||
         std::ranges::all_of(EenemyDic[index - 1], [](const auto& zombie) { return zombie->m_Hp <= 0; });
}

void ReadWave::ResetGameState() {
  if (index == 0 || HasWavesLeft()) return;
  if (std::ranges::all_of(EenemyDic.back(), [](const auto& zombie) { return zombie->IsDie; })) {
    EventCenter::Broadcast(EventTypeEnum::SendCharactorInfo);
  }
}

void ReadWave::PhysicsStep() {
  // Scaled time adds up until a tick is due, and the excess is dropped: steps of 0.02 s would give
  // a tick every 0.04 s, not 0.03.
  ResetWaitTime += engine::Time::kPhysicsStep * engine::Time::Scale();
  if (ResetWaitTime < kTickSeconds) return;
  ResetWaitTime = 0;
  // By index, because a kill's listeners may release a wave.
  for (size_t i = 0; i < UpdatezombiesBasics.size(); ++i) {
    engine::Guarded([&] { UpdatezombiesBasics[i]->OnUpdate(); });
  }
}

// Summons

void ReadWave::IntanceCommonObj(int ID, int count, const Ref<Object>& startpos) {
  int built = 0;
  for (int i = 0; i < count; ++i) {
    const Ref<ZombiesBasic> zombie = InatanceEnemyObj(ID);
    if (!zombie) continue;
    if (startpos) zombie->Owner().SetPosition(startpos->Position());
    // Needs a released wave: with index 0, at() throws. ActiveCommonObj later looks for the
    // summoned enemies in the wave that is current then.
    EenemyDic.at(index - 1).push_back(zombie);
    ++built;
  }
  if (const Ref<UIBase> hud = UIManager::Instance().GetUI(UIPanelType::UIGamemPanel)) hud->ResetData(built);
}

void ReadWave::ActiveCommonObj(int id, int count, const Ref<Object>& BornPoint, bool IsUsePos) {
  int released = 0;
  for (const Ref<ZombiesBasic>& zombie : EenemyDic.at(index - 1)) {
    if (released == count) break;
    if (zombie->EnemyId != id || zombie->Owner().IsActive()) continue;
    zombie->BornAtpoint = BornPoint;
    Release(*zombie, IsUsePos ? 0 : released);
    ++released;
  }
}

// Area effects

void ReadWave::SetAddHp(float radius, engine::Vec3 pos, float damage) {
  if (index == 0) return;
  for (const Ref<ZombiesBasic>& zombie : EenemyDic[index - 1]) {
    const bool isInRange = glm::distance(zombie->Owner().Position(), pos) <= radius;
    // Enemies in the die state are skipped, so a negative damage cannot give them health back.
    if (isInRange && zombie->m_ZombieState != ZombieState::die) zombie->Dmage(damage, false);
  }
}

void ReadWave::AllDamage(float damge, bool isAwared) {
  for (const Ref<ZombiesBasic>& zombie : camearvisibleList) zombie->Dmage(damge, isAwared);
}

// Who is on the field

ReadWave::Enemies ReadWave::Living() const {
  Enemies living = camearvisibleList;
  std::erase_if(living, [](const auto& zombie) { return zombie->IsDoomed(); });
  return living;
}

void ReadWave::AddCamearviewZombies(ZombiesBasic& zombie) {
  // A second entry would make AllDamage hit the enemy twice.
  if (std::ranges::count(camearvisibleList, Ref(zombie)) == 0) camearvisibleList.push_back(zombie);
}

void ReadWave::RemoCamearZombies(ZombiesBasic& zombie) { std::erase(camearvisibleList, Ref(zombie)); }

void ReadWave::RemoveBasic(ZombiesBasic& zombie) {
  std::erase(UpdatezombiesBasics, Ref(zombie));
  for (Enemies& wave : EenemyDic) std::erase(wave, Ref(zombie));
}

}  // namespace game
