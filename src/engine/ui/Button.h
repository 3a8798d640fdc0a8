#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// A control that looks pressed while a finger is on it. Public data members are template fields.
class Button : public Component, public PointerListener {
 public:
  void Fields(FieldVisitor& field) override;

  bool IsPressed() const { return fingers_ > 0; }
  bool IsHovered() const { return hovered_; }

  Signal<> clicked;

  /// When false it is dimmed and sends nothing itself; other listeners on its object still hear of presses.
  bool interactable = true;
  /// While this key is held it acts as a further finger on the button, if a finger could reach it.
  std::string key;

 protected:
  void Assembled() override;
  void Created() override;
  void PointerClicked(const PointerEvent& event) override;

 private:
  void PointerEntered(const PointerEvent& event) override;
  void PointerExited(const PointerEvent& event) override;
  void PointerDown(const PointerEvent&) override { ++fingers_; }
  void PointerUp(const PointerEvent&) override { --fingers_; }

  int fingers_ = 0;
  bool hovered_ = false;
};

}  // namespace engine
