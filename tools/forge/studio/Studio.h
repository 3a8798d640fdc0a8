#pragma once

#include <span>

#include "engine/Application.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace forge {

/// Photographs models and templates with the engine, for icons, portraits and contact sheets. It is a run of
/// the engine: only one exists at a time, on the main thread, so a job that uses it is a Job::Kind::kDraw.
///
///     Studio studio(plan.resources, {256, 128});
///     const auto gun = studio.AddModel("Models/Guns/Rifle");
///     const engine::Picture icon = studio.Shoot(studio.Fit(*gun, 90, 5));
class Studio {
 public:
  struct Pose {
    engine::Vec3 position;
    engine::Vec3 target;
    float fieldOfView = 25;
  };

  /// Pictures are drawn `supersampling` times as large each way, and then reduced to `size`.
  Studio(const std::filesystem::path& resources, glm::ivec2 size, int supersampling = 4);

  engine::Ref<engine::Object> AddModel(const std::string& path);
  engine::Ref<engine::Object> AddTemplate(const std::string& path);
  void Remove(const engine::Ref<engine::Object>& subject);
  /// Holds the subject still at this moment of a clip of the model `library`. Throws when there is no such
  /// clip.
  void Freeze(engine::Object& subject, const std::string& library, const std::string& clip, float seconds);
  void Wait(float seconds);

  /// Light that is fixed in the world, to be set up, instead of the plain light that turns with the camera.
  engine::Atmosphere& Lighting();
  engine::Camera& Lens() { return *camera_; }

  /// The pose from which the subject's meshes just fill this share of the picture. A bearing of 0 faces its
  /// front (+z) and 90 its right side; a positive elevation looks down on it.
  Pose Fit(engine::Object& subject, float bearing, float elevation, float fill = 0.92f) const;
  Pose Fit(std::span<const engine::Vec3> points, float bearing, float elevation, float fill = 0.92f) const;
  /// Points in the world that enclose the subject's meshes and particles as they stand.
  static std::vector<engine::Vec3> Outline(engine::Object& subject);

  /// On a transparent background.
  engine::Picture Shoot(const Pose& pose);
  engine::Picture Shoot(const Pose& pose, engine::Color background);
  /// Through the scene's own cameras.
  engine::Picture ShootScene();

 private:
  engine::Picture Expose(const Pose& pose, engine::Color background);
  /// Reduces two exposures; what differs between them is see-through.
  engine::Picture Develop(const engine::Picture& onBlack, const engine::Picture& onWhite) const;

  glm::ivec2 size_;
  int supersampling_;
  engine::Application application_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::Atmosphere> lighting_;
};

}  // namespace forge
