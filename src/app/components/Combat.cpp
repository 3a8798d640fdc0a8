#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"

void app::RegisterCombat() {}
