/*
 * Hands the group's three settings to a field visitor by name.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/FieldVisitor.h"

namespace engine {

void CanvasGroup::Fields(FieldVisitor& field) {
  field("alpha", alpha);
  field("takesPresses", takesPresses);
  field("independent", independent);
}

}  // namespace engine
