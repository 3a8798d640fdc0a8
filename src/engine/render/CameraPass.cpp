/*
 * Draws what one camera sees in three slices of the depth buffer: close things, the world and the
 * sky. The constructor collects the items, fits the world's detail to a triangle allowance and
 * puts the quads in the shared buffer, so Draw has to wait until that buffer is uploaded. Draw
 * then clears, paints the solid items and after them the see-through ones; DrawPart handles meshes
 * and DrawQuads runs of quads, both with view and fog set by SetView.
 */
#include "engine/render/CameraPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sky.h"
#include "engine/scene/Object.h"
#include "engine/ui/RunningList.h"

namespace engine {
namespace {

constexpr float kCloseNearPlane = 0.01f;
constexpr float kCloseFarPlane = 10;
/// The share of the depth buffer that the close layers have to themselves.
constexpr float kCloseDepth = 0.1f;
constexpr float kSkyRadius = 100;
constexpr size_t kMostPointLights = 3;
/// What one camera may draw, without a graphics card and with one.
constexpr size_t kSoftwareTriangles = 28'500;
constexpr size_t kHardwareTriangles = 200'000;

// Lighting per pixel is kept for glossy close parts at a quality above 0. Each part that is not
// close gets the fog feature, even with an unfogged material: SetView then switches fog off with a
// zero range.
int FeaturesOf(const Material& material, bool skinned, bool close) {
  const bool perPixel = close && material.gloss > 0 && Screen::Quality() > 0;
  return (material.texture ? Program::kTextured : 0) | (skinned ? Program::kSkinned : 0) |
         (material.lit ? Program::kLit : 0) | (material.lit && perPixel ? Program::kPixelLit : 0) |
         (material.glowTexture ? Program::kGlowing : 0) |
         (material.blending == Blending::Cutout ? Program::kCutout : 0) |
         (IsSeeThrough(material.blending) ? Program::kBlended : 0) | (close ? 0 : Program::kFogged);
}

// A negative determinant means the pose turns the part inside out, as a scale of -1 along one axis
// does. DrawPart then has to swap the front face.
bool Mirrors(std::span<const Vec4> pose) {
  return glm::determinant(glm::mat3(pose[0], pose[1], pose[2])) < 0;
}

}  // namespace

CameraPass::CameraPass(const Camera& camera, Gpu& gpu, QuadBuffer& quads, DetailBudget& budget)
    : camera_(camera),
      gpu_(gpu),
      quads_(quads),
      close_{DrawList({camera, kCloseNearPlane, kCloseFarPlane}), 0, kCloseDepth, true},
      world_{DrawList({camera, camera.nearPlane, camera.farPlane}), kCloseDepth, 1},
      sky_{DrawList({camera, 1, 2 * kSkyRadius}), 1, 1} {
  for (const Ref<Renderer>& renderer : RunningList<Renderer>::All()) {
    const int layer = renderer->Owner().Layer();
    if (camera.layers.Has(layer)) renderer->Submit((camera.closeLayers.Has(layer) ? close_ : world_).list);
  }
  if (atmosphere_ && atmosphere_->sky && !camera.overlay) SubmitSky(sky_.list, *atmosphere_->sky, kSkyRadius);
  // Close items and the sky keep full detail, so their triangles come off the allowance first:
  // with 3,500 of them, software leaves 25,000 for the world. An overlay camera stays at full
  // detail and does not touch the budget shared with the other cameras.
  const size_t fixed = close_.list.TrianglesAt(1) + sky_.list.TrianglesAt(1);
  const auto trianglesAt = [&](float detail) { return fixed + world_.list.TrianglesAt(detail); };
  const size_t allowed = gpu.IsHardware() ? kHardwareTriangles : kSoftwareTriangles;
  world_.list.Finish(camera.overlay ? 1 : budget.Fit(trianglesAt, allowed), quads);
  for (Range* range : {&close_, &sky_}) range->list.Finish(1, quads);
}

void CameraPass::PrepareTextures() const {
  for (const Range* range : {&close_, &world_, &sky_}) {
    for (const auto* items : {&range->list.Solid(), &range->list.SeeThrough()}) {
      for (const DrawList::Item& item : *items) {
        // An item without a part is a run of quads, with its texture in the look.
        if (const Texture* texture = item.part ? item.material->texture.get() : item.look.texture)
          texture->Prepare();
      }
    }
  }
}

size_t CameraPass::Triangles() const {
  size_t triangles = 0;
  for (const Range* range : {&close_, &world_, &sky_}) {
    for (const auto* items : {&range->list.Solid(), &range->list.SeeThrough()}) {
      for (const DrawList::Item& item : *items)
        triangles += item.part ? item.part->indices.size() / 3 : 2 * item.count;
    }
  }
  return triangles;
}

void CameraPass::Draw() const {
  Clear();
  glEnable(GL_DEPTH_TEST);
  // Nearest slice first, so the depth test spares the world's pixels behind close items.
  for (const Range* range : {&close_, &world_}) DrawItems(*range, range->list.Solid());
  // Shadows and marks lie on the surfaces that they belong to.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull them towards the eye; at equal depth they would flicker.
  glPolygonOffset(-1, -2);
  // See-through items blend with what is already there, so these go from the farthest slice to the
  // nearest.
  for (const Range* range : {&sky_, &world_, &close_}) DrawItems(*range, range->list.SeeThrough());
  for (const GLenum state : {GL_POLYGON_OFFSET_FILL, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(state);
}

void CameraPass::Clear() const {
  const Color color = atmosphere_ ? atmosphere_->fogColor : camera_.background;
  glClearColor(color.r, color.g, color.b, 1);
  glDepthMask(GL_TRUE);
  glClear(camera_.overlay ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
}

void CameraPass::DrawItems(const Range& range, const std::vector<DrawList::Item>& items) const {
  // Squeezes depth into the slice: a close item halfway through its range lands at 0.05, before
  // the world's start at 0.1, so a wall cannot cut into something held in the hand.
  glDepthRangef(range.nearestDepth, range.farthestDepth);
  for (const DrawList::Item& item : items) item.part ? DrawPart(range, item) : DrawQuads(range, item);
}

void CameraPass::DrawPart(const Range& range, const DrawList::Item& item) const {
  const Material& material = *item.material;
  const std::span<const Vec4> pose = range.list.Pose(item);
  const Program& program = gpu_.Use("Surface", FeaturesOf(material, item.skinned, range.close), &material);
  SetView(program, range, material.fogged, material.blending == Blending::Additive);
  program.Set("uPose", pose);
  program.Set("uColor", material.color);
  program.Set("uGlow", Rgb(material.glow));
  if (material.lit) {
    program.Set("uGloss", material.gloss);
    program.Set("uDoubleSided", material.doubleSided ? 1 : 0);
    SetDaylight(program);
    SetPointLights(program, item.bounds, range.list.Seen().eye);
  }
  if (material.texture) gpu_.Bind(*material.texture, Gpu::Edges::Repeat);
  if (material.glowTexture) gpu_.Bind(*material.glowTexture, Gpu::Edges::Repeat, Gpu::kGlowUnit);

  gpu_.SetBlending(material.blending);
  (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
  // Parts wind clockwise seen from the front; a mirrored pose reverses that, and culling would
  // remove the wrong side.
  glFrontFace(Mirrors(pose) ? GL_CCW : GL_CW);
  item.part->Bind();
  gpu_.DrawTriangles(0, item.part->indices.size());
}

void CameraPass::DrawQuads(const Range& range, const DrawList::Item& item) const {
  const DrawList::QuadLook& look = item.look;
  const int features = (look.texture ? Program::kTextured : 0) | (look.fogged ? Program::kFogged : 0);
  SetView(gpu_.Use("Quad", features, look.material), range, look.fogged, false);
  if (look.texture) gpu_.Bind(*look.texture, Gpu::Edges::Clamp);
  gpu_.SetBlending(Blending::Alpha);
  glDisable(GL_CULL_FACE);
  quads_.Draw(gpu_, item.first, item.count);
}

void CameraPass::SetView(const Program& program, const Range& range, bool fogged, bool additive) const {
  program.Set("uEyeToClip", range.list.Seen().eyeToClip);
  program.Set("uTime", Time::Now());
  // A program keeps its uniforms between draws, so fog must be switched off explicitly.
  if (!fogged || !IsFogged(range)) return program.Set("uFogRange", Vec2(0));
  // At least 1, so that an end at or before the start does not divide by zero.
  const float depth = std::max(atmosphere_->fogEnd - atmosphere_->fogStart, 1.f);
  program.Set("uFogRange", Vec2(atmosphere_->fogStart, 1 / depth));
  // Additive parts fade to black, which adds nothing; the fog's colour would brighten the picture.
  program.Set("uFogColor", additive ? Vec3(0) : Rgb(atmosphere_->fogColor));
}

void CameraPass::SetDaylight(const Program& program) const {
  static const Atmosphere kStudio;
  const Atmosphere& light = atmosphere_ ? *atmosphere_ : kStudio;
  // Studio light turns with the camera, so that whatever it looks at is lit.
  const Vec3 sun = atmosphere_ ? light.sunDirection : camera_.Owner().Rotation() * light.sunDirection;
  program.Set("uSunDirection", Normalized(sun));
  program.Set("uSunColor", Rgb(light.sunColor));
  program.Set("uSkyLight", Rgb(light.skyLight));
  program.Set("uGroundLight", Rgb(light.groundLight));
}

// Picks the lights that matter most to one part: strength falls from the intensity to 0 at the
// range, measured to the nearest point of the bounds. Intensity 2 and range 10 at distance 5 give
// 1. At most the three strongest count.
void CameraPass::SetPointLights(const Program& program, const Bounds& bounds, Vec3 eye) const {
  std::vector<std::pair<float, const Light*>> reaching;
  for (const Ref<Light>& light : RunningList<Light>::All()) {
    const float distance = bounds.DistanceTo(light->Owner().Position());
    // This also drops a range of 0, which is a divisor below.
    if (distance >= light->range || light->intensity <= 0) continue;
    reaching.emplace_back(light->intensity * (1 - distance / light->range), light.Get());
  }
  std::ranges::stable_sort(reaching, std::greater(), [](const auto& entry) { return entry.first; });

  const size_t count = std::min(reaching.size(), kMostPointLights);
  std::array<Vec4, kMostPointLights> places, colors;
  for (size_t i = 0; i < count; ++i) {
    const Light& light = *reaching[i].second;
    places[i] = Vec4(light.Owner().Position() - eye, 1 / light.range);
    colors[i] = Vec4(Rgb(light.color) * light.intensity, 0);
  }
  program.Set("uLightPlaces", places);
  program.Set("uLightColors", colors);
}

}  // namespace engine
