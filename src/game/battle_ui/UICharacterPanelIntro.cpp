/*
 * Plays the opening of a battle, from the choice of skills to the first zombies.
 * waitToOpenSelectPanel holds everything back until Hub().HaveSelectSkill is set, which
 * UISelectPanel does on closing and hero mode does at once. SetDelayToInit then starts the
 * caption, the mission banner and the hints as separate routines that run side by side, and last
 * wakes the wave reader.
 */
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/core/AudioMananger.h"
#include "game/enemies/ReadWave.h"
#include "game/hub/Texts.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Random;
using engine::Seconds;

/// Just before the camera has come down.
constexpr float kPickerDelay = 2.98f;
constexpr float kBannerSlideSeconds = 0.3f, kBannerSeconds = 6;
constexpr int kBlinks = 6;
constexpr float kTipSeconds = 3, kFadeSeconds = 0.5f;
constexpr int kSensitivityHintStage = 2;
constexpr float kSensitivityHintDelay = 10;

}  // namespace

engine::Routine UICharacterPanel::waitToOpenSelectPanel() {
  co_await Seconds(kPickerDelay);
  // Hero mode has no skills to choose, so it sets the flag itself and the wait below ends without
  // a panel.
  if (IsHero()) {
    Hub().HaveSelectSkill = true;
  } else {
    UIManager::Instance().PushPanel(UIPanelType::UISelectPanel);
  }
  co_await engine::Until([] { return Hub().HaveSelectSkill; });
  SetDelayToInit();
}

void UICharacterPanel::SetDelayToInit() {
  Run(ShowStageCaption());
  Run(ShowMissionBanner());
  SoundAlarm();
  if (!IsHero() && Save().wave == 1) Run(waitToShowTips());
  // The hint is due until it has been shown once: its routine clears the flag only at its end, so
  // a battle left earlier brings it again.
  if (!IsHero() && Save().ShowSettingTeach && Hub().SelectWave == kSensitivityHintStage)
    Run(waitToShowSettingTeach());
  if (ReadWave::_readWave) ReadWave::_readWave->ZombiesActive();
}

engine::Routine UICharacterPanel::ShowStageCaption() {
  image_NowLevel->alpha = 0;
  engine::Show(image_NowLevel);
  // Each fade is awaited, so the caption takes 3 s: one to appear, one to stand and one to go.
  co_await tween::Fade(image_NowLevel, 1, 1);
  co_await tween::Fade(image_NowLevel, 0, 1).Delay(1);
  engine::Hide(image_NowLevel);
}

engine::Routine UICharacterPanel::ShowMissionBanner() {
  // The resting place has to be read before the banner is moved aside, as both slides are reckoned
  // from it.
  const Vec3 taskTipsPos = TaskTips->LocalPosition();
  engine::Show(TaskTips);
  engine::Show(text_Task, !IsHero());
  TaskTips->SetLocalPosition(taskTipsPos - kLongSlide);
  co_await tween::LocalMove(TaskTips, taskTipsPos, kBannerSlideSeconds).Linear();

  const Ref<Text> task = IsHero() ? text_HeroTip : text_NowTask;
  task->text = TextOf("Game", IsHero() ? 11 : 0);
  engine::Show(task);
  PlaySound(DBMusic::Write);
  tween::Fade(RedPoint, 0, kFadeSeconds).Linear().Loops(kBlinks, engine::Loop::BackAndForth);

  // The slide in counts towards the banner's time: 0.3 s and 5.7 s make 6 s before it starts to
  // leave.
  co_await Seconds(kBannerSeconds - kBannerSlideSeconds);
  co_await tween::LocalMove(TaskTips, taskTipsPos - kLongSlide, kBannerSlideSeconds);
  engine::Hide(TaskTips);
}

void UICharacterPanel::SoundAlarm() {
  if (Hub().SelectWave == 1) return PlaySound(DBMusic::Alarm);
  // Two separate draws: about half of the later stages start in silence, and the rest are split
  // between the two alarms.
  if (Random::Value() > 0.5f) PlaySound(Random::Value() > 0.5f ? DBMusic::Alarm : DBMusic::Alarm2);
}

engine::Routine UICharacterPanel::waitToShowTips() {
  co_await Seconds(0.02f);
  engine::Show(text_Tips);
  for (int tipsNum = 0; tipsNum < TeachPool->ChildCount(); ++tipsNum) {
    const Ref<CanvasGroup> card = TeachPool->Child(tipsNum)->Get<CanvasGroup>();
    // Card and text go together by number: card 0 has text 2, card 1 text 3. Text 9 labels the
    // stage elsewhere, so the row has room for seven cards.
    text_Tips->text = TextOf("Game", 2 + tipsNum);
    text_Tips->SetAlpha(0);
    card->alpha = 0;
    engine::Show(card);
    tween::Fade(card, 1, kFadeSeconds);
    // The slow fade of the text sets the pace, as the card is there after 0.5 s. With the way out,
    // a card takes 3.5 s.
    co_await tween::Fade(text_Tips, 1, kTipSeconds);
    tween::Fade(card, 0, kFadeSeconds);
    co_await tween::Fade(text_Tips, 0, kFadeSeconds);
    engine::Hide(card);
  }
  engine::Hide(text_Tips);
}

engine::Routine UICharacterPanel::waitToShowSettingTeach() {
  TeachSetting->Owner().Get<Text>("Text")->text = TextOf("Game", 13);
  co_await Seconds(kSensitivityHintDelay);
  engine::Show(TeachSetting);
  co_await Seconds(kTipSeconds);
  tween::Fade(TeachSetting, 0, kFadeSeconds);
  Save().ShowSettingTeach = false;
}

}  // namespace game
