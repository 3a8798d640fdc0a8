#pragma once

#include <optional>
#include <vector>

#include "engine/core/Keyframes.h"
#include "engine/core/NamedEnum.h"
#include "engine/render/Bounds.h"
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

  /// Round its own particles as they are now.
  Bounds WorldBounds() const;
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
  /// The quad's length, along its texture's height, as a multiple of its size.
  float stretch = 1;
  Asset<Texture> texture;
  /// Columns and rows of a sheet. A particle shows one cell at random, or all in turn when `animated`.
  Vec2 tiles{1};
  bool animated = false;
  Blending blending = Blending::Alpha;

 private:
  /// In the object's space when `attached`. Otherwise in the world's, with the velocity still to be scaled.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    /// From 0 to 1 through the sheet.
    float cell = 0;
    Color color;
  };
  /// The object in the world.
  struct Placement {
    Vec3 origin;
    Quat rotation;
    float scale;
  };
  struct Onlooker {
    Vec3 right;
    Vec3 up;
    /// The interface is seen straight on, from no particular place.
    std::optional<Vec3> eye;
  };

  void Enabled() override;
  void Disabled() override;
  void Animate() override;
  void Submit(DrawList& list) const override;

  /// This system and those below it.
  std::vector<Ref<ParticleSystem>> Family() const;
  bool IsBusy() const { return emitting_ || !particles_.empty(); }
  bool HasRoom() const { return std::ssize(particles_) < maxParticles; }
  void Start();
  void DropParticles();

  Placement Place() const;
  void Emit(float seconds, const Placement& placement);
  Particle& Spawn(const Placement& placement);
  /// A local position within the shape, and a direction.
  Particle Launch() const;
  void Advance(Particle& particle, float seconds, const Placement& placement) const;

  /// In the world, with a straight colour.
  Quad Shape(const Particle& particle, const Placement& placement, const Onlooker& onlooker) const;
  Rect Cell(float share) const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burstDue_ = false;
  /// Into the round; negative during the delay.
  float clock_ = 0;
  /// The fraction of a particle that the rate has not yet made whole.
  float owed_ = 0;
  std::optional<Vec3> lastOrigin_;
};

}  // namespace engine
