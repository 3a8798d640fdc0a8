#pragma once

#include "forge/guns/Rig.h"

namespace forge::guns {

/// One clip in the making, with its sounds.
struct Move {
  struct Cue {
    /// From 0 at the clip's start to 1 at its end.
    float phase;
    /// Under "Audio/Guns/".
    std::string sound;
  };

  std::string name;
  float seconds;
  std::function<Stance(float phase)> stance;
  std::vector<Cue> cues;
  Clip::Playback playback = Clip::kOnce;
};

/// Works out every clip of a gun from its measurements. The moves refer to it, so it must outlive them.
class Choreography {
 public:
  Choreography(const Gun& gun, const Layout& layout) : gun_(gun), layout_(layout) {}

  /// Those made while aiming are named like the others, with "Zoom" in front.
  std::vector<Move> Moves() const;

 private:
  // Choreography.cpp
  /// Held still; `aim` is 0 at the hip and 1 at the eye.
  Stance Ready(float aim) const;
  Stance Lowered(float share) const;
  std::vector<Move> Firing(float aim) const;
  Move Idle(float aim) const;
  Move Shot(std::string name, float aim, float side) const;
  Move LastShot(float aim) const;
  Move Running(std::string name, float seconds, float aim, bool starting) const;
  Move Throw() const;
  void Kick(Stance::Held& held, float aim, float strength, float side) const;
  void WorkBolt(Stance& stance, float phase) const;
  void WorkPump(Stance& stance, float phase) const;

  // ChoreographyReloads.cpp
  std::vector<Move> Reloading() const;
  /// Turned to show where it is loaded.
  Place Presented() const;
  Place HandOnMagazine(const Place& magazine) const;
  void ChangeMagazine(Stance& stance, float phase) const;
  void Cock(Stance& stance, float phase) const;
  std::vector<Move::Cue> MagazineCues(Span change) const;
  Move MagazineReload() const;
  Move BeltReload() const;
  Move PairReload() const;
  Move RocketReload() const;
  Move ShellReload() const;
  Move ShellReloadEnd() const;

  const Gun& gun_;
  const Layout& layout_;
};

/// How far `phase` is through a stretch of a clip, from 0 to 1.
inline float Through(Span stretch, float phase) {
  return Clamp01((phase - stretch.from) / (stretch.to - stretch.from));
}

}  // namespace forge::guns
