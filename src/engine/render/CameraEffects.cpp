/*
 * Offers each effect's value as a template field; Compositor::Effects::Take reads them from the
 * cameras' objects while the effects run.
 */
#include "engine/render/CameraEffects.h"

#include "engine/scene/FieldVisitor.h"

namespace engine {

void GreyscaleEffect::Fields(FieldVisitor& field) { field("Amount", Amount); }

void LensDistortionEffect::Fields(FieldVisitor& field) { field("CubicDistortion", CubicDistortion); }

void WhiteBalanceEffect::Fields(FieldVisitor& field) { field("white", white); }

}  // namespace engine
