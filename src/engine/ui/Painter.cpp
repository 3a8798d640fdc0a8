/*
 * Walks a canvas's objects, parents before children, and has their running graphics and particles
 * add themselves to the overlay. Two things are inherited on the way down: Surroundings with clip
 * and alpha, and the Painter itself with brightness, highlight, scale and shift. A button hands an
 * altered copy of the Painter to its branch, so its siblings keep their look.
 */
#include "engine/ui/Painter.h"

#include "engine/core/Errors.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr float kDimmedBrightness = 0.45f;
constexpr float kPressedBrightness = 0.75f;
constexpr float kPressedScale = 0.95f;
constexpr float kHoverHighlight = 0.14f;
/// A button that spans this share of the Screen's width is a backdrop to tap on, and keeps its look.
constexpr float kBackdropShare = 0.95f;

}  // namespace

void Painter::Paint(const Canvas& canvas, Overlay& overlay) {
  Painter(overlay, canvas.ScaleFactor()).PaintBranch(canvas.Owner(), Surroundings());
}

void Painter::PaintBranch(const Object& object, const Surroundings& above) const {
  const std::optional<Surroundings> surroundings = above.Enter(object);
  if (!surroundings) return;
  const auto* button = RunningOn<Button>(object);
  const Painter painter = button ? For(*button) : *this;
  // Only the object's own painting is guarded; the children are painted outside the guard.
  Guarded([&] { painter.PaintOwn(object, *surroundings); });
  for (const auto& child : object.ChildList()) {
    if (child->IsLive() && !IsCanvas(*child)) painter.PaintBranch(*child, *surroundings);
  }
}

void Painter::PaintOwn(const Object& object, const Surroundings& surroundings) const {
  Placement placement(object.WorldMatrix());
  placement.right *= scale_;
  placement.up *= scale_;
  // Pixels map to p * scale_ + shift_; the axes are directions, so they are scaled but not
  // shifted.
  placement.origin = placement.origin * scale_ + shift_;
  const Color tint{brightness_, brightness_, brightness_, surroundings.alpha};
  const Brush brush{overlay_, placement, surroundings.clip, tint, highlight_, restingScale_};

  for (const auto& component : object.Components()) {
    if (!component->IsRunning()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      graphic->Paint(brush);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
      particles->Paint(overlay_, surroundings.clip, surroundings.alpha);
    }
  }
}

Painter Painter::For(const Button& button) const {
  Painter painter = *this;
  const Rect area = Rectangle::Of(button.Owner()).ScreenArea();
  // Checked before any state, so a backdrop is neither dimmed, shrunk nor highlighted.
  if (area.Size().x > WholeScreen().Size().x * kBackdropShare) return painter;
  if (!button.interactable) {
    // Multiplied, so it adds to the dimming of a button further up.
    painter.brightness_ *= kDimmedBrightness;
  } else if (button.IsPressed()) {
    painter.brightness_ *= kPressedBrightness;
    // Keeps the centre in place: at x = 200 the shift is 10, and 200 * 0.95 + 10 is 200 again. It
    // uses scale_ from before the shrinking, so it must precede the next line.
    painter.shift_ += area.Center() * (1 - kPressedScale) * scale_;
    painter.scale_ *= kPressedScale;
  } else if (button.IsHovered()) {
    painter.highlight_ = kHoverHighlight;
  }
  return painter;
}

}  // namespace engine
