#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// One row of the weapon list in a battle.
struct HeroGunItem {
  engine::Ref<engine::Object> Item;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Object> Select;
  engine::Ref<engine::Text> level;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> BulletNum;
  int ID = 0;
  engine::Ref<engine::Button> btn_Click;
  /// The size of its magazine.
  int num = 0;
  engine::Ref<engine::Object> BulletPool;
};

}  // namespace game
