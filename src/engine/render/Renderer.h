#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class View;

/// Something that cameras draw while it is running.
class Renderer : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Among see-through things, a higher order is drawn later whatever the distance.
  int order = 0;

 protected:
  void Enabled() override { SetListed(true); }
  void Disabled() override { SetListed(false); }
  /// Cameras ask only those that are listed.
  void SetListed(bool listed);

 private:
  friend class CameraPass;

  /// Adds whatever of it the list's view can see.
  virtual void Submit(DrawList& list) const = 0;

  bool listedForDrawing_ = false;
};

}  // namespace engine
