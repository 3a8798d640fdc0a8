/*
 * Provides the one shared record, loaded through SaveManager on first use, and builds the record
 * of a first launch. Members that the default record does not set keep their initial 0, false or
 * empty value.
 */
#include "game/data/SaveData.h"

#include "engine/core/PerRun.h"
#include "game/data/SaveManager.h"

namespace game {
namespace {

struct SharedRecord {
  SaveData record = SaveManager::Load();
};

}  // namespace

SaveData& SaveData::Instance() { return engine::PerRun<SharedRecord>().record; }

SaveData SaveData::GetDefaultSaveData() {
  SaveData save;
  save.BgmVolume = save.EffectVolume = 1;
  save.Mouselimit = 0.3f;
  save.wave = save.wave_Hero = save.PlayerLevel = 1;
  save.mainWeaponID = 2;
  save.subWeaponID = 1;
  save.FirstEnterGame = save.NeedShowTutorial = save.SelectSkillTutorial = save.ShowSettingTeach = true;
  save.needToShowMark = save.needShowNewPlayerPrize = true;
  save.LastGainRewardTime = save.LastDailyRewardGainTime = save.LastSignInTime = save.LastOpenGiftTime =
      save.LastRotateTime = DateTime::FromDate(2000, 1, 1);
  // Saved as null instead of as zeros or empty lists while their names stay here.
  save.absent = {"playerProp", "PropLevel", "NextMissionTarget", "NowMissionTarget"};
  return save;
}

}  // namespace game
