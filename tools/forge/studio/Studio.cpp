/*
 * Runs the engine as a photographer's studio: subjects are added, posed or left to run, and then
 * shot with a camera of the studio's own. Fitting works from a subject's outline in world space
 * and finds the nearest position that holds all its points. A shot renders one or two exposures at
 * the supersampled size and develops them into a picture with straight alpha. Errors that the
 * engine has recorded by the time of an exposure are thrown as exceptions.
 */
#include "forge/studio/Studio.h"

#include "app/Game.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Errors.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Template.h"

namespace forge {
namespace {

using namespace engine;

constexpr int kAboveAllCameras = 1000;
constexpr float kNoFog = 1e9f;
/// The near plane as a share of the way to the target, since subjects range from a bullet to a battlefield.
constexpr float kNearShare = 0.02f;
constexpr float kDepthRatio = 20000;

// The three bits of the index choose between min and max: corner 5, binary 101, has the greatest x
// and z and the least y. Empty bounds add nothing.
void AddCorners(std::vector<Vec3>& points, const Bounds& bounds) {
  for (int corner = 0; corner < 8 && !bounds.Empty(); ++corner) {
    points.push_back(bounds.min + bounds.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
  }
}

}  // namespace

Studio::Studio(const std::filesystem::path& resources, glm::ivec2 size, int supersampling)
    : size_(size),
      supersampling_(supersampling),
      application_({.resources = resources,
                    .dataDirectory = std::filesystem::temp_directory_path(),
                    .size = size * supersampling}),
      camera_(Object::Create("Studio")->Add<Camera>()) {
  app::RegisterGameComponents();
  camera_->depth = kAboveAllCameras;
  // Scenes may be loaded while the studio is in use, and its camera has to outlast them.
  camera_->Owner().KeepAcrossScenes();
}

Ref<Object> Studio::AddModel(const std::string& path) {
  Ref<Object> subject = Object::Create(path);
  Resources::Require<Model>(path)->Build(*subject);
  return subject;
}

Ref<Object> Studio::AddTemplate(const std::string& path) {
  Ref<Object> subject = Template::Instantiate(path);
  subject->SetActive(true);
  return subject;
}

void Studio::Remove(const Ref<Object>& subject) {
  subject->Destroy();
  // A frame of no length lets the removal take effect before the next subject arrives, without
  // moving time on.
  application_.RunFrame(0);
}

// Poses the subject at one moment of a clip. The library is assigned only if the player has no
// clips yet, so later calls reuse what is there.
void Studio::Freeze(Object& subject, const std::string& library, const std::string& clip, float seconds) {
  const Ref<ClipPlayer> player = subject.GetOrAdd<ClipPlayer>();
  if (player->clips.empty()) player->clips = {Resources::Require<Model>(library)};
  ClipState* state = player->Find(clip);
  if (!state) throw ContentError(library + " has no clip \"" + clip + '"');
  player->Play(clip);
  // Holding at the end matters when `seconds` equals the clip's length, which must show the last
  // pose and not the first. With no speed, the frame below applies the pose without moving past
  // it.
  state->wrap = Wrap::Hold;
  state->speed = 0;
  state->time = seconds;
  application_.RunFrame();
}

// Rounds to whole frames, so less than half a frame waits for nothing.
void Studio::Wait(float seconds) {
  for (long left = std::lround(seconds / Application::kFrameSeconds); left > 0; --left)
    application_.RunFrame();
}

Atmosphere& Studio::Lighting() {
  // Made on first use. Until then the studio adds no atmosphere, and Expose leaves the fog alone.
  if (!lighting_) {
    lighting_ = camera_->Owner().Add<Atmosphere>();
    lighting_->fogStart = lighting_->fogEnd = kNoFog;
  }
  return *lighting_;
}

Studio::Pose Studio::Fit(Object& subject, float bearing, float elevation, float fill) const {
  return Fit(Outline(subject), bearing, elevation, fill);
}

Studio::Pose Studio::Fit(std::span<const Vec3> points, float bearing, float elevation, float fill) const {
  if (points.empty()) throw std::runtime_error("the subject has no mesh to aim at");
  // The half turn makes the camera look back at the subject, so that bearing 0 sees its front. The
  // conjugate brings points into the camera's axes.
  const Quat turn = FromEuler({elevation, bearing + 180, 0});
  Bounds seen;
  for (const Vec3& point : points) seen.Include(glm::conjugate(turn) * point);

  Pose pose{.target = turn * seen.Center()};
  // How far the view reaches sideways and upwards per unit of distance. A field of 90 degrees at
  // 200x100 gives (2, 1) times `fill`; a smaller fill moves the camera back and leaves a margin.
  const Vec2 slope =
      Vec2(size_) / static_cast<float>(size_.y) * std::tan(glm::radians(pose.fieldOfView / 2)) * fill;
  float distance = 0;
  for (const Vec3& point : points) {
    const Vec3 offset = glm::conjugate(turn) * point - seen.Center();
    // The distance at which this point just touches the edge; the greatest one holds them all.
    // With a slope of 1, a point 2 to the side needs a distance of 3 if it lies 1 nearer than the
    // centre, but 1 if it lies 1 beyond.
    distance =
        std::max(distance, std::max(std::abs(offset.x) / slope.x, std::abs(offset.y) / slope.y) - offset.z);
  }
  pose.position = pose.target - turn * kForward * distance;
  return pose;
}

std::vector<Vec3> Studio::Outline(Object& subject) {
  std::vector<Vec3> points;
  for (const Ref<MeshRenderer>& renderer : subject.GetAllBelow<MeshRenderer>()) {
    if (!renderer->IsRunning() || !renderer->mesh) continue;
    // Joints move the vertices away from their stored positions, so the corners of the bounds
    // stand in for them. Other meshes give their exact vertices, which allows a closer fit.
    if (!renderer->mesh->Joints().empty()) {
      AddCorners(points, renderer->WorldBounds());
      continue;
    }
    for (const Vec3& position : renderer->mesh->Positions())
      points.push_back(renderer->Owner().ToWorld(position));
  }
  for (const Ref<ParticleSystem>& system : subject.GetAllBelow<ParticleSystem>())
    AddCorners(points, system->WorldBounds());
  return points;
}

// What differs between black and white is what shines through, and that gives the alpha. Each
// exposure sets the camera up completely, so their order does not matter.
Picture Studio::Shoot(const Pose& pose) {
  return Develop(Expose(pose, Color::Black()), Expose(pose, Color::White()));
}

Picture Studio::Shoot(const Pose& pose, Color background) {
  const Picture exposure = Expose(pose, background);
  // Two identical exposures let nothing shine through, so the picture comes out opaque.
  return Develop(exposure, exposure);
}

Picture Studio::ShootScene() {
  // The studio's camera lies above the others and would hide their view, so it is off for this one
  // picture.
  camera_->SetEnabled(false);
  const Picture exposure = application_.TakePicture();
  camera_->SetEnabled(true);
  return Develop(exposure, exposure);
}

Picture Studio::Expose(const Pose& pose, Color background) {
  camera_->Owner().SetPosition(pose.position);
  camera_->Owner().LookAt(pose.target);
  camera_->fieldOfView = pose.fieldOfView;
  // The camera's default near plane is the upper limit. At a distance of 10 the share gives 0.2,
  // or the default if that is less, and a near plane of 0.2 puts the far plane at 4000.
  camera_->nearPlane = std::min(glm::distance(pose.position, pose.target) * kNearShare, Camera().nearPlane);
  camera_->farPlane = camera_->nearPlane * kDepthRatio;
  camera_->background = background;
  // The fog has to change with the background, or Develop would take it for something solid.
  if (lighting_) lighting_->fogColor = background;
  Picture exposure = application_.TakePicture();
  if (Errors::Count() > 0) throw ContentError(Errors::Last());
  return exposure;
}

Picture Studio::Develop(const Picture& onBlack, const Picture& onWhite) const {
  const int samples = supersampling_ * supersampling_;
  Picture picture(size_.x, size_.y);
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      Vec3 light, shineThrough;
      for (int i = 0; i < samples; ++i) {
        const glm::ivec2 at =
            glm::ivec2(x, y) * supersampling_ + glm::ivec2(i % supersampling_, i / supersampling_);
        light += Rgb(onBlack.At(at.x, at.y));
        shineThrough += Rgb(onWhite.At(at.x, at.y)) - Rgb(onBlack.At(at.x, at.y));
      }
      // Each sample's difference is 1 minus its alpha, so this is the sum of the alphas. A
      // half-covered red of 0.8 gives 0.4 on black and 0.9 on white: the cover is 0.5, and 0.4 /
      // 0.5 restores 0.8. Dividing by the cover instead of the sample count keeps empty samples
      // from darkening an edge.
      const float cover =
          static_cast<float>(samples) - std::min({shineThrough.r, shineThrough.g, shineThrough.b});
      if (cover > 0) picture.Set(x, y, {light.r / cover, light.g / cover, light.b / cover, cover / samples});
    }
  }
  return picture;
}

}  // namespace forge
