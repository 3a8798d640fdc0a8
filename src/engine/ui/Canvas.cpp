/*
 * Keeps a canvas as large as the Screen whatever the reference size and parent scale, and lists
 * the running canvases in drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/RunningList.h"

namespace engine {

void Canvas::Fields(FieldVisitor& field) {
  field("referenceSize", referenceSize);
  field("order", order);
}

std::vector<Ref<Canvas>> Canvas::All() {
  std::vector<Ref<Canvas>> canvases = RunningList<Canvas>::All();
  // Stable, so canvases of equal order keep the running list's order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a->order < b->order; });
  return canvases;
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = glm::max(WholeScreen().Size(), 1.f) / glm::max(referenceSize, 1.f);
  // The smaller ratio keeps the whole reference size visible: 1920 x 1080 on a Screen of 2560 x
  // 1080 gives 1, and a canvas 2560 units wide.
  return std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
  Object& object = Owner();
  const float factor = ScaleFactor();
  object.GetOrAdd<Rectangle>()->SetSize(WholeScreen().Size() / factor);

  const float inherited = object.Parent() ? object.Parent()->WorldScale().x : 1;
  // Divides out the parent's scale: a factor of 2 under a parent scaled by 4 needs a local 0.5. A
  // parent scale of 0 or less is left out of it.
  const Vec3 scale(inherited > 0 ? factor / inherited : factor);
  if (object.LocalScale() != scale) object.SetLocalScale(scale);
  const Vec3 center(WholeScreen().Center(), 0);
  if (object.Position() != center) object.SetPosition(center);
}

void Canvas::Enabled() {
  RunningList<Canvas>::Add(*this);
  Fit();
}

void Canvas::Disabled() { RunningList<Canvas>::Remove(*this); }

}  // namespace engine
