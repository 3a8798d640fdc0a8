/*
 * Copies its order to the renderers found at the moment it is enabled; one added later keeps its
 * own until the next time.
 */
#include "game/battle_ui/ParticalDepth.h"

#include "engine/render/Renderer.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

void ParticalDepth::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, order); }

void ParticalDepth::Enabled() {
  for (const auto& renderer : Owner().GetAllBelow<engine::Renderer>()) renderer->order = order;
}

}  // namespace game
