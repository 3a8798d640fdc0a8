/*
 * Puts a frame together in two steps: Prepare fills the quad buffer, builds a CameraPass per
 * showing camera and works out which of them an effect sends through the offscreen target; Paint
 * uploads the quads and draws the cameras, then the overlay. The first composed_ cameras draw into
 * the target, Compose copies it to the window with the effects, and the rest draw on top. Prepare
 * has to run before each Paint, since Paint drops the prepared lists.
 */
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
  // The reverse iterator's base is one past the camera found, hence the -1. With depths 0, 1, 2, 3
  // and overlays at 1 and 3, cameras 2 and 3 stay. If all are overlays, all stay.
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
  // Both corners are rounded rather than the size, so neighbouring clips meet without a gap. A
  // screen 800 wide in a window of 1600 turns 100 to 300 into 200 to 600. An inverted area gets
  // size 0, as glScissor refuses negative ones.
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

void Compositor::Prepare(const Overlay& overlay) {
  quads_.Clear();
  overlayBatches_ = AppendOverlay(overlay);
  // Starts the count anew; PrepareCameras adds to it, so it comes after.
  triangles_ = 2 * overlay.quads_.size();
  PrepareCameras(overlay.coversAll_ ? std::vector<Ref<Camera>>() : ShowingCameras());
  const Quad whole = QuadAround(Vec3(0), kRight, kUp, Color());
  wholeQuad_ = quads_.Append({&whole, 1});
}

Graphics::Statistics Compositor::Paint() {
  gpu_.BeginFrame();
  gpu_.HandOverEvery(triangles_ / kParts);
  quads_.Upload();
  PaintCameras();
  PaintOverlay();
  overlayBatches_.clear();
  passes_.clear();
  cameras_.clear();
  return gpu_.Counts();
}

std::vector<Overlay::Batch> Compositor::AppendOverlay(const Overlay& overlay) {
  std::vector<Overlay::Batch> drawn;
  for (const size_t index : overlay.DrawingOrder()) {
    const Overlay::Batch& batch = overlay.batches_[index];
    if (batch.texture) batch.texture->Prepare();
    const size_t first = quads_.Append(std::span(overlay.quads_).subspan(batch.first, batch.count));
    // Quads are appended in drawing order, so a like batch continues where the last one ended: 4
    // and 6 quads become one draw of 10.
    if (!drawn.empty() && drawn.back().LooksLike(batch)) {
      drawn.back().count += batch.count;
    } else {
      drawn.push_back({batch.texture, batch.material, batch.clip, first, batch.count});
    }
  }
  return drawn;
}

void Compositor::PrepareCameras(std::vector<Ref<Camera>> cameras) {
  cameras_ = std::move(cameras);
  passes_.clear();
  effects_ = {};
  composed_ = 0;
  for (const Ref<Camera>& camera : cameras_) {
    passes_.emplace_back(*camera, gpu_, quads_, budget_).PrepareTextures();
    triangles_ += passes_.back().Triangles();
    // The last camera that changes the effects sets the mark: of three, an effect on the second
    // gives 2, and the third draws straight into the window.
    if (effects_.Take(*camera)) composed_ = passes_.size();
  }
}

void Compositor::PaintCameras() {
  // Without effects the target is still needed for multisampling or a scaled picture, and then
  // takes all cameras.
  if (composed_ == 0 && (Samples() > 0 || Screen::Size() != Screen::WindowSize())) composed_ = passes_.size();
  composed_ > 0 ? target_.Begin(Screen::Size(), Samples()) : FillWindow();
  // An overlay camera clears depth alone, so the black has to come from here.
  if (cameras_.empty() || cameras_.front()->overlay) ClearToBlack();
  for (size_t i = 0; i < passes_.size(); ++i) {
    passes_[i].Draw();
    if (i + 1 == composed_) Compose(target_.End(), wholeQuad_);
  }
}

void Compositor::Compose(unsigned picture, size_t quad) {
  FillWindow();
  const Program& program = gpu_.Use("Compose", effects_ == Effects() ? 0 : Program::kEffects);
  program.Set("uGrey", effects_.grey);
  program.Set("uDistortion", effects_.distortion);
  program.Set("uWhite", effects_.white);
  gpu_.BindName(picture, Gpu::Edges::Clamp);
  gpu_.SetBlending(Blending::Opaque);
  quads_.Draw(gpu_, quad, 1);
}

void Compositor::PaintOverlay() {
  gpu_.SetBlending(Blending::Alpha);
  glEnable(GL_SCISSOR_TEST);
  for (const Overlay::Batch& batch : overlayBatches_) {
    const Program& program = gpu_.Use("Overlay", batch.texture ? Program::kTextured : 0, batch.material);
    program.Set("uScreenSize", Vec2(Screen::Size()));
    program.Set("uTime", Time::UnscaledNow());
    if (batch.texture) gpu_.Bind(*batch.texture, Gpu::Edges::Clamp);
    ClipTo(batch.clip);
    quads_.Draw(gpu_, batch.first, batch.count);
  }
  // Left on, the scissor would also limit the next frame's glClear.
  glDisable(GL_SCISSOR_TEST);
}

int Compositor::Samples() const { return gpu_.IsHardware() && Screen::Quality() > 0 ? kSamples : 0; }

}  // namespace engine
