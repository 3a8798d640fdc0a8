/*
 * Keeps the running listeners in the order they were enabled and turns world points into the last
 * one's view.
 */
#include "engine/audio/SoundListener.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

std::vector<SoundListener*>& Running() { return PerRun<std::vector<SoundListener*>>(); }

}  // namespace

Vec3 SoundListener::Locate(Vec3 worldPoint) {
  if (Running().empty()) return worldPoint;
  const Object& ear = Running().back()->Owner();
  // For a unit quaternion the conjugate is the inverse, so this undoes the listener's turn.
  return glm::conjugate(ear.Rotation()) * (worldPoint - ear.Position());
}

void SoundListener::Enabled() { Running().push_back(this); }

void SoundListener::Disabled() { std::erase(Running(), this); }

}  // namespace engine
