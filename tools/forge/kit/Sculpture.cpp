/*
 * Folds a list of strokes, in order, into one running distance. Distance returns that number;
 * FinishAt repeats the folding, notes how far each paint covers the point, then mixes the paints
 * from the top down. Append works out each stroke's reach and the shared slack, which the queries
 * use to pass over strokes too far away to matter.
 */
#include "forge/kit/Sculpture.h"

#include <algorithm>

namespace forge::kit {

Sculpture& Sculpture::On(int bone) {
  bone_ = bone;
  return *this;
}

Sculpture& Sculpture::Add(const Shape& shape, const Paint& paint, float blend) {
  return Append({Action::kAdd, shape, paint, blend});
}

Sculpture& Sculpture::Carve(const Shape& shape, float blend, std::optional<Paint> paint) {
  return Append({Action::kCarve, shape, std::move(paint), blend});
}

Sculpture& Sculpture::Coat(const Shape& region, float thickness, const Paint& paint) {
  // The edge of a coat slopes over a width tied to its thickness: 0.5 thick gives 0.3 to either
  // side of the region's border. The tiny minimum keeps that width above zero.
  return Append({Action::kCoat, region, paint, std::max(std::abs(thickness) * 0.6f, 1e-6f), thickness});
}

Sculpture& Sculpture::Stain(const Shape& region, const Paint& paint, float softness, float opacity) {
  return Append({Action::kStain, region, paint, softness, opacity});
}

Sculpture& Sculpture::Append(Stroke stroke) {
  stroke.bone = bone_;
  stroke.reach = stroke.shape.Extent().Grown(stroke.blend);
  // A coat moves the distance by its thickness at most and a fillet by a quarter of `blend`, so
  // both figures leave room to spare.
  if (stroke.action == Action::kCoat) slack_ = std::max(slack_, 2 * std::abs(stroke.amount));
  if (stroke.action == Action::kAdd) slack_ = std::max(slack_, stroke.blend / 2);
  // Strokes live on the heap and are shared, so the plain pointers in `strokes_` stay valid when
  // the vectors grow or the sculpture is copied.
  owned_.push_back(std::make_shared<const Stroke>(std::move(stroke)));
  strokes_.push_back(owned_.back().get());
  return *this;
}

Bounds Sculpture::Extent() const {
  Bounds extent;
  for (const Stroke* stroke : strokes_) {
    // Only added shapes can extend the solid; what coats and fillets put on top is covered by the
    // slack.
    if (stroke->action == Action::kAdd) extent = extent.With(stroke->shape.Extent());
  }
  return extent.Grown(slack_ * 1.5f);
}

float Sculpture::Apply(const Stroke& stroke, float own, float before) {
  switch (stroke.action) {
    case Action::kAdd: return SmoothMin(before, own, stroke.blend);
    case Action::kCarve: return SmoothMax(before, -own, stroke.blend);
    case Action::kCoat: return before - stroke.amount * Ramp(stroke.blend, -stroke.blend, own);
    case Action::kStain: break;
  }
  return before;
}

float Sculpture::Distance(Vec3 point) const {
  float distance = Bounds::kHuge;
  for (const Stroke* stroke : strokes_) {
    if (stroke->action == Action::kStain) continue;
    // An added shape further off than the present surface cannot win the minimum: at distance 2,
    // one whose reach begins 3 away is skipped. A carving matters only to points less deep inside
    // than they are far from it. A coat does nothing outside its reach.
    const float range = stroke->action == Action::kAdd     ? std::max(distance, 0.f)
                        : stroke->action == Action::kCarve ? std::max(-distance, 0.f)
                                                           : 0;
    if (stroke->reach.SquaredDistance(point) > range * range) continue;
    distance = Apply(*stroke, stroke->shape(point), distance);
  }
  return distance;
}

// The seam between an added shape and the rest lies where both are equally near, and that of a
// carving where the cut meets the old surface. A coat's paint extends half a `blend` past its
// region to cover the sloping edge.
float Sculpture::Coverage(const Stroke& stroke, float own, float before, float sharpness) {
  const float seam = sharpness / 2 + stroke.blend * 0.12f;
  const float fade = sharpness / 2 + stroke.blend;
  switch (stroke.action) {
    case Action::kAdd: return Ramp(seam, -seam, own - before);
    case Action::kCarve: return Ramp(seam, -seam, own + before);
    case Action::kCoat: return Ramp(sharpness / 2, -sharpness / 2, own - stroke.blend / 2);
    case Action::kStain: break;
  }
  return stroke.amount * Ramp(fade, -fade, own);
}

Sculpture::Finish Sculpture::FinishAt(Vec3 point, float sharpness) const {
  // Kept between calls to save allocations. A paint's colour function must therefore not call
  // FinishAt itself, as that would clear the list while it is being read.
  thread_local std::vector<std::pair<const Paint*, float>> layers;
  layers.clear();
  float distance = Bounds::kHuge;
  for (const Stroke* stroke : strokes_) {
    const float range = sharpness + (stroke->action == Action::kAdd ? std::max(distance, 0.f) : slack_);
    if (stroke->reach.SquaredDistance(point) > range * range) continue;
    const float own = stroke->shape(point);
    // Coverage compares the shape with the surface as it was, so it has to come before Apply.
    if (stroke->paint) layers.emplace_back(&*stroke->paint, Coverage(*stroke, own, distance, sharpness));
    distance = Apply(*stroke, own, distance);
  }

  // From the top layer down, so that the patterns of hidden paints are never worked out.
  constexpr float kInvisible = 0.004f;
  Finish finish;
  float uncovered = 1;
  for (auto layer = layers.rbegin(); layer != layers.rend() && uncovered > kInvisible; ++layer) {
    const auto& [paint, coverage] = *layer;
    // Each layer gets its part of what those above leave free: 0.75 over a full layer gives 0.75
    // and 0.25.
    const float share = uncovered * coverage;
    if (share < kInvisible) continue;
    uncovered -= share;
    finish.color += paint->color(point) * share;
    finish.wornColor += paint->wornColor * share;
    finish.wear += paint->wear * share;
    finish.shine += paint->shine * share;
    finish.glow += paint->glow * share;
  }
  return finish;
}

// Needs at least one added shape. The bone with the nearest shape gets 1 and the others fall off
// with the square: with a `softness` of 2, a shape 1 further away gets 0.25. The shares are not
// made to add up to 1.
std::vector<float> Sculpture::BoneShares(Vec3 point, float softness) const {
  std::vector<float> shares;
  for (const Stroke* stroke : strokes_) {
    if (stroke->action != Action::kAdd) continue;
    // Bones skipped over by the resize stay at the huge distance and so end up with 0.
    if (stroke->bone >= std::ssize(shares)) shares.resize(stroke->bone + 1, Bounds::kHuge);
    shares[stroke->bone] = std::min(shares[stroke->bone], stroke->shape(point));
  }
  const float nearest = *std::min_element(shares.begin(), shares.end());
  for (float& share : shares) {
    const float closeness = Clamp01(1 - (share - nearest) / softness);
    share = closeness * closeness;
  }
  return shares;
}

Sculpture Sculpture::Near(const Bounds& box, float margin) const {
  Sculpture near;
  // Copied by hand because these strokes bypass Append, and FinishAt would otherwise skip some
  // that still count.
  near.slack_ = slack_;
  const Bounds wide = box.Grown(margin + slack_);
  std::copy_if(strokes_.begin(), strokes_.end(), std::back_inserter(near.strokes_),
               [&](const Stroke* stroke) { return !stroke->reach.Within(wide).IsEmpty(); });
  return near;
}

}  // namespace forge::kit
