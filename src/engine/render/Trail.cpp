/*
 * Keeps the object's recent positions, newest first, and draws them as a ribbon turned toward the
 * eye. Each Animate ages the points, adds one if the object has moved and trims the far end.
 * Submit only reads them, making a quad of each neighbouring pair.
 */
#include "engine/render/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

void Trail::Fields(FieldVisitor& field) {
  Renderer::Fields(field);
  field("time", time);
  field("startWidth", startWidth);
  field("endWidth", endWidth);
  field("startColor", startColor);
  field("endColor", endColor);
  field("material", material);
}

void Trail::Clear() { points_.clear(); }

void Trail::Enabled() {
  Renderer::Enabled();
  points_ = {{Owner().Position()}};
}

void Trail::Animate() {
  for (Point& point : points_) point.age += Time::Delta();
  if (points_.empty() || points_.front().position != Owner().Position()) {
    points_.insert(points_.begin(), {Owner().Position()});
  } else if (points_.size() == 1) {
    // While the object rests, its lone point stays fresh, so that the next stretch does not begin
    // already expired.
    points_.front().age = 0;
  }
  DropOldPoints();
}

void Trail::DropOldPoints() {
  while (points_.size() > 1 && points_[points_.size() - 2].age >= time) points_.pop_back();
  if (points_.size() < 2 || points_.back().age <= time) return;
  // The end slides along its stretch, or a fast trail would flicker in length.
  const Point& before = points_[points_.size() - 2];
  Point& last = points_.back();
  // With time 0.2 and ages 0.15 and 0.25, the end moves halfway and its age becomes 0.2. The
  // divisor is above zero, as time lies between the two ages.
  last = {Lerp(before.position, last.position, (time - before.age) / (last.age - before.age)), time};
}

void Trail::Submit(DrawList& list) const {
  float length = 0;
  for (size_t i = 1; i < points_.size(); ++i)
    length += glm::distance(points_[i - 1].position, points_[i].position);
  // Also covers fewer than two points, and keeps the division by length below from zero.
  if (length <= 0) return;

  list.BeginQuads(DrawList::QuadLook::Of(material, material.texture.get()), order);
  float travelled = 0;
  Edge previous = EdgeAt(0, 0, list.Seen().eye);
  for (size_t i = 1; i < points_.size(); ++i) {
    travelled += glm::distance(points_[i - 1].position, points_[i].position);
    const Edge edge = EdgeAt(i, travelled / length, list.Seen().eye);
    list.AddQuad({previous[0], edge[0], edge[1], previous[1]});
    previous = edge;
  }
}

Trail::Edge Trail::EdgeAt(size_t index, float share, Vec3 eye) const {
  const Vec3 position = points_[index].position;
  // From the newer neighbour to the older; at either end the point itself stands in for the one it
  // lacks.
  const Vec3 along =
      points_[std::min(index + 1, points_.size() - 1)].position - points_[index ? index - 1 : 0].position;
  const Vec3 across = Normalized(glm::cross(along, position - eye)) * (Lerp(startWidth, endWidth, share) / 2);
  const Color color = Premultiplied(Lerp(startColor, endColor, share) * material.color,
                                    material.blending == Blending::Additive);
  return {{{position + across, {share, 0}, color}, {position - across, {share, 1}, color}}};
}

}  // namespace engine
