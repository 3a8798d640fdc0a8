#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/core/EventCenter.h"

namespace game {

class HpHintMove;
class ShowDamage;
class ZombiesBasic;

/// The canvas that shows what the player's hits do: damage numbers, heals, the health of the enemy under the
/// crosshair, head shots, and the warning of the last wave.
class DamaHpManager final : public engine::Component {
 public:
  static inline engine::Ref<DamaHpManager> _instance;

  void Fields(engine::FieldVisitor& field) override;

  /// Hides the damage numbers that are showing.
  void CloseAllShow();
  void LastHintMove();
  /// Undoes the event `HelpCanvas`.
  void RevealCanvas() { ThisCanvasGroup->alpha = 1; }

  /// Take back a text that has run its course.
  void AddShowComponet(const engine::Ref<ShowDamage>& number);
  void AddHPCure(const engine::Ref<HpHintMove>& hint);

 private:
  void Started() override;

  void GetTextComponent(float damage, bool died, engine::Vec3 point);
  void GetCureHp(float amount, engine::Vec3 point);
  void HpStateMananger(engine::Ref<ZombiesBasic> zombie, engine::Vec3 point, float distance);
  void ShowHeadShot(engine::Vec3 point, float distance);
  void ConcealCanvas() { ThisCanvasGroup->alpha = 0; }
  void OutSetCanvasWH(int quality);

  template <class Text>
  engine::Ref<Text> InstanceDamageText(std::vector<engine::Ref<Text>>& free,
                                       const engine::Ref<Text>& original);
  engine::Routine SlideLastHint();

  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::CanvasGroup> ThisCanvasGroup;
  Subscriptions events;

  engine::Ref<ShowDamage> damageTemplate;
  engine::Ref<HpHintMove> healTemplate;
  /// The free numbers, those in use, and the free hints.
  std::vector<engine::Ref<ShowDamage>> showDamages, useShow;
  std::vector<engine::Ref<HpHintMove>> ShowhpHintMoves;

  engine::Ref<engine::Object> SliderParent;
  engine::Ref<engine::CanvasGroup> SliderCancas, CanvasGroupHp, ResurgenceCanvasGroupHp;
  engine::Ref<engine::Slider> SliderHp, SpecialSliderHp;

  engine::Ref<engine::Object> HeadShotImage;
  engine::Ref<engine::CanvasGroup> HeadShotImageHp;
  engine::Ref<engine::CanvasGroup> LastHint;
};

}  // namespace game
