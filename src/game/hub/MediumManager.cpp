/*
 * Does the hub's work on the saved record: currency, fight power, price curves, new equipment and
 * the four-star gun list. Created loads the wave data, lets InitFirstData bring the record into
 * shape and then builds the curves. Later calls change Save() directly, and screens hear of new
 * money or gold only when the caller asks for a broadcast.
 */
#include "game/hub/MediumManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/FieldVisitor.h"
#include "game/core/EventCenter.h"
#include "game/core/Numbers.h"
#include "game/data/Help.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Object;
using engine::Random;
using engine::Ref;

void MediumManager::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, PowerFightPanel, Zombie_Shadow);
}

void MediumManager::Created() {
  MonoSingleton::Created();
  LogServerManager::Instance().LogEnterFirst();
  try {
    LevelData = Help::GetWaveDataJsonToObject();
    InitFirstData();
    BuildPriceCurves();
  } catch (const std::exception& error) {
    throw engine::FatalError(error.what());
  }
  // Copied only after InitFirstData, so these baselines hold the values already brought into
  // range.
  lastWave = Save().wave;
  lastHeroWave = Save().wave_Hero;
  LastFightPower = Save().FightPower;
}

void MediumManager::Started() {
  ReportActivation();
  ZombiesDataMananger::WaveDataStageInstance();
}

void MediumManager::ApplicationPaused(bool paused) {
  if (!paused) ReportActivation();
}

void MediumManager::AddPlayerMoney(int money, bool needFresh, bool needAddFight) {
  AddClamped(Save().PlayerMoney, money);
  if (needFresh) EventCenter::Broadcast(EventTypeEnum::ShowMoney);
  // Only spending counts, and the part below a full 100 is dropped: -250 gives 2.5, which adds 2.
  // The remainder is not carried over to the next purchase.
  if (money < 0 && needAddFight) AddClamped(Save().FightPower, std::trunc(static_cast<float>(money) / -100));
}

void MediumManager::AddPlayerGold(int gold, bool needFresh, bool needAddPower) {
  AddClamped(Save().ReviveGoldCoins, gold);
  if (needFresh) EventCenter::Broadcast(EventTypeEnum::ShowGold);
  if (gold < 0 && needAddPower) AddClamped(Save().FightPower, std::trunc(gold / -10.));
}

void MediumManager::ShowPowerFight() {
  const std::vector<Ref<Object>> children = CanvasTransform()->Children();
  // Reuses a hidden pop-up under the canvas and clones only when none is idle. The name need only
  // contain the panel's, so a copy with a longer name matches too.
  const auto idle = std::find_if(children.begin(), children.end(), [this](const Ref<Object>& child) {
    return engine::Contains(child->Name(), PowerFightPanel->Name()) && !child->IsActive();
  });
  UIManager::Instance().ShowTimesTip(idle != children.end() ? *idle
                                                            : PowerFightPanel->Clone(CanvasTransform()));
}

int MediumManager::GetRankNum() const {
  // More fight power lowers the number, more sign-ins raise it. With 2 sign-ins, 600 power and a
  // random part of 0 it is 100 - 600 + 100000 = 99500. The random part makes repeated calls
  // differ.
  return std::max(1,
                  ToInt(Save().SignInTimes * 50. + Random::Between(-100, 19) - Save().FightPower + 100000));
}

void MediumManager::GetNeed(int total, std::vector<int>& vs, float chu, float ss) {
  // Fills from the back, each rounded price feeding the one before it. With total 19999, chu 1 and
  // ss 0.14 the last entry is 17199 and the one before it 14791. The caller sets the length first;
  // an empty list stays empty.
  int a = ToInt(static_cast<float>(total) / chu);
  for (auto price = vs.rbegin(); price != vs.rend(); ++price) {
    *price = a = ToInt(static_cast<float>(a) - static_cast<float>(a) * ss);
  }
}

void MediumManager::BuildPriceCurves() {
  for (int id = 1; id <= kGunCount; ++id) {
    // Appending in id order puts gun 1 at index 0. The new list has its full length before GetNeed
    // fills it.
    GetNeed(GunDataManager::GetGunInfo(id)->TotalPrice, weaponNeed.emplace_back(kMaxUpgradeLevel), 5.6f,
            0.4f);
  }
  SkillNeed.resize(kMaxUpgradeLevel);
  GetNeed(440000, SkillNeed, 5.6f, 0.4f);
  PropNeed.resize(kMaxAttributeLevel);
  GetNeed(8937600, PropNeed, 5.6f, 0.3f);
  AddPowerPost();
}

void MediumManager::AddPowerPost() {
  AddPowerPostList.resize(kMaxStrengthenLevel);
  GetNeed(19999, AddPowerPostList, 1, 0.14f);
}

void MediumManager::AddNewEquip(int itemId, int itemStar) {
  const std::vector<EquipData>& rows = MyGame::Instance().m_equipDatas;
  const auto row =
      std::find_if(rows.begin(), rows.end(), [itemId](const EquipData& r) { return r.ID == itemId; });
  if (row == rows.end())
    return engine::Log::Error(fmt::format("AddNewEquip: no equipment row has the id {}", itemId));
  std::vector<OneEquipData>& entries = Save().EquipSaveDatas;
  // An ID of 0 marks an empty entry. An unknown item or a full bag leaves the record as it was.
  const auto free =
      std::find_if(entries.begin(), entries.end(), [](const OneEquipData& e) { return e.ID == 0; });
  if (free == entries.end()) return engine::Log::Info("the bag is full");
  // The row's own values, which the stars do not grow.
  *free = OneEquipData::Of(itemId, std::max(itemStar, 1), row->ValuesAt(1));
}

void MediumManager::RecoverAward() {
  shotAwared = shotDieCount = headCount = ZombieMoney = DoubleMoney = 0;
  IAmWinner = false;
}

bool MediumManager::ComputeStar() {
  // The list only grows, and comparing row addresses keeps a gun from entering twice. Any upgrade
  // level or card counts as having the gun. Gun ids start at 1, hence the index ID - 1.
  for (const GunData& gun : MyGame::Instance().m_gunData) {
    if (gun.Star != kRarestStars || std::find(Fourgun.begin(), Fourgun.end(), &gun) != Fourgun.end())
      continue;
    if (Save().WeaponLevelList.at(gun.ID - 1) != 0 || Save().WeaponCardNumList.at(gun.ID - 1) != 0)
      Fourgun.emplace_back(&gun);
  }
  return !Fourgun.empty();
}

void MediumManager::GetRealTime() {
  // Until ReadTime sets this flag again, NowTime still holds the earlier reading.
  HaveGetTime = false;
  NoContent = true;
  Run(ReadTime());
}

engine::Routine MediumManager::ReadTime() {
  co_await engine::Seconds(0.1f);
  NowTime = DateTime::Now();
  NoContent = false;
  // Raised last, so whoever polls the flag finds NowTime already filled in.
  HaveGetTime = true;
}

// Gives names such as "PLAYER KD407", without checking whether one is already taken.
std::string MediumManager::GetRandomName() {
  std::string name = "PLAYER ";
  for (int i = 0; i < 2; ++i) name += static_cast<char>(Random::Between('A', 'Y'));
  for (int i = 0; i < 3; ++i) name += static_cast<char>(Random::Between('0', '8'));
  return name;
}

Ref<Object> MediumManager::CanvasTransform() { return UIManager::Instance().CanvasTransform(); }

Ref<engine::ParticleSystem> MediumManager::CloneParticle(const Ref<engine::ParticleSystem>& origin,
                                                         const Ref<Object>& parent, engine::Vec3 pos,
                                                         engine::Vec3 scale, engine::Vec3 euler) {
  Ref<engine::ParticleSystem> copy = engine::Clone(origin, parent);
  // Position, scale and angles are local, so they count relative to the parent given to the clone.
  copy->Owner().SetLocalPosition(pos);
  copy->Owner().SetLocalScale(scale);
  copy->Owner().SetLocalEuler(euler);
  return copy;
}

}  // namespace game
