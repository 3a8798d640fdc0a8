/*
 * Lists a material's fields once for whatever visitor comes, and reads a material from a resource
 * through that same list.
 */
#include "engine/render/Material.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/ReadFields.h"

namespace engine {

Asset<Material> Material::Read(const std::string& path) {
  auto material = std::make_shared<Material>();
  // A failed read gives null, not a half-filled material. The new one starts with the member
  // defaults.
  return ReadFields(path, [&](FieldVisitor& field) { material->Fields(field); }) ? material : nullptr;
}

void Material::Fields(FieldVisitor& field) {
  field("shader", shader);
  field("texture", texture);
  field("color", color);
  field("glowTexture", glowTexture);
  field("glow", glow);
  field("gloss", gloss);
  field("blending", blending);
  field("lit", lit);
  field("fogged", fogged);
  field("doubleSided", doubleSided);
  field("numbers", numbers);
  field("vectors", vectors);
}

}  // namespace engine
