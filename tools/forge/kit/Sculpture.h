#pragma once

#include <optional>
#include <vector>

#include "forge/kit/Paint.h"
#include "forge/kit/Shape.h"

namespace forge::kit {

/// One painted solid, built up stroke by stroke: each stroke acts on all that came before it.
class Sculpture {
 public:
  /// The paint found at one point of the surface.
  struct Finish {
    Vec3 color{0}, wornColor{0};
    float wear = 0, shine = 0, glow = 0;
  };

  /// The bone that the shapes added from now on will follow.
  Sculpture& On(int bone);
  /// Joins a shape on, with a fillet about `blend` wide.
  Sculpture& Add(const Shape& shape, const Paint& paint, float blend = 0);
  /// Cuts a shape away. With a paint, the cut shows it.
  Sculpture& Carve(const Shape& shape, float blend = 0, std::optional<Paint> paint = {});
  /// Raises the surface inside `region` and paints it: clothes, straps, plates. Negative values engrave.
  Sculpture& Coat(const Shape& region, float thickness, const Paint& paint);
  /// Paints inside `region`, fading over `softness`, and leaves the form alone.
  Sculpture& Stain(const Shape& region, const Paint& paint, float softness = 0, float opacity = 1);

  bool IsEmpty() const { return strokes_.empty(); }
  Bounds Extent() const;
  float Distance(Vec3 point) const;
  /// `sharpness` is the least width over which one paint gives way to another: about a texel.
  Finish FinishAt(Vec3 point, float sharpness) const;
  /// For each bone, from 0 to 1, how much the point belongs to it; joints bend over about `softness`.
  std::vector<float> BoneShares(Vec3 point, float softness) const;
  /// The strokes that matter within `margin` of a box: the same there, and much quicker to ask.
  Sculpture Near(const Bounds& box, float margin) const;

 private:
  enum class Action { kAdd, kCarve, kCoat, kStain };
  struct Stroke {
    Action action;
    Shape shape;
    std::optional<Paint> paint;
    /// The width of the fillet or of the fading edge.
    float blend;
    /// A coat's thickness or a stain's opacity.
    float amount = 0;
    int bone = 0;
    /// Where it can have an effect on the surface.
    Bounds reach;
  };

  Sculpture& Append(Stroke stroke);
  static float Apply(const Stroke& stroke, float own, float before);
  static float Coverage(const Stroke& stroke, float own, float before, float sharpness);

  std::vector<const Stroke*> strokes_;
  /// Empty in what Near returns, which must not outlive its source.
  std::vector<std::shared_ptr<const Stroke>> owned_;
  int bone_ = 0;
  /// How far from its own surface a shape can still move the final one.
  float slack_ = 0;
};

}  // namespace forge::kit
