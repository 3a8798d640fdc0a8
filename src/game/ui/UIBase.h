#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game {

/// A screen that the panel stack can hold. Most derive from StackedPanel, which answers the notifications.
class UIBase : public engine::Component {
 public:
  /// A scale that is flat in y, and the place where a hidden panel is parked.
  static inline const engine::Vec3 YZero{1, 0, 1};
  static inline const engine::Vec3 DontShowPos{-2800, 0, 0};

  /// It was pushed; another was pushed over it; it is the top again; it was popped.
  virtual void OnEnter() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnExit() {}
  /// This many enemies have joined the battle.
  virtual void ResetData(int /*count*/) {}

  /// Opens `gameObject` vertically to the scale `value`, on unscaled time; with `replay`, starting flat.
  static engine::Tween SetBgEffect(const engine::AnyObject& gameObject, float value, float time, bool replay);
  /// Shows a toast.
  static void SetTips(const std::string& content);

 protected:
  /// Registers this panel as the battle's HUD, at the bottom of the stack.
  void AddUIMananger();
  /// Pops this panel, if it is on top.
  void PopSelf();
};

}  // namespace game
