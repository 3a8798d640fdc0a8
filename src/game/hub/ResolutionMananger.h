#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

/// Sets the size of the drawn picture by quality level: 1 half, 2 two thirds, 3 the window's own.
class ResolutionMananger final : public engine::Component {
 public:
  static inline engine::Ref<ResolutionMananger> _instance;

  /// Back to the native size.
  void ResetWH();
  /// Applies the saved level, if one was ever chosen.
  void SetWH();
  void OutSetQuality(int q);

  /// The picture's size at the saved level, or at level `i`.
  engine::Vec2 GetCanvas() const;
  engine::Vec2 GetSaveCanvas(int i) const;

 private:
  void Started() override;
};

}  // namespace game
