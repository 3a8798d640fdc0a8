#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Picture.h"

// Pictures for reviewing content. They show what a player with a software renderer sees.
namespace forge {

/// What is left empty gets a default that suits the kind of sheet.
struct SheetRequest {
  std::filesystem::path resources;
  /// Resource paths. One that names no resource stands for all that begin with it.
  std::vector<std::string> subjects;
  std::optional<glm::ivec2> cell;
  std::optional<int> columns;
  /// Degrees round the subject; 0 faces its front.
  std::vector<float> bearings;
  float elevation = 10;
  /// A camera of one's own, instead of one that is fitted to the subject.
  std::optional<engine::Vec3> from;
  engine::Vec3 at;
  float fieldOfView = 50;
  /// The model that has the clips, and those to show.
  std::string library;
  std::vector<std::string> clips;
  /// How long an effect is followed, or a template or scene runs before its picture.
  float seconds = 1;
};

/// Each model from several sides.
engine::Picture ModelSheet(const SheetRequest& request);
/// A row of frames for each clip.
engine::Picture ClipSheet(const SheetRequest& request);
engine::Picture SpriteSheet(const SheetRequest& request);
/// A row of moments for each template, with its particle systems playing.
engine::Picture EffectSheet(const SheetRequest& request);
engine::Picture TemplateSheet(const SheetRequest& request);
engine::Picture SceneSheet(const SheetRequest& request);

}  // namespace forge
