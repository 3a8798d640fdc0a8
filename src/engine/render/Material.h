#pragma once

#include <map>
#include <string>

#include "engine/core/NamedEnum.h"
#include "engine/render/Texture.h"

namespace engine {

class FieldVisitor;

NAMED_ENUM(Blending, Opaque, Cutout, Alpha, Additive);

inline bool IsSeeThrough(Blending blending) {
  return blending == Blending::Alpha || blending == Blending::Additive;
}

/// How a surface is drawn. A plain value: each renderer has its own. The members are its template fields.
struct Material {
  /// From a .yaml resource with those fields.
  static Asset<Material> Read(const std::string& path);
  void Fields(FieldVisitor& field);
  bool operator==(const Material&) const = default;

  /// A program under "Shaders/"; empty for the usual one of whatever is drawn.
  std::string shader;
  Asset<Texture> texture;
  Color color;
  Asset<Texture> glowTexture;
  Color glow = Color::Black();
  float gloss = 0;
  Blending blending = Blending::Opaque;
  bool lit = true;
  bool fogged = true;
  bool doubleSided = false;
  /// The shader's own uniforms, by name.
  std::map<std::string, float> numbers;
  std::map<std::string, Vec4> vectors;
};

}  // namespace engine
