/*
 * Registers an atmosphere in the RunningList while it is enabled, which is where Current finds it
 * for the camera passes.
 */
#include "engine/render/Atmosphere.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/RunningList.h"

namespace engine {

// When several run, the last in the list wins; with none the result is an empty Ref.
Ref<Atmosphere> Atmosphere::Current() {
  const std::vector<Ref<Atmosphere>>& running = RunningList<Atmosphere>::All();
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

void Atmosphere::Enabled() { RunningList<Atmosphere>::Add(*this); }

void Atmosphere::Disabled() { RunningList<Atmosphere>::Remove(*this); }

}  // namespace engine
