#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/GameDefines.h"
#include "game/core/Tag.h"
#include "game/enemies/ReadWave.h"
#include "support/GameTest.h"

/// A real battlefield with waves of the test's choosing, a fort that never falls, and a tally in place of the
/// HUD, so that nothing ends the battle.
class WaveTest : public GameTest {
 protected:
  using Enemy = engine::Ref<game::ZombiesBasic>;
  using Wave = std::vector<game::DBEnemy>;

  class Tally final : public game::UIBase {
   public:
    int total = 0;
    int kills = 0;
    int headKills = 0;
    int endings = 0;
    std::vector<float> blows;
    /// When each blow landed, in scaled seconds.
    std::vector<float> blowTimes;
    bool mendsTheFort = true;

   private:
    void Created() override {
      AddUIMananger();
      total = game::ReadWave::_readWave->GetEenemyCount();
      events.Listen(game::EventTypeEnum::ShotAwared, {this, &Tally::Kill});
      events.Listen(game::EventTypeEnum::FortBeHit, {this, &Tally::Blow});
      events.Listen(game::EventTypeEnum::SendCharactorInfo, {this, &Tally::End});
    }
    void ResetData(int count) override { total += count; }
    void Kill(int count, bool isHead, int /*money*/) { kills += count, headKills += isHead; }
    void End() { ++endings; }
    void Blow(float damage) {
      blows.push_back(damage);
      blowTimes.push_back(engine::Time::Now());
      if (mendsTheFort) game::CharacterControllerr::Instance()->AddHp(0);
    }

    game::Subscriptions events;
  };

  /// Returns as the battle's scene begins, with its HUD.
  void LoadBattle(const std::vector<Wave>& waves, int stage = 1, bool hero = false) {
    EnterLobby();
    auto& layout = const_cast<game::Class::ListLevelData*>(game::Hub().Get().Find(stage))->waveDatas;
    layout.clear();
    for (const Wave& wave : waves) {
      std::vector<int>& ids = layout.emplace_back().zombiesIdList;
      for (const game::DBEnemy kind : wave) ids.push_back(static_cast<int>(kind));
    }
    driver->StartBattle(stage, hero);
    ASSERT_TRUE(driver->UntilScene(game::kBattleScene, 9));
  }

  /// Returns with the enemies built and listed in `built`, and none released.
  void Prepare(const std::vector<Wave>& waves, int stage = 1, bool hero = false) {
    LoadBattle(waves, stage, hero);
    for (const auto& panel : engine::Scenes::FindAll<game::UIBase>()) panel->Owner().Destroy();
    driver->Frame();
    tally = engine::Object::Create("Tally")->Add<Tally>();
    built = Director().Owner().Parent()->GetAllBelow<game::ZombiesBasic>();
  }

  /// One wave, released at once; returns when all of it is under way.
  void Release(const Wave& wave) {
    Prepare({wave});
    Director().OutReleaseEnemy();
    ASSERT_TRUE(Until([&] { return !built.back()->m_Stop; }));
    driver->Step(0.1f);
  }

  bool Until(const std::function<bool()>& condition, float seconds = 60) {
    return driver->Until(condition, seconds);
  }
  bool UntilAttacking(const Enemy& enemy) {
    return Until([&] { return enemy->currentState == game::ZombieState::Attack; });
  }
  bool UntilBlow() {
    tally->blows.clear();
    return Until([&] { return !tally->blows.empty(); });
  }
  bool UntilFieldIsClear() {
    return Until([&] { return Director().Visible().empty(); }, 12);
  }

  static game::ReadWave& Director() { return *game::ReadWave::_readWave; }
  static void Shoot(const Enemy& enemy, float damage, const char* zone = game::Tag::middle) {
    enemy->Hit(zone, damage, enemy->Owner().Position(), false, 0);
  }
  static constexpr float kLethal = 1e6f;

  engine::Ref<Tally> tally;
  std::vector<Enemy> built;
};
