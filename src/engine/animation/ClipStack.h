#pragma once

#include <vector>

#include "engine/animation/ClipState.h"
#include "engine/animation/Rig.h"

namespace engine {

/// What the clip player and the animator share: clips laid over one another, each fading in over those below
/// and replacing them once it has. A clip that has ended stays as a still pose, so the next fades in from it.
class ClipStack {
 public:
  explicit ClipStack(const Component& player) : player_(player) {}

  /// Puts the clip on top. If it is playing it goes on from where it is.
  void FadeTo(ClipState& state, float seconds);
  /// Puts the clip on top, from its start.
  void Restart(ClipState& state, float seconds);
  /// Stops every clip in its present pose.
  void Freeze();
  /// Also forgets the pose, so that the next clip starts without a fade.
  void Clear();

  /// Moves time on, poses the objects and sends the top clip's events. True when that clip reached its end
  /// and no listener has replaced it.
  bool Advance(float seconds);
  void Pose();

  /// The clip on top; null when that has ended.
  const ClipState* Current() const { return layers_.empty() ? nullptr : layers_.back().playing; }
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

 private:
  struct Layer {
    /// Null for a still pose.
    ClipState* playing;
    Rig::Sample sample;
    float fadeSeconds;
    /// No time has passed yet, so events at the very start are still due.
    bool fresh;

    void Freeze();
  };

  void Push(ClipState& state, float seconds, bool fresh);
  void Fade(float seconds);
  /// True when the clip reached its end. The events that it passes are added to `passed`, unless that is
  /// null.
  static bool Step(Layer& layer, float seconds, std::vector<ClipEvent>* passed);
  void Send(const ClipEvent& event) const;

  const Component& player_;
  Rig rig_;
  std::vector<Layer> layers_;
  std::vector<Rig::Sample> samples_;
  /// Nothing plays or fades, so frames cost nothing.
  bool still_ = true;
  /// Counts the changes of the top clip, to notice those that listeners make.
  unsigned changes_ = 0;
};

}  // namespace engine
