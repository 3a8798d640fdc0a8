#pragma once

#include <string>

namespace engine {

class FieldVisitor;

/// A moment in a clip. It is sent each time playback passes it, however long the frame.
struct ClipEvent {
  void Fields(FieldVisitor& field);

  std::string handler;
  /// Seconds from the clip's start.
  float time = 0;
  float number = 0;
  std::string text;
};

/// Mixed into a component that wants the events of the player or animator on its object.
class ClipListener {
 public:
  virtual void ClipEventReached(const ClipEvent& event) = 0;

 protected:
  ~ClipListener() = default;
};

}  // namespace engine
