#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/ClipEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace engine {

class Model;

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
  float time = 0;
  float speed = 1;
  Wrap wrap = Wrap::Default;
  std::vector<ClipEvent> events;

  const std::string& Name() const { return clip->name; }
  float Length() const { return clip->length; }
};

/// Plays clips by name on the objects below its own, on scaled time. Asking for a clip that it lacks does
/// nothing. Deactivation stops everything. Public members are template fields.
class ClipPlayer final : public Component {
 public:
  static constexpr float kDefaultFade = 0.3f;

  void Fields(FieldVisitor& field) override;

  /// Stops the others and drops the queue. A clip that is already playing goes on from where it is.
  void Play(std::string_view name);
  /// The same, but the others fade out; they count as playing until they have, and send no more events.
  void CrossFade(std::string_view name, float seconds = kDefaultFade);
  /// Cross-fades to it as the playing clips end, or now if none plays. Queuing what is already queued, or is
  /// itself playing, adds nothing.
  void Queue(std::string_view name, float seconds = kDefaultFade);
  void PlayDefault() { Play(defaultClip); }
  void Stop();

  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  /// Null when it has no such clip. States work on an inactive object too, and last as long as the player.
  ClipState* Find(std::string_view name);
  std::span<ClipState> States();

  /// The models whose clips it has; of two with one name, the first counts.
  std::vector<Asset<Model>> clips;
  std::string defaultClip;
  bool playWhenEnabled = false;
};

}  // namespace engine
