/*
 * Registers the engine's built-in component types, grouped by subject. Application's constructor
 * calls it once the resources, settings and data directory are open, and before it opens a window
 * or the sound. A Game adds its own types only after that constructor has finished, so the
 * engine's types are already there.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Several types have no include under their own names, among them SkinnedMeshRenderer and the
// three camera effects, so search the included headers for them before concluding that one is
// absent.
void RegisterEngineComponents() {
  // Drawing
  ComponentTypes::Register<Atmosphere, Camera, GreyscaleEffect, LensDistortionEffect, Light, MeshRenderer,
                           ParticleSystem, SkinnedMeshRenderer, SpriteRenderer, Trail, WhiteBalanceEffect>();

  // Interface
  ComponentTypes::Register<Button, Canvas, CanvasGroup, Image, Layout, Mask, Rectangle, RecyclingList,
                           ScrollView, Slider, Text, Toggle>();

  // Animation, physics, navigation and sound
  ComponentTypes::Register<Animator, ClipPlayer>();
  ComponentTypes::Register<Body, BoxCollider, CapsuleCollider, MeshCollider, SphereCollider>();
  ComponentTypes::Register<NavAgent, NavSurface>();
  // Registered whatever Options::sound asks for, so a silent run knows the same components as one
  // with a sound card.
  ComponentTypes::Register<SoundListener, SoundSource>();
}

}  // namespace engine
