/*
 * Works out what an object inherits from its canvas: the product of the group alphas, whether
 * presses get through, and the overlap of the mask areas. Of climbs the parents to a running
 * canvas, then applies Enter from there downwards, and the first empty result ends the chain for
 * what lies below.
 */
#include "engine/ui/Surroundings.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/RunningList.h"

namespace engine {

std::optional<Surroundings> Surroundings::Of(const Object& object) {
  if (IsCanvas(object)) return Surroundings().Enter(object);
  const std::optional<Surroundings> above = object.Parent() ? Of(*object.Parent()) : std::nullopt;
  return above ? above->Enter(object) : std::nullopt;
}

std::optional<Surroundings> Surroundings::Enter(const Object& object) const {
  if (!object.IsLive() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return std::nullopt;
  Surroundings own = *this;
  if (const auto* group = RunningOn<CanvasGroup>(object)) {
    own.alpha *= Clamp01(group->alpha);
    // An independent group can take presses below one that refuses them, but its own takesPresses
    // must still be set.
    own.takesPresses = group->takesPresses && (takesPresses || group->independent);
  }
  if (const auto* mask = RunningOn<Mask>(object)) own.clip = Overlap(clip, mask->Area().ScreenArea());
  if (own.alpha <= 0 || IsEmpty(own.clip)) return std::nullopt;
  return own;
}

bool IsCanvas(const Object& object) {
  for (const Ref<Canvas>& canvas : RunningList<Canvas>::All()) {
    if (&canvas->Owner() == &object) return true;
  }
  return false;
}

}  // namespace engine
