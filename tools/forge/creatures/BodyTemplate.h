#pragma once

#include "forge/creatures/Creature.h"

namespace forge::creatures {

/// The template of a body without behaviour: the model and its clips, with hit colliders, anchors and a
/// shadow fitted to it. It needs none of the game's components, so the forge can draw it.
std::string BodyTemplate(const Creature& creature, const std::string& modelPath);

/// That body with the components through which its clips and colliders reach the game.
std::string TargetTemplate(const Creature& creature, const std::string& bodyPath);

/// The template of a carried weapon, whose first child has the collider.
std::string WeaponTemplate(const Model& model, bool isShield, const std::string& modelPath);

}  // namespace forge::creatures
