#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that each click switches. Template fields: `on`, and the objects `onMark` and `offMark`, of which
/// the one that applies is shown.
class Toggle final : public Button {
 public:
  void Fields(FieldVisitor& field) override;

  bool IsOn() const { return on_; }
  /// Sends `changed` when it is a change.
  void SetOn(bool on);

  Signal<bool> changed;

 private:
  void Assembled() override;
  void PointerClicked(const PointerEvent& event) override;

  void ShowMark();

  bool on_ = false;
  Ref<Object> onMark_;
  Ref<Object> offMark_;
};

}  // namespace engine
