#pragma once

#include <string>
#include <vector>

#include "engine/core/Picture.h"
#include "forge/kit/Clip.h"
#include "forge/kit/Mesh.h"
#include "forge/kit/Skeleton.h"

namespace forge::kit {

/// A picture kept inside the model, or the path from the model to a PNG that several share, or neither.
struct Texture {
  engine::Picture picture;
  std::string file;
};

struct Material {
  enum class Alpha { kOpaque, kMask, kBlend };

  Texture texture;
  Vec4 color{1};
  Texture emissiveTexture;
  Vec3 emissive{0};
  Alpha alpha = Alpha::kOpaque;
  bool doubleSided = false;
  bool unlit = false;
  float gloss = 0;
  /// A name under Shaders/, or empty for the ordinary one.
  std::string shader;
};

/// One renderer. Its vertices are in the model's space; it is skinned when they have weights.
struct Part {
  struct Level {
    Mesh mesh;
    /// Drawn while the model fills less than this share of the picture's height; unused for the first.
    float below = 1;
  };

  /// A part named like a bone is that bone's own mesh, and moves with it.
  std::string name;
  /// Finest first.
  std::vector<Level> levels;
  int material = 0;
  /// Otherwise the bone or earlier part that it hangs from, or empty for the model itself.
  std::string parent;
};

/// Everything in a model file. A skeleton and clips alone make a clip library.
struct Model {
  Skeleton skeleton;
  std::vector<Part> parts;
  std::vector<Material> materials;
  std::vector<Clip> clips;

  /// Returns the material's number.
  int Add(Material material) {
    materials.push_back(std::move(material));
    return static_cast<int>(materials.size()) - 1;
  }
};

}  // namespace forge::kit
