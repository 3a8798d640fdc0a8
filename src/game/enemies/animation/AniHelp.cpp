/*
 * Sets up one enemy on a fixed spot without a wave and replays the selected clip on each click.
 * Started fills in the enemy's data and binds the button, Preview switches the animation state,
 * and Frame keeps that state ticking.
 */
#include "game/enemies/animation/AniHelp.h"

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Scenes.h"
#include "game/data/Lookups.h"
#include "game/enemies/animation/FsmCom.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

const engine::Vec3 kStage{6655.9f, 224.6337f, -1002};
constexpr float kAttackPeriod = 2;
constexpr float kStoppingDistance = 20;

}  // namespace

void AniHelp::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, kind, selection, AiPoint); }

void AniHelp::Started() {
  Owner().SetPosition(kStage);
  zombie = Owner().Get<ZombiesBasic>();
  zombie->heroesData = *ZombiesDataMananger::GetHerdData(kind);
  // Changes the enemy's own copy of the row; the shared table keeps its value.
  zombie->heroesData.AttackTime = kAttackPeriod;
  zombie->ActiveGetComment();
  zombie->DefaultInfo();
  BindClick(engine::Scenes::FindTagged("Ani"), [this] { Preview(); });
  selection = AnimatorType::Idle_1;
  Preview();
}

void AniHelp::Frame() {
  // Preview plays a death clip directly and leaves the state machine in its former state, whose
  // update could replace the clip.
  if (selection != AnimatorType::Die_1) zombie->FsmCom->ReUpDate();
}

void AniHelp::Preview() {
  using enum AnimatorType;
  Owner().SetPosition(kStage);
  engine::NavAgent& agent = *zombie->m_NavMeshAgent;
  // Stops the walk or run of an earlier selection; the lines below give speed back to those two
  // alone.
  agent.speed = 0;
  if (selection == Die_1)
    return zombie->CrossFade(engine::Random::Index(2) ? Death_Shooting_1 : Death_From_Stroke_1, 0);

  zombie->FsmCom->CutAniPlay(selection);
  if (selection != Walk_1 && selection != Run_1) return;
  agent.speed = selection == Run_1 ? zombie->heroesData.RunSpeed : zombie->heroesData.Speed;
  agent.stoppingDistance = kStoppingDistance;
  agent.SetDestination(AiPoint->Position());
}

}  // namespace game
