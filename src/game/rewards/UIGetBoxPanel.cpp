/*
 * Animates a won box into the first free entry of `BoxList`, where 0 means empty. `Started` picks
 * the slot and leaves at once if there is none or no box was won; otherwise `waitToFly` shows the
 * box and lets it jump to its target. Only after the landing does `MoveComplete` write the box to
 * the record and announce it. Both ways out go through `Leave`, which also clears the hub's flag.
 */
#include "game/rewards/UIGetBoxPanel.h"

#include <algorithm>

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/hub/MediumManager.h"
#include "game/rewards/BoxPoolItem.h"
#include "game/rewards/Boxes.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kBlink = 0.1f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShowSeconds = 1;
constexpr float kShrinkSeconds = 0.9f;
constexpr float kShrunkScale = 0.1f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kJumpPower = 10;

}  // namespace

void UIGetBoxPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, Box, newlight, stage, stageTab);
}

void UIGetBoxPanel::Started() {
  const std::vector<int>& slots = Save().BoxList;
  // With no empty slot `index` becomes the list's size, so the check below relies on the list
  // holding at least `kSlots` entries.
  index = static_cast<int>(std::find(slots.begin(), slots.end(), 0) - slots.begin());
  if (index >= BoxPoolItem::kSlots || Hub().BoxNumLevel == 0) return Leave();
  Box->sprite = BoxPicture(Hub().BoxNumLevel);
  Run(waitToFly());
}

engine::Routine UIGetBoxPanel::waitToFly() {
  PlaySound(DBMusic::GetBox);
  tween::Fade(Box, 1, kBlink).Delay(kBlink);
  tween::Scale(Box, 1, kGrowSeconds).Delay(kBlink);
  tween::After(this, kBlink, [this] {
    newlight->SetAlpha(1);
    tween::Fade(newlight, 0, kShowSeconds).Delay(kBlink);
  });
  co_await engine::Seconds(kShowSeconds);
  tween::Fade(stage, 0, kGrowSeconds);
  // The shrink is linear over 0.9 seconds, so when the jump ends after 0.5 the box is at about
  // half its size.
  tween::Scale(Box, kShrunkScale, kShrinkSeconds).Linear().OnComplete([this] {
    tween::Fade(Box, 0, kBlink);
  });
  co_await tween::Jump(Box, Destination(), kJumpPower, 1, kFlightSeconds);
  MoveComplete();
}

engine::Vec3 UIGetBoxPanel::Destination() const {
  const engine::Ref<BoxPoolItem> bar = Hub().BoxPoolItem;
  return (bar && bar->IsRunning() ? bar->BoxPoolList.at(index) : stageTab)->Position();
}

void UIGetBoxPanel::MoveComplete() {
  PlaySound(DBMusic::StarFall);
  // Stored before the broadcast, so that a listener reading the list finds the new box there.
  Save().BoxList.at(index) = Hub().BoxNumLevel;
  // A lobby that opened on another tab has no bar yet to start the wait.
  if (!Hub().BoxPoolItem) Save().LastGetBoxTime.at(index) = DateTime::Now();
  EventCenter::Broadcast(EventTypeEnum::AddNewBox, index);
  Leave();
}

void UIGetBoxPanel::Leave() {
  UIManager::Instance().Dismiss(*this);
  Hub().isOpenBoxPanel = false;
}

}  // namespace game
