#include "engine/render/Atmosphere.h"

#include "engine/render/Roster.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

Ref<Atmosphere> Atmosphere::Current() {
  const std::vector<Atmosphere*>& running = Roster<Atmosphere>::All();
  return running.empty() ? nullptr : running.back();
}

void Atmosphere::Fields(FieldVisitor& field) {
  field("sunDirection", sunDirection);
  field("sunColor", sunColor);
  field("skyLight", skyLight);
  field("groundLight", groundLight);
  field("fogColor", fogColor);
  field("fogStart", fogStart);
  field("fogEnd", fogEnd);
  field("sky", sky);
}

void Atmosphere::Enabled() { Roster<Atmosphere>::Join(*this); }

void Atmosphere::Disabled() { Roster<Atmosphere>::Leave(*this); }

}  // namespace engine
