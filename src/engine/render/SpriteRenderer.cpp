/*
 * Submits one quad for the sprite, spanned by the object's x and y axes or, for a billboard, by
 * the view's.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& field) {
  Renderer::Fields(field);
  field("sprite", sprite);
  field("color", color);
  field("size", size);
  field("billboard", billboard);
  field("material", material);
}

void SpriteRenderer::Submit(DrawList& list) const {
  const Color tint = color * material.color;
  // Even an additive sprite adds nothing at zero alpha, since colours are premultiplied.
  if (tint.a <= 0) return;
  Vec3 right = Owner().WorldMatrix()[0], up = Owner().WorldMatrix()[1];
  if (billboard) {
    // The axis's length carries the object's scale, which the view's direction lacks.
    right = list.Seen().right * glm::length(right);
    up = list.Seen().up * glm::length(up);
  }
  list.BeginQuads(DrawList::QuadLook::Of(material, (sprite ? sprite : material.texture).get()), order);
  // Halved, because QuadAround reaches this far both ways from the centre.
  list.AddQuad(QuadAround(Owner().Position(), right * (size.x / 2), up * (size.y / 2),
                          Premultiplied(tint, material.blending == Blending::Additive)));
}

}  // namespace engine
