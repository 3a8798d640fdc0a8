#include "engine/EngineComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterEngineComponents() {
  // Drawing
  ComponentTypes::Register<Atmosphere, Camera, GreyscaleEffect, LensDistortionEffect, Light, MeshRenderer,
                           ParticleSystem, SkinnedMeshRenderer, SpriteRenderer, Trail, WhiteBalanceEffect>();

  // Interface

  // Animation, physics, navigation and sound
}

}  // namespace engine
