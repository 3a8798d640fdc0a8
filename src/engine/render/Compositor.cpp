#include "engine/render/Compositor.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/RunningList.h"

namespace engine {
namespace {

/// Every OpenGL ES 3 device has this many.
constexpr int kSamples = 4;
/// What a software renderer is handed a frame in. Fewer leave its threads waiting longer for the first, and
/// more cost more than they save.
constexpr size_t kParts = 6;

/// In drawing order, without those whose picture would be covered.
std::vector<Ref<Camera>> ShowingCameras() {
  std::vector<Ref<Camera>> cameras = RunningList<Camera>::All();
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  const auto base = std::find_if(cameras.rbegin(), cameras.rend(),
                                 [](const Ref<Camera>& camera) { return !camera->overlay; });
  if (base != cameras.rend()) cameras.erase(cameras.begin(), base.base() - 1);
  return cameras;
}

template <class Effect>
const Effect* RunningEffect(const Camera& camera) {
  const Ref<Effect> effect = camera.Owner().Get<Effect>();
  return effect && effect->IsRunning() ? effect.Get() : nullptr;
}

void FillWindow() { glViewport(0, 0, Screen::WindowSize().x, Screen::WindowSize().y); }

void ClearToBlack() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClipTo(Rect area) {
  const Vec2 window = Screen::WindowSize();
  const auto toWindow = [&](Vec2 point) {
    return glm::ivec2(glm::round(glm::clamp(point / Vec2(Screen::Size()), 0.f, 1.f) * window));
  };
  const glm::ivec2 corner = toWindow(area.min), size = glm::max(toWindow(area.max) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

bool Compositor::Effects::Take(const Camera& camera) {
  const Effects before = *this;
  if (const auto* effect = RunningEffect<GreyscaleEffect>(camera)) grey = Clamp01(effect->Amount);
  if (const auto* effect = RunningEffect<LensDistortionEffect>(camera)) distortion = effect->CubicDistortion;
  if (const auto* effect = RunningEffect<WhiteBalanceEffect>(camera)) {
    white = Rgb(effect->white);
  }
  return *this != before;
}

Graphics::Statistics Compositor::Paint(const Overlay& overlay) {
  gpu_.BeginFrame();
  quads_.Clear();
  const std::vector<Overlay::Batch> overlayBatches = AppendOverlay(overlay);
  PaintCameras(overlay.coversAll_ ? std::vector<Ref<Camera>>() : ShowingCameras(), overlay.quads_.size());
  PaintOverlay(overlayBatches);
  return gpu_.Counts();
}

std::vector<Overlay::Batch> Compositor::AppendOverlay(const Overlay& overlay) {
  std::vector<Overlay::Batch> drawn;
  for (const size_t index : overlay.DrawingOrder()) {
    const Overlay::Batch& batch = overlay.batches_[index];
    if (batch.texture) batch.texture->Prepare();
    const size_t first = quads_.Append(std::span(overlay.quads_).subspan(batch.first, batch.count));
    if (!drawn.empty() && drawn.back().LooksLike(batch)) {
      drawn.back().count += batch.count;
    } else {
      drawn.push_back({batch.texture, batch.material, batch.clip, first, batch.count});
    }
  }
  return drawn;
}

void Compositor::PaintCameras(const std::vector<Ref<Camera>>& cameras, size_t overlayQuads) {
  // The first `composed` cameras draw into the target and the others straight into the window.
  size_t composed = 0;
  Effects effects;
  std::vector<CameraPass> passes;
  size_t triangles = 2 * overlayQuads;
  for (const Ref<Camera>& camera : cameras) {
    passes.emplace_back(*camera, gpu_, quads_, budget_).PrepareTextures();
    triangles += passes.back().Triangles();
    if (effects.Take(*camera)) composed = passes.size();
  }
  gpu_.HandOverEvery(triangles / kParts);
  if (composed == 0 && (Samples() > 0 || Screen::Size() != Screen::WindowSize())) composed = passes.size();
  const Quad whole = QuadAround(Vec3(0), kRight, kUp, Color());
  const size_t wholeQuad = quads_.Append({&whole, 1});
  quads_.Upload();

  composed > 0 ? target_.Begin(Screen::Size(), Samples()) : FillWindow();
  if (cameras.empty() || cameras.front()->overlay) ClearToBlack();
  for (size_t i = 0; i < passes.size(); ++i) {
    passes[i].Draw();
    if (i + 1 == composed) Compose(target_.End(), effects, wholeQuad);
  }
}

void Compositor::Compose(unsigned picture, const Effects& effects, size_t quad) {
  FillWindow();
  const Program& program = gpu_.Use("Compose", effects == Effects() ? 0 : Program::kEffects);
  program.Set("uGrey", effects.grey);
  program.Set("uDistortion", effects.distortion);
  program.Set("uWhite", effects.white);
  gpu_.BindName(picture, Gpu::Edges::Clamp);
  gpu_.SetBlending(Blending::Opaque);
  quads_.Draw(gpu_, quad, 1);
}

void Compositor::PaintOverlay(const std::vector<Overlay::Batch>& batches) {
  gpu_.SetBlending(Blending::Alpha);
  glEnable(GL_SCISSOR_TEST);
  for (const Overlay::Batch& batch : batches) {
    const Program& program = gpu_.Use("Overlay", batch.texture ? Program::kTextured : 0, batch.material);
    program.Set("uScreenSize", Vec2(Screen::Size()));
    program.Set("uTime", Time::UnscaledNow());
    if (batch.texture) gpu_.Bind(*batch.texture, Gpu::Edges::Clamp);
    ClipTo(batch.clip);
    quads_.Draw(gpu_, batch.first, batch.count);
  }
  glDisable(GL_SCISSOR_TEST);
}

int Compositor::Samples() const { return gpu_.IsHardware() && Screen::Quality() > 0 ? kSamples : 0; }

}  // namespace engine
