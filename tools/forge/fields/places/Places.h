#pragma once

#include "forge/fields/baking/Site.h"

// The five battlefields. All keep the ground within 430 of the fort and 42 degrees of straight ahead free of
// anything tall, and have cover at about 530 across the bearings 9 to 17 and 31 to 37 on either side, behind
// which the enemies hatch.
namespace forge::fields {

Site Street();
Site RailYard();
Site Harbour();
Site Camp();
Site Graveyard();

}  // namespace forge::fields
