/*
 * Gives panels their shared vertical scale tween and their short cuts to the panel stack.
 */
#include "game/ui/UIBase.h"

#include "engine/tween/Tweens.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIManager.h"

namespace game {

engine::Tween UIBase::SetBgEffect(const engine::AnyObject& gameObject, float value, float time, bool replay) {
  if (replay) gameObject->SetLocalScale(YZero);
  return tween::ScaleY(gameObject, value, time).Unscaled();
}

void UIBase::SetTips(const std::string& content) {
  // Stored before the push, so the text is in place when the panel enters.
  Hub().TipsString = content;
  UIManager::Instance().PushPanel(UIPanelType::UITipsPanel);
}

void UIBase::AddUIMananger() { UIManager::Instance().SetDefaultPopPanel(UIPanelType::UIGamemPanel, *this); }

// The object's name is the key, so renaming the object changes what is popped.
void UIBase::PopSelf() { UIManager::Instance().PopPanel(Owner().Name()); }

}  // namespace game
