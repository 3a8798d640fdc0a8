#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// What is below its object is drawn and pressed only inside the object's Rectangle.
class Mask final : public Component {};

}  // namespace engine
