/*
 * Binds a clip event's members to the field names that templates use.
 */
#include "engine/animation/ClipEvent.h"

#include "engine/scene/FieldVisitor.h"

namespace engine {

void ClipEvent::Fields(FieldVisitor& field) {
  field("handler", handler);
  field("time", time);
  field("number", number);
  field("text", text);
}

}  // namespace engine
