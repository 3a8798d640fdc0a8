#pragma once

#include "engine/core/Keyframes.h"
#include "engine/core/NamedEnum.h"
#include "engine/render/Material.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Particles start within the shape and fly: outwards; up to `angle` off the z axis; outwards in the xy
/// plane; along z.
NAMED_ENUM(EmitterShape, Sphere, Cone, Ring, Box);
/// The quad faces the camera; also lies along its motion; lies in the world's ground plane; lies in the
/// object's xy plane.
NAMED_ENUM(ParticleFacing, Camera, Motion, Ground, Object);

/// Emits and draws short-lived sprites. Lengths are local units, so the object's world scale scales the
/// effect. Below a canvas it is drawn as part of the interface, in its place among its siblings. Play, Stop,
/// Clear and IsPlaying include the systems below it. Deactivation clears it.
///
/// Public members are template fields. A Vec2 is a range to draw from: `[0.5, 1]`, or one number.
class ParticleSystem final : public Renderer {
 public:
  void Fields(FieldVisitor& field) override;

  /// Starts emitting from the beginning; a looping system that is emitting just goes on.
  void Play();
  /// Stops emitting; the particles live out their time.
  void Stop();
  void Clear();
  /// While it emits or has particles.
  bool IsPlaying() const;

  /// For the canvas: adds this system's own particles.
  void Paint(Overlay& overlay, Rect clip, float alpha) const;

  bool playWhenEnabled = false;
  bool loop = false;
  bool unscaledTime = false;
  float startDelay = 0;
  float duration = 1;
  /// Particles at the start of each round, and per second.
  int burst = 0;
  float rate = 0;
  int maxParticles = 200;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 25;
  Vec3 box;
  /// Particles move along with the object, instead of staying where they were emitted.
  bool attached = false;

  Vec2 lifetime{1};
  Vec2 speed{0};
  Vec2 size{1};
  /// Degrees, and degrees a second.
  Vec2 rotation{0};
  Vec2 spin{0};
  /// Down the world's y axis; negative rises.
  float gravity = 0;
  /// How quickly speed is lost, per second.
  float drag = 0;

  Color startColor;
  /// Factors over a particle's life, from 0 to 1.
  Gradient colorOverLife{Color()};
  Curve sizeOverLife{1.f};

  ParticleFacing facing = ParticleFacing::Camera;
  /// The quad's length as a multiple of its size.
  float stretch = 1;
  Asset<Texture> texture;
  /// Columns and rows of a sheet. A particle shows one cell at random, or all in turn when `animated`.
  Vec2 tiles{1};
  bool animated = false;
  Blending blending = Blending::Alpha;
};

}  // namespace engine
