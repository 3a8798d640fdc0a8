/*
 * Simulates particles on the CPU and turns each into a quad, for the world's draw list or for an
 * overlay. Animate ages and removes the old ones, then Emit spawns new ones by burst and rate
 * through Spawn and Launch; Submit, Paint and WorldBounds all get their quads from Shape. Attached
 * particles are kept in the object's own space and placed when drawn, while the others are in
 * world space from birth. Position, velocity, gravity and scale must all respect that difference.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Keeps lifetimes and rounds above zero, since both are divided by.
constexpr float kShortestTime = 1e-3f;

/// Effects draw from a stream of their own, so that changing one never changes the game.
struct EffectDice : RandomStream {};

float Draw(Vec2 range) { return PerRun<EffectDice>().Range(range.x, range.y); }
float Chance() { return Draw({0, 1}); }

/// Evenly spread over the directions that are at most this far off the z axis.
Vec3 DirectionWithin(float degrees) {
  // Equal slices of a sphere along z have equal area, so an even draw of z spreads directions
  // evenly. At 180 degrees z runs from -1 to 1, the whole sphere; at 0 it is always 1.
  const float z = Draw({std::cos(glm::radians(degrees)), 1});
  const float bearing = Draw({0, 2 * kPi});
  const float aside = std::sqrt(std::max(1 - z * z, 0.f));
  return {aside * std::cos(bearing), aside * std::sin(bearing), z};
}

Vec3 DirectionInPlane() {
  const float bearing = Draw({0, 2 * kPi});
  return {std::cos(bearing), std::sin(bearing), 0};
}

float LargestScale(const Mat4& matrix) {
  return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

}  // namespace

void ParticleSystem::Fields(FieldVisitor& field) {
  Renderer::Fields(field);
  field("playWhenEnabled", playWhenEnabled);
  field("loop", loop);
  field("unscaledTime", unscaledTime);
  field("startDelay", startDelay);
  field("duration", duration);
  field("burst", burst);
  field("rate", rate);
  field("maxParticles", maxParticles);
  field("shape", shape);
  field("radius", radius);
  field("angle", angle);
  field("box", box);
  field("attached", attached);
  field("lifetime", lifetime);
  field("speed", speed);
  field("size", size);
  field("rotation", rotation);
  field("spin", spin);
  field("gravity", gravity);
  field("drag", drag);
  field("startColor", startColor);
  field("colorOverLife", colorOverLife);
  field("sizeOverLife", sizeOverLife);
  field("facing", facing);
  field("stretch", stretch);
  field("texture", texture);
  field("tiles", tiles);
  field("animated", animated);
  field("blending", blending);
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : Family()) system->Start();
}

void ParticleSystem::Stop() {
  // Particles already in the air are left to live out their time; Clear is what removes them.
  for (const Ref<ParticleSystem>& system : Family()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : Family()) system->DropParticles();
}

bool ParticleSystem::IsPlaying() const {
  const auto family = Family();
  return std::any_of(family.begin(), family.end(), [](const auto& system) { return system->IsBusy(); });
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
  return Owner().GetAllBelow<ParticleSystem>();
}

void ParticleSystem::Enabled() {
  if (playWhenEnabled) Start();
}

void ParticleSystem::Disabled() {
  emitting_ = false;
  DropParticles();
}

void ParticleSystem::Start() {
  // A loop that is already emitting carries on undisturbed, whereas a single run starts over.
  if (!IsRunning() || (loop && emitting_)) return;
  emitting_ = burstDue_ = true;
  // A clock below zero is the delay still to wait. Emit returns early until it has passed, so the
  // burst stays due.
  clock_ = -startDelay;
  owed_ = 0;
  // Without this the first stream would be strewn along the way from where the object last
  // emitted.
  lastOrigin_.reset();
}

void ParticleSystem::DropParticles() {
  particles_.clear();
  SetListed(false);
}

void ParticleSystem::Animate() {
  if (!IsBusy()) return;
  const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  const Placement placement = Place();
  // The old ones move before Emit adds any, because new ones get their own share of this frame
  // there. Removing the dead first also makes room for them.
  for (Particle& particle : particles_) Advance(particle, seconds, placement);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) Emit(seconds, placement);
  SetListed(!particles_.empty());
}

ParticleSystem::Placement ParticleSystem::Place() const {
  return {Owner().Position(), Owner().Rotation(), LargestScale(Owner().WorldMatrix())};
}

void ParticleSystem::Advance(Particle& particle, float seconds, const Placement& placement) const {
  // World up is turned into the object's space for attached particles, so that they fall downwards
  // however the object is tilted.
  const Vec3 up = attached ? glm::conjugate(placement.rotation) * kUp : kUp;
  // Dividing lets drag slow a particle but never reverse it, even in a long frame: a drag of 2
  // over 0.1 seconds divides by 1.2.
  particle.velocity = (particle.velocity - up * (gravity * seconds)) / (1 + drag * seconds);
  // Attached positions stay unscaled here, because Shape applies the scale when it places them.
  particle.position += particle.velocity * (attached ? seconds : seconds * placement.scale);
  particle.age += seconds;
}

void ParticleSystem::Emit(float seconds, const Placement& placement) {
  const Vec3 cameFrom = lastOrigin_.value_or(placement.origin);
  lastOrigin_ = placement.origin;
  // Time spent in the delay earns no particles: a clock going from -0.01 to 0.02 counts for 0.02
  // seconds only.
  const float before = std::max(clock_, 0.f);
  clock_ += seconds;
  if (clock_ < 0) return;

  const float round = std::max(duration, kShortestTime);
  // A single run is paid only up to the end of its round, a loop for the whole frame.
  owed_ += rate * ((loop ? clock_ : std::min(clock_, round)) - before);
  if (clock_ >= round) {
    emitting_ = loop;
    burstDue_ |= loop;
    // The surplus goes into the next round, so loops keep time: 5.02 in a round of 5 becomes 0.02.
    // However many rounds one frame spans, it makes one burst due.
    clock_ = std::fmod(clock_, round);
  }
  for (int left = std::exchange(burstDue_, false) ? burst : 0; left > 0 && HasRoom(); --left)
    Spawn(placement);

  // A stream is spread over the frame's time and the way that the object has come, or it would be clumps.
  const float count = std::floor(owed_);
  // The fraction carries over: at a rate of 10 and frames of 0.016 seconds, 0.16 is owed each time
  // and the seventh frame spawns one. The whole count is taken off even if there is no room, so no
  // backlog builds up.
  owed_ -= count;
  for (float left = count; left > 0 && HasRoom(); --left) {
    // For a count of 4 this runs 0.75, 0.5, 0.25, 0. Each particle starts that far back along the
    // object's way and is then advanced by the same share of the frame.
    const float ago = (left - 1) / count;
    Placement earlier = placement;
    earlier.origin = Lerp(placement.origin, cameFrom, ago);
    Advance(Spawn(earlier), ago * seconds, placement);
  }
}

ParticleSystem::Particle& ParticleSystem::Spawn(const Placement& placement) {
  Particle particle = Launch();
  particle.velocity *= Draw(speed);
  if (!attached) {
    // Only the position is scaled here; Advance multiplies the velocity by the scale at every
    // step.
    particle.position = placement.origin + placement.rotation * particle.position * placement.scale;
    particle.velocity = placement.rotation * particle.velocity;
  }
  particle.lifetime = std::max(Draw(lifetime), kShortestTime);
  particle.size = Draw(size);
  particle.rotation = Draw(rotation);
  particle.spin = Draw(spin);
  particle.cell = Chance();
  particle.color = startColor;
  // The reference holds only until the next spawn, which may move the storage.
  return particles_.emplace_back(particle);
}

ParticleSystem::Particle ParticleSystem::Launch() const {
  if (shape == EmitterShape::Box)
    return {Vec3{Chance() - 0.5f, Chance() - 0.5f, Chance() - 0.5f} * box, kForward};
  const Vec3 outwards = shape == EmitterShape::Sphere ? DirectionWithin(180) : DirectionInPlane();
  if (shape == EmitterShape::Ring) return {outwards * radius, outwards};
  // The cube root spreads points evenly through the volume: half the radius holds an eighth of it,
  // and a draw of 0.125 gives 0.5. The disc below needs the square root for the same reason.
  if (shape == EmitterShape::Sphere) return {outwards * (radius * std::cbrt(Chance())), outwards};
  return {outwards * (radius * std::sqrt(Chance())), DirectionWithin(angle)};
}

Bounds ParticleSystem::WorldBounds() const {
  const Placement placement = Place();
  Bounds bounds;
  for (const Particle& particle : particles_) {
    for (const QuadCorner& corner : Shape(particle, placement, {kRight, kUp}))
      bounds.Include(corner.position);
  }
  return bounds;
}

void ParticleSystem::Submit(DrawList& list) const {
  // Under a Canvas the world's list gets nothing; Paint draws into an overlay instead.
  if (Owner().GetAbove<Canvas>()) return;
  const View& view = list.Seen();
  const Placement placement = Place();
  list.BeginQuads({.texture = texture.get()}, order);
  for (const Particle& particle : particles_) {
    Quad quad = Shape(particle, placement, {view.right, view.up, view.eye});
    // The list is told only the texture, so the choice of blending travels in the colours.
    for (QuadCorner& corner : quad)
      corner.color = Premultiplied(corner.color, blending == Blending::Additive);
    list.AddQuad(quad);
  }
}

void ParticleSystem::Paint(Overlay& overlay, Rect clip, float alpha) const {
  if (particles_.empty()) return;
  const Overlay::Look look{
      .texture = texture.get(), .additive = blending == Blending::Additive, .clip = clip};
  const Placement placement = Place();
  for (const Particle& particle : particles_) {
    // There is no eye here, so quads that follow their motion are turned against a fixed forward
    // axis.
    const Quad quad = Shape(particle, placement, {kRight, kUp});
    std::array<Overlay::Vertex, 4> corners;
    for (size_t i = 0; i < quad.size(); ++i) {
      corners[i] = {quad[i].position, quad[i].uv, quad[i].color.WithAlpha(quad[i].color.a * alpha)};
    }
    overlay.Add(look, corners);
  }
}

Quad ParticleSystem::Shape(const Particle& particle, const Placement& placement,
                           const Onlooker& onlooker) const {
  const Vec3 center = attached ? placement.origin + placement.rotation * particle.position * placement.scale
                               : particle.position;
  Vec3 right = onlooker.right, up = onlooker.up;
  float turn = glm::radians(particle.rotation + particle.spin * particle.age);
  if (facing == ParticleFacing::Ground) right = kRight, up = kForward;
  if (facing == ParticleFacing::Object) right = placement.rotation * kRight, up = placement.rotation * kUp;
  if (facing == ParticleFacing::Motion) {
    const Vec3 along = Normalized(attached ? placement.rotation * particle.velocity : particle.velocity);
    // Being square to both the motion and the line of sight, this shows the quad's broad side to
    // the viewer. If it comes out as zero, the onlooker's axes and the particle's own turn are
    // kept.
    const Vec3 across = Normalized(glm::cross(along, onlooker.eye ? center - *onlooker.eye : kForward));
    if (across != Vec3(0)) right = across, up = along, turn = 0;
  }

  const float life = particle.age / particle.lifetime;
  const float reach = particle.size * sizeOverLife.At(life) * placement.scale / 2;
  const float cosine = std::cos(turn) * reach, sine = std::sin(turn) * reach;
  // The two axes are turned together, but only the second is stretched, which for moving quads is
  // the direction of travel.
  return QuadAround(center, right * cosine + up * sine, (up * cosine - right * sine) * stretch,
                    particle.color * colorOverLife.At(life), Cell(animated ? life : particle.cell));
}

Rect ParticleSystem::Cell(float share) const {
  const glm::ivec2 grid = glm::max(glm::ivec2(tiles), 1);
  const int count = grid.x * grid.y;
  // A share of 1 would land one past the end, hence the limit. In a grid of 4 by 2, a share of 0.6
  // gives index 4: first column, second row.
  const int index = std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);
  const Vec2 corner(index % grid.x, index / grid.x);
  return {corner / Vec2(grid), (corner + 1.f) / Vec2(grid)};
}

}  // namespace engine
