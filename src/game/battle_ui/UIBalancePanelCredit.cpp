/*
 * Settles a finished battle in one pass through DataShow: the final health becomes stars and a
 * reward, and these, with the kills, become money and experience. Grade has to run first, because
 * it sets the YouWin and num that later steps read. Only a win reaches RecordWin, which keeps the
 * best result and may open the next stage.
 */
#include "engine/core/Random.h"
#include "game/battle_ui/Difficulty.h"
#include "game/battle_ui/UIBalancePanel.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/services/AttributionEventManager.h"
#include "game/services/LogServerManager.h"

namespace game {
namespace {

constexpr float kTwoStarHealth = 0.3f, kThreeStarHealth = 0.6f;
constexpr double kMoneyPerHeadShot = 3;
constexpr int kStagesPerChapter = 8, kStagesPerGift = 5;

/// The box's level; about two wins in three bring none.
int DrawBox() {
  const float r = engine::Random::Range(0.f, 3.f);
  return r < 0.8f ? 1 : r < 0.95f ? 2 : r < 1 ? 3 : 0;
}

/// Opens the stage after `wave`, along with the gifts that are due.
void Advance(int& wave, bool hero) {
  SaveData& save = Save();
  if (!hero) Hub().logLevel(wave);
  // `won` keeps the stage just beaten while the reference moves the saved progress on. Beating
  // stage 8 gives 8 % 8 == 0, so the reward is flagged as stage 9 opens.
  const int won = wave++;
  Hub().needShowStageReward =
      won % kStagesPerChapter == 0 || (!hero && won == 1 && save.needShowNewPlayerPrize);
  if (!save.needToShowMark && won % kStagesPerGift == 0 && save.Show5Gift == 0) save.Show5Gift = 1;
}

}  // namespace

void UIBalancePanel::DataShow() {
  MediumManager& hub = Hub();
  const double experience = static_cast<double>(Grade()) + hub.ZombieMoney;
  const double earned = experience + kMoneyPerHeadShot * hub.headCount + hub.DoubleMoney;
  // With a Money prop of 0.5, 150 experience and 4 head shots, earned is 162 and the payout 243.
  totalMoney = ToInt((Save().playerProp.Money + 1) * static_cast<float>(earned));

  if (hub.now_Mode == ModeType::Mission)
    LogServerManager::Instance().LogMissionPassEvent("关卡" + std::to_string(hub.SelectWave), num);
  AttributionEventManager::_instance->StageEnded(num);
  if (YouWin) {
    PlaySound(DBMusic::GameOver);
    RecordWin();
    hub.BoxNumLevel = DrawBox();
  }
  hub.AddPlayerMoney(totalMoney, false, false);
  levelledUp = AddExperience(experience);
}

int UIBalancePanel::Grade() {
  const float health = Hub().FinalHp;
  const WaveDataStage& stage = *ZombiesDataMananger::GetWaveData(Hub().SelectWave);
  YouWin = health > 0;
  num = !YouWin || health > 1 ? 0 : health < kTwoStarHealth ? 1 : health < kThreeStarHealth ? 2 : kMostStars;
  return std::array{0, stage.Bronze, stage.Silver, stage.Gold}[num];
}

void UIBalancePanel::RecordWin() const {
  SaveData& save = Save();
  const bool hero = Hub().now_Mode == ModeType::Hero;
  const int stage = Hub().SelectWave;
  int& wave = hero ? save.wave_Hero : save.wave;
  // Stages count from 1, the lists from 0. With progress at 7, replaying stage 5 can improve its
  // entries but opens nothing.
  if (stage <= wave) {
    int& best = (hero ? save.HeroSNumList : save.MissionSNumList).at(stage - 1);
    best = std::max(best, num);
    if (num == kMostStars) (hero ? save.HaveGet3SReward_hero : save.HaveGet3SReward).at(stage - 1) = 1;
  }
  if (stage == wave) Advance(wave, hero);
  if (hero || DoesCampaignAdapt()) RaiseDifficulty(hero ? save.WaveDiff : save.WaveDiffNormal);
}

bool UIBalancePanel::AddExperience(double experience) {
  SaveData& save = Save();
  AddClamped(save.PlayerExp, experience);
  if (save.PlayerExp < ExperienceNeeded()) return false;
  // Must precede the level's increment, since ExperienceNeeded reads the level. 130 points against
  // 100 needed leave 30; one call grants one level at most.
  save.PlayerExp -= ExperienceNeeded();
  if (save.PlayerLevel == kMaxPlayerLevel) return false;
  ++save.PlayerLevel;
  return true;
}

int UIBalancePanel::ExperienceNeeded() {
  return ExpDataManager::GetExpInfo(std::min(Save().PlayerLevel + 1, kMaxPlayerLevel))->Exp;
}

}  // namespace game
