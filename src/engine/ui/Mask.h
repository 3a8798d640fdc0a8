#pragma once

#include "engine/ui/Rectangle.h"

namespace engine {

/// What is below its object is drawn and pressed only inside the object's Rectangle.
class Mask final : public Component {
 public:
  Rectangle& Area() const { return Rectangle::Of(Owner()); }

 private:
  void Assembled() override { Area(); }
  void Created() override { Area(); }
};

}  // namespace engine
