/*
 * A light is in the running list exactly between Enabled and Disabled, so both calls must stay
 * paired.
 */
#include "engine/render/Light.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/RunningList.h"

namespace engine {

void Light::Fields(FieldVisitor& field) {
  field("color", color);
  field("intensity", intensity);
  field("range", range);
}

void Light::Enabled() { RunningList<Light>::Add(*this); }

void Light::Disabled() { RunningList<Light>::Remove(*this); }

}  // namespace engine
