/*
 * Turns battle events into marks on one canvas. Damage numbers and heal hints are clones drawn
 * from free lists; they run their own animation and come back through AddShowComponet or
 * AddHPCure. The health bars and the head shot are single objects that each event places anew over
 * a point in the world. The last wave's warning runs as a routine of its own.
 */
#include "game/battle_ui/DamaHpManager.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "game/battle_ui/HpHintMove.h"
#include "game/battle_ui/ShowDamage.h"
#include "game/battle_ui/WorldPin.h"
#include "game/data/SaveData.h"
#include "game/enemies/ZombiesBasic.h"
#include "game/hub/ResolutionMananger.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec3;

constexpr float kHeadShotRise = 10;
constexpr float kHeadShotSeconds = 1;
constexpr float kHintSlideSeconds = 0.3f;
constexpr float kHintRestSeconds = 2;

/// How large a mark is drawn for an enemy this far away.
float ScaleAt(float distance) {
  constexpr float kFullSizeAt = 178, kFalloff = 638, kLeast = 0.5f;
  // The scale is 1 at a distance of 178 and 0.5 from 497 on. Nearer than 178 it exceeds 1, up to
  // about 1.28 at distance 0.
  return std::max((kFalloff - (distance - kFullSizeAt)) / kFalloff, kLeast);
}

void ShowBar(engine::CanvasGroup& group, engine::Slider& bar, float share) {
  // An empty bar is made transparent rather than inactive, so the next positive share brings it
  // back.
  group.alpha = share > 0 ? 1 : 0;
  bar.SetValue(share);
}

}  // namespace

void DamaHpManager::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, MainCamera, damageTemplate, healTemplate, SliderParent, SliderCancas, CanvasGroupHp,
               ResurgenceCanvasGroupHp, SliderHp, SpecialSliderHp, HeadShotImage, HeadShotImageHp, LastHint);
}

void DamaHpManager::Started() {
  // ResolutionMananger must have set its _instance before this runs, as OutSetCanvasWH relies on
  // it too.
  ResolutionMananger::_instance->SetWH();
  OutSetCanvasWH(Save().QualityLevel);
  _instance = this;
  ThisCanvasGroup = Owner().Get<engine::CanvasGroup>();
  events.Listen(EventTypeEnum::ShowZombiesHitDamage, {this, &DamaHpManager::GetTextComponent});
  events.Listen(EventTypeEnum::CureHpShow, {this, &DamaHpManager::GetCureHp});
  events.Listen(EventTypeEnum::ShowZombiesHp, {this, &DamaHpManager::HpStateMananger});
  events.Listen(EventTypeEnum::ShowZombiesHead, {this, &DamaHpManager::ShowHeadShot});
  events.Listen(EventTypeEnum::HelpCanvas, {this, &DamaHpManager::ConcealCanvas});
  events.Listen(EventTypeEnum::OutSetFightFlyCanvas, {this, &DamaHpManager::OutSetCanvasWH});
}

void DamaHpManager::OutSetCanvasWH(int quality) {
  Owner().Get<engine::Canvas>()->referenceSize = ResolutionMananger::_instance->GetSaveCanvas(quality);
}

// Floating texts

template <class Text>
Ref<Text> DamaHpManager::InstanceDamageText(std::vector<Ref<Text>>& free, const Ref<Text>& original) {
  // The list grows only when it is empty, so there are as many clones as were ever in use at once.
  // The text leaves the list here, and whoever takes it must see that it is given back.
  if (free.empty()) free.push_back(engine::Clone(original, Owner()));
  Ref<Text> text = free.front();
  free.erase(free.begin());
  engine::Show(text);
  return text;
}

void DamaHpManager::GetTextComponent(float damage, bool died, Vec3 point) {
  useShow.push_back(InstanceDamageText(showDamages, damageTemplate));
  useShow.back()->DamageText(damage, died, point, MainCamera);
}

void DamaHpManager::AddShowComponet(const Ref<ShowDamage>& number) {
  // Out of one list before it joins the other, so that a number in use is never handed out a
  // second time.
  std::erase(useShow, number);
  engine::Hide(number);
  showDamages.push_back(number);
}

void DamaHpManager::CloseAllShow() {
  // The lists stay as they are: calling AddShowComponet here would erase from useShow while the
  // loop walks it.
  for (const Ref<ShowDamage>& number : useShow) engine::Hide(number);
}

void DamaHpManager::GetCureHp(float amount, Vec3 point) {
  // Hints in use are kept in no list, so CloseAllShow does not reach them.
  InstanceDamageText(ShowhpHintMoves, healTemplate)->LastHintMove(point, amount, MainCamera);
}

void DamaHpManager::AddHPCure(const Ref<HpHintMove>& hint) {
  engine::Hide(hint);
  ShowhpHintMoves.push_back(hint);
}

// Marks

void DamaHpManager::HpStateMananger(Ref<ZombiesBasic> zombie, Vec3 point, float distance) {
  SliderCancas->alpha = zombie ? 1 : 0;
  // An event without an enemy hides both bars, and its point and distance are ignored.
  if (!zombie) return;
  SliderParent->SetLocalScale(ScaleAt(distance));
  PinTo(SliderParent, *MainCamera, point);
  ShowBar(*ResurgenceCanvasGroupHp, *SpecialSliderHp, zombie->GetResurgenceHpMaxHp());
  ShowBar(*CanvasGroupHp, *SliderHp, zombie->GetHpMaxHp());
}

void DamaHpManager::ShowHeadShot(Vec3 point, float distance) {
  // Head shots can follow one another within a second; the tweens of the last one would otherwise
  // pull against the new start at scale 0.
  engine::Tween::KillAll(*HeadShotImage);
  HeadShotImage->SetLocalScale(0);
  HeadShotImageHp->alpha = 1;
  // Capped at 1, so unlike the health bars this mark does not grow at close range.
  tween::Scale(HeadShotImage, std::min(ScaleAt(distance), 1.f), kHeadShotSeconds);
  FloatOver(HeadShotImage, MainCamera, point, kHeadShotRise, kHeadShotSeconds).OnComplete([this] {
    tween::Fade(HeadShotImageHp, 0, 0.2f);
  });
}

void DamaHpManager::LastHintMove() { Restart("SlideLastHint", SlideLastHint()); }

engine::Routine DamaHpManager::SlideLastHint() {
  engine::Object& hint = LastHint->Owner();
  // Half of both widths puts a centred hint just outside the canvas: 1920 and 400 give 1160. The
  // same distance to the left serves for the way out.
  const float beyondEdge =
      (engine::Rectangle::Of(Owner()).Size().x + engine::Rectangle::Of(hint).Size().x) / 2;
  hint.SetLocalPosition({beyondEdge, hint.LocalPosition().y, hint.LocalPosition().z});
  // Position and alpha are both set afresh, so the slide can start from whatever state an
  // interrupted run left.
  LastHint->SetAlpha(0);
  tween::Fade(LastHint, 1, kHintSlideSeconds);
  co_await tween::LocalMoveX(hint, 0, kHintSlideSeconds);
  co_await engine::Seconds(kHintRestSeconds);
  tween::Fade(LastHint, 0, kHintSlideSeconds);
  tween::LocalMoveX(hint, -beyondEdge, kHintSlideSeconds);
}

}  // namespace game
