#pragma once

#include "game/data/AnimatorType.h"

namespace game {

/// The clip's name on the model. Unlike NameOf it copies nothing, so a tick may ask for it.
inline const std::string& ClipName(AnimatorType clip) {
  return MembersOf(clip).All().at(static_cast<size_t>(clip)).name;
}

inline AnimatorType ClipOr(AnimatorType clip, AnimatorType fallback) {
  return clip == AnimatorType::None ? fallback : clip;
}

}  // namespace game
