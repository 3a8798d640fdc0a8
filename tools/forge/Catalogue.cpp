#include "forge/Catalogue.h"

#include "forge/campaign/Campaign.h"
#include "forge/creatures/CreatureJobs.h"
#include "forge/fields/FieldJobs.h"
#include "forge/frame/Copies.h"
#include "forge/guns/GunJobs.h"
#include "forge/sound/SoundJobs.h"
#include "forge/sprites/Sprites.h"

namespace forge {

void AddAllJobs(Plan& plan) {
  // Jobs start in this order, so the slow families come first.
  AddFieldJobs(plan);
  AddGunJobs(plan);
  AddSpriteJobs(plan);
  AddSoundJobs(plan);
  AddCampaignJobs(plan);
  AddCreatureJobs(plan);
  AddCopyJobs(plan);
}

}  // namespace forge
