#include "engine/render/Renderer.h"

#include "engine/render/Roster.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

void Renderer::Fields(FieldVisitor& field) { field("order", order); }

void Renderer::SetListed(bool listed) {
  if (std::exchange(onRoster_, listed) == listed) return;
  (listed ? Roster<Renderer>::Join : Roster<Renderer>::Leave)(*this);
}

}  // namespace engine
