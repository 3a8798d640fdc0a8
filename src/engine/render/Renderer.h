#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Something that cameras draw while it is running.
class Renderer : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Among see-through things, a higher order is drawn later whatever the distance.
  int order = 0;
};

}  // namespace engine
