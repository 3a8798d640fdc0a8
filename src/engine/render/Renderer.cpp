/*
 * Exposes the draw order as a field and keeps each renderer's listing in step with its flag.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/RunningList.h"

namespace engine {

void Renderer::Fields(FieldVisitor& field) { field("order", order); }

void Renderer::SetListed(bool listed) {
  // Repeating a state does nothing, which prevents double listing.
  if (std::exchange(listedForDrawing_, listed) == listed) return;
  (listed ? RunningList<Renderer>::Add : RunningList<Renderer>::Remove)(*this);
}

}  // namespace engine
