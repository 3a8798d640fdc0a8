/*
 * Writes events into an enemy's clips at birth and turns them into game effects as the clips play.
 * SetData walks through the clips, AddEventsTo picks handlers by clip name and by the enemy's row,
 * and NewMethod stores them. When playback reaches an event, ClipEventReached looks its handler up
 * by name and passes on the stored number. The effects range from hurting the fort by broadcast to
 * summoning through ReadWave, and longer ones, the burning and the melting, run as routines.
 */
#include "game/enemies/animation/AniEvent.h"

#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/ReadWave.h"
#include "game/enemies/abilities/SpecialZombiesBasicMananger.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/ClipName.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

using engine::ClipState;
using engine::Object;
using engine::Ref;
using Clip = AnimatorType;

constexpr char kBurning[] = "Burn";
// Times the row's Damage: an enemy with 20 blasts for 60.
constexpr float kBlastDamageFactor = 3;
constexpr float kBlastSeconds = 2;
constexpr float kHealedShare = 0.6f;
constexpr float kChargeSpeed = 1.5f;
/// Compared with a sum of float physics steps, so as a double.
constexpr double kBurnStepSeconds = 0.2;
constexpr float kLyingSeconds = 2;
constexpr float kMeltSeconds = 2.5f;
// Applied at each step of the sinking tween and not scaled by time, so the depth depends on the
// number of steps: 150 of them lower the corpse by 30 units.
constexpr float kSinkPerFrame = 0.2f;

/// An event that depends on nothing but the clip, at a share of its length.
struct Cue {
  // Matched anywhere in the clip's name, so a longer name has to stand before one that it
  // contains. Zhaohuanxiaoguai precedes Zhaohuan in the table; the other way round it would get
  // the wrong handler.
  std::string_view namePart;
  // Must match a key in ClipEventReached, where an unknown name is ignored without a message.
  const char* handler;
  // From 0 to 1, where 1 is the very end of the clip. At 0.75, a clip of 2 seconds fires at 1.5.
  float share;
};
/// The first that applies counts.
constexpr Cue kCues[] = {{"FenLie", "SummonGanSiRen", 0.5f},
                         {"Dazhizhutudu", "LongAttackTuDuYe", 0.5f},
                         {"Daigongjizhuangtai", "PlayAudio", 0.5f},
                         {"Tuduye", "LongAttackTuDuYe", 0.5f},
                         {"Paxingsiwang", "SatrtMelt", 2.f / 3},
                         {"Yuanchenggongji_01", "LongAttack", 0.5f},
                         {"Zhaohuanxiaoguai", "DaZhizhuZhaoZhaohuan", 0.5f},
                         {"Zhaohuan", "LongAttackZhaohuan", 0.5f},
                         {"Baotousiwang", "SatrtMelt", 0.75f},
                         {"Death_Shooting", "SatrtMelt", 1},
                         {"Death_From_Stroke", "SatrtMelt", 1}};
constexpr float kFirstStride = 0.25f;

void HurtFort(float damage) { EventCenter::Broadcast(EventTypeEnum::FortBeHit, damage); }

}  // namespace

void AniEvent::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, ParticleSystem_squirtBlood); }

// Finds the renderers and the clip player that SetData works on, so it has to run before the first
// birth.
void AniEvent::m_OnDrawGizmos() {
  skinnedMeshRenderers = Owner().GetAllBelow<engine::SkinnedMeshRenderer>();
  for (const auto& renderer : skinnedMeshRenderers) renderer->materials.at(0).shader = "Mobile/Diffuse";
  Animation = Owner().Get<engine::ClipPlayer>();
}

void AniEvent::SetData(ZombiesBasic& zombiesBasic) {
  // Set first, since EventAdd reads the enemy's row and bank through it.
  zombie = zombiesBasic;
  EventAdd();
  ShaderReset();
}

void AniEvent::ShaderReset() {
  for (const auto& renderer : skinnedMeshRenderers) renderer->materials.at(0).numbers["_Threshold"] = 0;
}

void AniEvent::EventAdd() {
  Animation->defaultClip.clear();
  const bool carriesWeapon = Row().weaponRun != Clip::None || Row().weaponWalk != Clip::None;
  for (ClipState& clip : Animation->States()) {
    // The last life's numbers and speeds are not this one's.
    clip.events.clear();
    clip.speed = 1;
    clip.wrap = engine::Wrap::Default;
    AddEventsTo(clip);
    // Added after the clip's own events, because NewMethod keeps the first event of a handler. A
    // crawl clip thus keeps its SetNavEnable at a third of its length instead of a quarter.
    if (carriesWeapon) NewMethod(clip, "SetNavEnable", kFirstStride * clip.Length());
  }
}

// One branch at most applies to a clip, and the first match wins. The table of cues is therefore
// tried before the broader tests, such as the one for names containing Attack.
void AniEvent::AddEventsTo(ClipState& clip) const {
  const AniBankBasic& bank = *zombie->aniBank;
  const float length = clip.Length();
  const auto is = [&](Clip other) { return clip.Name() == ClipName(other); };
  const auto contains = [&](std::string_view part) { return clip.Name().find(part) != std::string::npos; };

  if (is(bank.penHuo)) {
    NewMethod(clip, "PenHuo", 0);
    NewMethod(clip, "PenHuoStop", 0.8f * length, length);
  } else if (const Cue* cue = std::ranges::find_if(kCues, contains, &Cue::namePart); cue != std::end(kCues)) {
    NewMethod(clip, cue->handler, cue->share * length);
  } else if (is(bank.run) || is(bank.walk)) {
    // Compares whole names with the clips drawn for this life, so the other walks and runs on the
    // model are passed over.
    NewMethod(clip, "SetNavEnable", kFirstStride * length);
  } else if ((contains("Attack") || is(bank.CrawlAttack)) && Row().AttackType == AttackType::Near) {
    // The row gives this time in seconds, not as a share of the clip's length.
    NewMethod(clip, "PlayerDamge", Row().AttackEventTime);
    NewMethod(clip, "PlayerMusic", 0);
  } else if (Row().Special == SpecialEnemy::Destruction && contains(ClipName(bank.ZiBao))) {
    NewMethod(clip, "AiDongGuaZibao", 0.75f * length, kBlastDamageFactor * Row().Damage);
  } else if (contains(ClipName(bank.RunCollide)) || contains(ClipName(bank.WalkCollide))) {
    NewMethod(clip, "PlayerDamge", length / 2);
    // EventAdd sets the speed back to 1 at the next birth, before this branch is reached again.
    clip.speed = kChargeSpeed;
  } else if (contains(ClipName(bank.Cure))) {
    NewMethod(clip, "BossCure", length / 2);
  } else if (is(bank.Crawl)) {
    NewMethod(clip, "SetNavEnable", length / 3);
  }
}

// A clip holds at most one event for each handler; a second request is dropped, even with another
// time or number. The number is what the handler receives, though many handlers ignore it.
void AniEvent::NewMethod(ClipState& animatorClipInfo, const char* evenname, float time, float damage) const {
  std::vector<engine::ClipEvent>& events = animatorClipInfo.events;
  if (std::ranges::count(events, evenname, &engine::ClipEvent::handler) > 0) return;
  events.push_back({.handler = evenname, .time = time, .number = damage == 0 ? Row().Damage : damage});
}

void AniEvent::ClipEventReached(const engine::ClipEvent& event) {
  // Built once and shared by all enemies, so the handlers capture nothing and get their AniEvent
  // as an argument.
  static const std::map<std::string_view, void (*)(AniEvent&, float)> kHandlers = {
      {"PlayerDamge", [](AniEvent&, float damage) { HurtFort(damage); }},
      {"PlayerMusic", [](AniEvent& self, float) { self.zombie->PlayVoice(self.Row().attack); }},
      {"PlayAudio", [](AniEvent& self, float) { self.zombie->PlayVoice(DBMusic::zoulu_a); }},
      {"SetNavEnable", [](AniEvent& self, float) { self.zombie->SetNavSpeed(); }},
      {"LongAttack", [](AniEvent& self, float) { self.Shoot(true); }},
      {"LongAttackTuDuYe", [](AniEvent& self, float) { self.Shoot(false); }},
      {"LongAttackZhaohuan", [](AniEvent& self, float) { self.LongAttackZhaohuan(); }},
      {"SummonGanSiRen",
       [](AniEvent& self, float) {
         self.zombie->SummonFission([&] { self.Summon(self.zombie->Owner(), true); });
       }},
      {"DaZhizhuZhaoZhaohuan", [](AniEvent& self, float) { self.Summon(self.zombie->Owner(), false); }},
      {"PenHuo", [](AniEvent& self, float time) { self.PenHuo(time); }},
      {"PenHuoStop", [](AniEvent& self, float) { self.zombie->PenHuo(false); }},
      {"BossCure", [](AniEvent& self, float) { self.BossCure(); }},
      {"AiDongGuaZibao", [](AniEvent& self, float damage) { self.AiDongGuaZibao(damage); }},
      {"SatrtMelt", [](AniEvent& self, float) { self.SatrtMelt(); }}};
  if (const auto handler = kHandlers.find(event.handler); handler != kHandlers.end()) {
    handler->second(*this, event.number);
  }
}

void AniEvent::Shoot(bool isRock) {
  // Damage is read when the callback runs, not when the shot is fired.
  zombie->LoadAttackEffects([this] { HurtFort(Row().Damage); }, isRock);
}

// Splitting, through SummonGanSiRen, asks for all at once; the other summons pass false.
void AniEvent::Summon(const Ref<Object>& place, bool allAtOnce) {
  ReadWave::_readWave->IntanceCommonObj(Row().CommonID, Row().SummonCount, {});
  ReadWave::_readWave->ActiveCommonObj(Row().CommonID, Row().SummonCount, place, allAtOnce);
}

void AniEvent::LongAttackZhaohuan() {
  zombie->LoadAttackEffectsZhaohuan([this](const Ref<Object>& landing) {
    // Its death may have won the stage already.
    if (!zombie->IsDoomed()) Summon(landing, false);
  });
}

void AniEvent::PenHuo(float time) {
  zombie->PenHuo(true);
  zombie->PlayVoice(DBMusic::penhuo_a);
  // Started under the key kBurning, which is how Extinguish finds the routine to stop.
  Restart(kBurning, Burn(time));
}

engine::Routine AniEvent::Burn(float time) {
  const float seconds = time / 10;
  // One physics step for each drawn frame. Ten steps of 0.02 fall just short of 0.2, so a burn step takes
  // eleven frames.
  float burnt = 0;
  for (float left = seconds; left > 0; left -= engine::Time::Delta()) {
    co_await engine::NextFrame();
    // While the game's time stands still, frames are still drawn; without this check they would
    // count as burning time.
    if (engine::Time::Delta() == 0) continue;
    burnt += engine::Time::kPhysicsStep;
    if (burnt < kBurnStepSeconds) continue;
    burnt = 0;
    HurtFort(static_cast<float>(Row().Damage / seconds * kBurnStepSeconds));
  }
}

void AniEvent::Extinguish() {
  // Spares other enemies the call, as the flame belongs to this ability. The PenHuoStop event, by
  // contrast, turns off the flame without stopping the burning routine.
  if (Row().Special != SpecialEnemy::PenHuo) return;
  StopRoutine(kBurning);
  zombie->PenHuo(false);
}

void AniEvent::BossCure() {
  if (Hub().IsSlowCamera) return;
  PlayEffect(zombie->ParticleSystem_Cure);
  // Healing is negative damage: a row with 1000 Hp gives -600, passed both to SetAddHp for the
  // surroundings and to the enemy's own Dmage.
  const float healing = -kHealedShare * Row().Hp;
  ReadWave::_readWave->SetAddHp(ReadWave::kBurstRadius, Owner().Position(), healing);
  zombie->Dmage(healing, false);
}

// The argument already includes the blast factor, because AddEventsTo stored the product in the
// event. The surroundings are hit in any case, but the fort is hurt just when ZiBaoAttack is set.
void AniEvent::AiDongGuaZibao(float damgae) {
  zombie->specialZombiesBasic->TriggleEvent(Row().Special);
  zombie->SetshadowTexture(false, 0);
  ReadWave::_readWave->SetAddHp(ReadWave::kBurstRadius, Owner().Position(), damgae);
  if (zombie->ZiBaoAttack) HurtFort(damgae);
  zombie->RecycleAfter(kBlastSeconds);
}

void AniEvent::SatrtMelt() { zombie->Run(Melt()); }

// Takes about 4.5 seconds from the event: 2 lying still, then 2.5 sinking. Recycling comes last,
// so that the body does not return to the pool while it is still being moved.
engine::Routine AniEvent::Melt() {
  co_await engine::Seconds(kLyingSeconds);
  PlayEffect(ParticleSystem_squirtBlood, false);
  // The state is read after the wait, so an enemy that is no longer in die by then keeps its
  // shadow setting.
  if (zombie->m_ZombieState == ZombieState::die) zombie->SetshadowTexture(false, kMeltSeconds);
  Object& corpse = zombie->Owner();
  co_await tween::Value(corpse, 0, 1, kMeltSeconds, [&corpse](float) {
    corpse.SetPosition(corpse.Position() - engine::kUp * kSinkPerFrame);
  });
  zombie->ModeRecycleDataRecycle();
}

}  // namespace game
