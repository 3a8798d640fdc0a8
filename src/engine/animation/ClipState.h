#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/ClipEvent.h"

namespace engine {

enum class Wrap {
  /// As the clip was made: Loop or Once.
  Default,
  /// Ends, leaving its last pose.
  Once,
  Loop,
  /// Stays playing on its last pose.
  Hold,
};

/// One clip as one player plays it. Its speed and events are this player's alone.
struct ClipState {
  const Clip* clip = nullptr;
  /// Returns to 0 when the clip ceases to play; set beforehand, it is where the clip will start.
  float time = 0;
  /// Not negative.
  float speed = 1;
  Wrap wrap = Wrap::Default;
  /// In any order. One beyond the clip's end is sent at the end.
  std::vector<ClipEvent> events;

  const std::string& Name() const { return clip->name; }
  float Length() const { return clip->length; }
  bool Loops() const { return wrap == Wrap::Default ? clip->loops : wrap == Wrap::Loop; }
};

}  // namespace engine
