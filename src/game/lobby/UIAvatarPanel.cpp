/*
 * Builds one button per portrait from a single template, and keeps the chosen index in the save. A
 * choice moves the mark and broadcasts the new sprite.
 */
#include "game/lobby/UIAvatarPanel.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"
#include "game/core/ResourceMananger.h"
#include "game/data/SaveData.h"
#include "game/ui/UIEventListener.h"

namespace game {

void UIAvatarPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Back, btn_BackBg, avatar, avatarParent);
}

void UIAvatarPanel::Started() {
  for (const auto& button : {btn_Back, btn_BackBg}) BindClick(button, [this] { CloseWithClick(); });
  for (int i = 0; i < kAvatarCount; ++i) {
    // The template itself becomes portrait 0, so only the others are cloned. MarkChosen finds
    // portraits by child position, so the parent's children must keep this order.
    const engine::Ref<engine::Object> portrait = i == 0 ? avatar : avatar->Clone(avatarParent);
    portrait->SetName(std::to_string(i));
    portrait->Get<engine::Image>()->sprite = ResourceMananger::GetAvatarSprite(i);
    BindClick(portrait, [this, i] { Choose(i); });
  }
  MarkChosen();
}

void UIAvatarPanel::Choose(int index) {
  PlaySound(DBMusic::Equip);
  // The exchange saves the new index and yields the old one; picking the same portrait again stops
  // here.
  if (std::exchange(Save().PlayerAvatar, index) == index) return;
  MarkChosen();
  EventCenter::Broadcast(EventTypeEnum::SetAvatar, ResourceMananger::GetAvatarSprite(index));
}

// Sets the mark on every portrait, which also clears the previous one.
void UIAvatarPanel::MarkChosen() {
  for (int i = 0; i < kAvatarCount; ++i)
    engine::Show(avatarParent->Child(i)->Find("Select"), i == Save().PlayerAvatar);
}

}  // namespace game
