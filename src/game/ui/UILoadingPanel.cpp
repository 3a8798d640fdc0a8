/*
 * Dresses the loading screen when it is created, then starts loading the battle scene in Started.
 * Android shows the progress bar with its texts, while other platforms hide them and show a line
 * with moving dots.
 */
#include "game/ui/UILoadingPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameDefines.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"

namespace game {

void UILoadingPanel::Fields(engine::FieldVisitor& field) {
  ProgressScreen::Fields(field);
  VISIT_FIELDS(field, rate, text_Tips, text_Load, text_Going, JumpImage, Image_Bg, bgSprites);
}

void UILoadingPanel::Created() {
  ProgressScreen::Created();
  Image_Bg->sprite = engine::Random::Pick(bgSprites);
  tween::Fade(JumpImage, 0, 0.6f);
  // The group's last row is a caption, not a tip.
  text_Tips->text =
      TextOf("Loading", engine::Random::Index(LanguageDataManager::Group("Loading").size() - 1));
  text_Load->text = TextOf("Login", 0);
  text_Info->text = TextOf("Login", 1);
  for (const auto& text : {text_Load, text_Info, rate}) engine::Show(text, isAndroid);
  engine::Show(processBar, isAndroid);
  engine::Show(text_Going, !isAndroid);
  if (!isAndroid) Run(AnimateDots());
}

void UILoadingPanel::Started() {
  // The scene's name ends in the number of the selected wave's type, so a type 2 would load
  // kBattleScene followed by "2".
  BeginLoading(kBattleScene + std::to_string(ZombiesDataMananger::GetWaveTYpe(Hub().SelectWave)));
}

engine::Routine UILoadingPanel::AnimateDots() {
  // Runs through 0, 1, 2 and 3 dots and back to 0, one step each 0.2 seconds.
  for (int dots = 0;; dots = (dots + 1) % 4) {
    text_Going->text = TextOf("Loading", 11) + std::string(dots, '.');
    co_await engine::Seconds(0.2f);
  }
}

}  // namespace game
