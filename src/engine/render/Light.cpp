#include "engine/render/Light.h"

#include "engine/render/Roster.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

void Light::Fields(FieldVisitor& field) {
  field("color", color);
  field("intensity", intensity);
  field("range", range);
}

void Light::Enabled() { Roster<Light>::Join(*this); }

void Light::Disabled() { Roster<Light>::Leave(*this); }

}  // namespace engine
