#pragma once

namespace game {

/// Mixed into a component that must forget its last use when the GameObjectPool hands its object out again.
class IReset {
 public:
  virtual void ResetStatus() = 0;

 protected:
  ~IReset() = default;
};

}  // namespace game
