#pragma once

#include <string>
#include <vector>

#include "engine/core/Keyframes.h"
#include "engine/scene/Component.h"

namespace game {

/// A model of hands and a gun. When it is shown, it finds its parts and hands them to `Gun`.
class GunProp final : public engine::Component {
 public:
  using Names = std::vector<std::string>;

  /// Where a model keeps its parts.
  struct Layout {
    /// The parents of the fire points and the muzzle smoke.
    Names barrels;
    /// The parent of the muzzle flashes, below a barrel; empty for the barrel itself.
    std::string flashes;
    std::string light;
    std::string shells;
  };

  /// What is fixed about a gun. The forge makes its model to match.
  struct Design {
    float ShotSpeed;
    float ReloadTime;
    const Layout& layout;
    bool shells;
    /// What the hands put down to throw something.
    Names NeedHide;
  };

  static const Design& DesignOf(int id);

  void Fields(engine::FieldVisitor& field) override;

 private:
  void Enabled() override;

  int id = 1;
  /// The spread of automatic fire, sideways and upwards, over 0.02 for each shot.
  engine::Curve x, y;
};

}  // namespace game
