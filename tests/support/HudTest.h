#pragma once

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "support/WaveTest.h"

/// A battle with its real HUD, played by touches and keys.
class HudTest : public WaveTest {
 protected:
  HudTest() {
    Boot();
    SkipEntryDialogs();
  }

  /// Until the waves are released. In the Mission mode it takes the first and third skills on offer, which
  /// for a new player are the repair and the grenade.
  void Begin(const std::vector<Wave>& waves = {{game::DBEnemy::luren1, game::DBEnemy::luren1}},
             bool hero = false) {
    LoadBattle(waves, 1, hero);
    player = game::CharacterControllerr::Instance();
    hud = engine::Scenes::FindFirst<game::UICharacterPanel>();
    built = Director().Owner().Parent()->GetAllBelow<game::ZombiesBasic>();
    driver->Step(3.3f);
    if (!hero) {
      Tap("UISelectPanel.ItemPoolList[3]/SelectButton");
      Tap("UISelectPanel.ItemPoolList[5]/SelectButton");
    }
    ASSERT_TRUE(game::Hub().HaveSelectSkill);
  }

  static std::string Hud(const std::string& field) { return "UICharacterPanel." + field; }
  std::string Reads(const std::string& field) const { return driver->Read(Hud(field)); }
  bool Shows(const std::string& field) const { return driver->IsVisible(Hud(field)); }

  void Key(const std::string& key, float seconds = 0.05f) {
    engine::Input::KeyChanged(key, true);
    driver->Step(seconds);
    engine::Input::KeyChanged(key, false);
    driver->Step(0.05f);
  }

  bool UntilRevivePage(float seconds = 4.2f) {
    return Until([this] { return Shows("RevivePage"); }, seconds);
  }
  void BreakTheFort() {
    player->FortBeHit(player->MaxFortHp);
    ASSERT_TRUE(UntilRevivePage());
  }

  engine::Ref<game::CharacterControllerr> player;
  engine::Ref<game::UICharacterPanel> hud;
};
