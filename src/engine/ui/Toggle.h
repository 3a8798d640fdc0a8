#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that each click switches. Template fields: `on`, and the objects `onMark` and `offMark`, of which
/// the one that applies is shown.
class Toggle final : public Button {
 public:
  void Fields(FieldVisitor& field) override;

  bool IsOn() const;
  /// Sends `changed` when it is a change.
  void SetOn(bool on);

  Signal<bool> changed;
};

}  // namespace engine
