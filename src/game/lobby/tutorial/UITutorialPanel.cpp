/*
 * Runs the tutorial as a chain of steps whose current number is kept in the hub, so it outlasts
 * the panel's time on the stack. SetStep shows a step's parts and shuts the click gate for a
 * moment; Press then hides them, advances the number and either shows the next step at once or
 * pops the panel and lets Act trigger the game's reaction. After some steps a routine brings the
 * panel back, and Entered picks up from the stored number.
 */
#include "game/lobby/tutorial/UITutorialPanel.h"

#include "engine/scene/FieldVisitor.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using Event = EventTypeEnum;

constexpr float kGateSeconds = 0.48f;
/// Time for a page to open or close.
constexpr float kPageSeconds = 0.08f;

}  // namespace

void UITutorialPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, SignInPanel1, SignInPanel2, OpenWavePanel1, OpenWavePanel2, OpenWeaponPanel1,
               OpenWeaponPanel2, SelectWeaponPanel, BackPanel, OpenWave2Panel1, OpenWave2Panel2);
  VISIT_FIELDS(field, OpenSignIn, SignIn, OpenWave, StartWave, OpenWeapon, SelectSubWeapon, SelectShotGun,
               Back, OpenWave22, StartWave22, texts);
}

void UITutorialPanel::Entered() {
  if (Hub().now_Step == kNotBegun) Hub().now_Step = kOpenSignIn;
  // This step isn't shown on entry: it waits for the hub to report the return to the main page.
  if (Hub().now_Step == kOpenWeapons) return Run(ResumeOnMainPage(kSlow));
  SetStep();
}

void UITutorialPanel::Started() {
  // The lambda copies the step, so each click area reports its own number whatever the hub holds.
  for (int step = kOpenSignIn; step < kFinished; ++step)
    BindPress(PartsOf(step).clickArea, [this, step] { Press(step); });
}

UITutorialPanel::Parts UITutorialPanel::PartsOf(int step) const {
  // The rows must follow the order of Step, as kSignIn = 2 reads index 1. A row left out would
  // still compile and give empty references.
  const Parts steps[kStepCount] = {{OpenSignIn, SignInPanel1},         {SignIn, SignInPanel2},
                                   {OpenWave, OpenWavePanel1},         {StartWave, OpenWavePanel2},
                                   {OpenWeapon, OpenWeaponPanel1},     {SelectSubWeapon, OpenWeaponPanel2},
                                   {SelectShotGun, SelectWeaponPanel}, {Back, BackPanel},
                                   {OpenWave22, OpenWave2Panel1},      {StartWave22, OpenWave2Panel2}};
  return steps[step - kOpenSignIn];
}

void UITutorialPanel::SetStep() {
  // kNotBegun and kFinished have no parts, and PartsOf doesn't check its index.
  if (Hub().now_Step < kOpenSignIn || Hub().now_Step >= kFinished) return;
  Restart("Gate", OpenClickGate());
  ShowStep(Hub().now_Step, true);
}

void UITutorialPanel::ShowStep(int step, bool shown) {
  // The click area first: it finds its place, which the overlay's mask then measures.
  engine::Show(PartsOf(step).clickArea, shown);
  engine::Show(PartsOf(step).overlay, shown);
  // Hidden when a step is shown as well as when it ends, since OpenClickGate reveals the text once
  // clicks count.
  engine::Hide(texts[step - kOpenSignIn]);
}

engine::Routine UITutorialPanel::OpenClickGate() {
  // Taken before the wait, so the text belongs to the step for which the gate was started.
  const engine::Ref<engine::Text> hint = texts[Hub().now_Step - kOpenSignIn];
  CanClick = false;
  co_await engine::Seconds(kGateSeconds);
  CanClick = true;
  engine::Show(hint);
}

void UITutorialPanel::Press(int step) {
  // Takes the permission along with the press, so a second press does nothing until a gate has
  // opened again.
  if (!std::exchange(CanClick, false)) return;
  ShowStep(step, false);
  // Stored before the panel is popped or pushed again, because Entered reads it to choose what to
  // show.
  Hub().now_Step = step + 1;
  // These two steps follow each other without leaving the stack, so they never reach Act.
  if (step == kFirstWeaponHint || step == kSecondWeaponHint) return SetStep();
  // First, because a panel that is pushed over the tutorial would keep it from being popped.
  PopSelf();
  Act(step);
}

void UITutorialPanel::Act(int step) {
  switch (step) {
    case kOpenSignIn: return EventCenter::Broadcast(Event::TutorialOpenSignIn);
    case kSignIn: EventCenter::Broadcast(Event::TutorialOutSignIn); return Run(ResumeOnMainPage(kQuick));
    case kChooseFirstStage: return ChooseStage(1);
    case kStartFirstStage: return EventCenter::Broadcast(Event::TutorialOutStartWave);
    case kOpenWeapons: EventCenter::Broadcast(Event::TutorialOutOpenWeapon); return Run(Reopen(kPageSeconds));
    case kLeaveWeapons:
      EventCenter::Broadcast(Event::TutorialOutCloseWeapon);
      return Run(Reopen(kPageSeconds));
    case kChooseSecondStage: return ChooseStage(2);
    case kStartSecondStage:
      Save().NeedShowTutorial = false;
      return EventCenter::Broadcast(Event::TutorialOutStartWave);
  }
}

void UITutorialPanel::ChooseStage(int stage) {
  PlaySound(DBMusic::Click);
  Hub().SelectWave = stage;
  Run(Reopen(kQuick));
}

void UITutorialPanel::ComeToFront() {
  // Avoids pushing the panel a second time when it's already on top.
  if (UIManager::Instance().GetTopObj() != *this)
    UIManager::Instance().PushPanel(UIPanelType::UITutorialPanel);
}

engine::Routine UITutorialPanel::Reopen(float seconds) {
  co_await engine::Seconds(seconds);
  ComeToFront();
}

engine::Routine UITutorialPanel::ResumeOnMainPage(float seconds) {
  // Clears the flag while reading it, so one return to the main page resumes the tutorial once.
  co_await engine::Until([] { return std::exchange(Hub().ReturnMain, false); });
  ComeToFront();
  co_await engine::Seconds(seconds);
  SetStep();
}

}  // namespace game
