#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// A control that looks pressed while a finger is on it. Public data members are template fields.
class Button : public Component, public PointerListener {
 public:
  void Fields(FieldVisitor& field) override;

  Signal<> clicked;

  /// When false it is dimmed and sends nothing itself; other listeners on its object still hear of presses.
  bool interactable = true;
  /// While this key is held it acts as a further finger on the button, if a finger could reach it.
  std::string key;
};

}  // namespace engine
