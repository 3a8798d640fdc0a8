#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Object.h"

namespace engine {

/// The objects that one player's clips move. What a clip does not key returns to where it was before any clip
/// moved it, so that clips need not all have the same tracks.
class Rig {
 public:
  /// A track, and the key at which it was last read.
  struct Cursor {
    const Clip::Track* track = nullptr;
    size_t key = 0;

    Vec4 Read(float time);
  };
  /// A clip's tracks by channel.
  using Binding = std::vector<Cursor>;

  struct Sample {
    Binding* binding;
    float time;
    /// How much of it is laid over the samples before it.
    float weight;
  };

  /// Looks the clip's objects up below `root`, the first time only. The result lasts as long as the rig.
  Binding& Bind(const Clip& clip, const Object& root);
  void Pose(std::span<const Sample> samples);

 private:
  /// One property of one object.
  struct Channel {
    Ref<Object> object;
    Clip::Track::Property property;
    Vec4 rest;
    bool displaced = false;

    Vec4 Get() const;
    void Set(Vec4 value) const;
  };

  size_t ChannelOf(const Ref<Object>& object, Clip::Track::Property property);

  std::vector<Channel> channels_;
  std::map<const Clip*, Binding> bindings_;
};

}  // namespace engine
