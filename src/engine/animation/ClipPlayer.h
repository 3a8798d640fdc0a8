#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/ClipStack.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace engine {

class Model;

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
  /// Cross-fades to it when the latest clip next reaches its end, or now if that has ended. Queuing the
  /// latest clip, or what is already queued, adds nothing.
  void Queue(std::string_view name, float seconds = kDefaultFade);
  void PlayDefault() { Play(defaultClip); }
  void Stop();

  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  /// Null when it has no such clip. States work on an inactive object too, and last as long as the player.
  ClipState* Find(std::string_view name);
  std::span<ClipState> States();

  /// The models whose clips it has; of two with one name, the first counts. Read at first use.
  std::vector<Asset<Model>> clips;
  std::string defaultClip;
  bool playWhenEnabled = false;

 private:
  struct Queued {
    ClipState* state;
    float fadeSeconds;
  };

  void Enabled() override;
  void Disabled() override;
  void Animate() override;

  /// Null also while the player cannot play.
  ClipState* FindPlayable(std::string_view name);

  /// The models that the states point into.
  std::vector<Asset<Model>> models_;
  std::vector<ClipState> states_;
  std::vector<Queued> queue_;
  ClipStack stack_{*this};
};

}  // namespace engine
