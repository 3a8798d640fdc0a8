/*
 * Draws plants as flat silhouettes: strokes go into a Stencil, which then becomes the CutOut
 * finish of one panel turned to the eye. Each stencil has the same proportions as its panel, so
 * changing one without the other stretches the plant. Shapes are rolled from the builder, so each
 * call draws its plant afresh.
 */
#include "forge/fields/things/Plants.h"

namespace forge::fields {
namespace {

// 0 points up and 90 to the right, so the boughs of a fir, at 105 to 130, hang down.
Vec2 Heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

// Draws three joints, each bending at random after a slight pull back upright, then forks in two.
// Even at the largest roll, a generation keeps only 0.93 cubed times 0.88, about 0.71, of its
// radius, so from 14 the recursion ends within ten forks.
void Branch(const Builder& b, Stencil& tree, Vec2 from, float lean, float length, float radius) {
  constexpr float kThinnestTwig = 0.42f;
  for (int joint = 0; joint < 3; ++joint, radius *= 0.93f) {
    lean = lean * 0.95f + b.Roll(-20, 20);
    const Vec2 to = from + Heading(lean) * length / 3.f;
    tree.Stroke(from, to, radius, radius * 0.93f);
    from = to;
  }
  if (radius < kThinnestTwig) return;
  for (const float side : {-1, 1})
    Branch(b, tree, from, lean + side * b.Roll(14, 48), length * b.Roll(0.6f, 0.84f),
           radius * b.Roll(0.62f, 0.88f));
}

}  // namespace

void DeadTree(const Builder& b, float height) {
  constexpr float kPixels = 560;
  Stencil tree({kPixels * 1.2f, kPixels});
  // The trunk starts 14 pixels below the stencil, where Cover drops what is drawn, so it meets the
  // ground with a flat cut and not a round end.
  const Vec2 root(kPixels * 0.6f, 0), bole = root + Vec2(0, 34);
  tree.Stroke(root - Vec2(0, 14), bole, 26, 14);
  Branch(b, tree, bole, 0, kPixels * 0.24f, 14);
  b.FacingEye().Panel({}, {height * 1.2f, height}, CutOut(std::move(tree), 0x2c2620));
}

void Firs(const Builder& b, float width, float height) {
  constexpr float kPixels = 200;
  Stencil wood(Vec2(width / height, 1) * kPixels);
  for (float x = 50; x < wood.Size().x - 45; x += b.Roll(16, 48)) {
    const float top = b.Roll(0.55f, 0.99f) * kPixels;
    wood.Stroke({x, 0}, {x, top}, 3, 0.4f);
    for (float y = 24; y < top; y += 5) {
      for (const float side : {-1, 1})
        wood.Stroke({x, y},
                    Vec2(x, y) + Heading(side * b.Roll(105, 130)) * (top - y + 6) * b.Roll(0.16f, 0.3f),
                    1 + (top - y) / 50, 0.5f);
    }
  }
  b.FacingEye().Panel({}, {width, height}, CutOut(std::move(wood), 0x27352a));
}

void Tuft(const Builder& b, float height, int hex) {
  Stencil tuft({96, 48});
  // The second half of a blade leans further than the first, so it droops. Two lengths of 23 reach
  // 46 pixels, just inside the 48 of the stencil.
  for (int blade = 0; blade < 24; ++blade) {
    const float lean = b.Roll(-32, 32), length = b.Roll(9, 23);
    const Vec2 root(48 + lean * 0.4f + b.Roll(-8, 8), 0), knee = root + Heading(lean * 0.6f) * length;
    tuft.Stroke(root, knee, 0.9f, 0.7f);
    tuft.Stroke(knee, knee + Heading(lean * 1.6f) * length, 0.7f, 0.1f);
  }
  b.FacingEye().Panel({}, {2 * height, height},
                      CutOut(std::move(tuft), hex).With([](Look& look, const Spot& spot) {
                        look.Shade(0.5f + 1.1f * spot.at.y / spot.size.y);
                      }));
}

// `tries` is an upper limit, since a refused place is not rolled again.
void Weeds(const Builder& b, int tries, int hex, const std::function<bool(Vec3)>& grows) {
  for (int i = 0; i < tries; ++i) {
    const Vec3 place = Polar(b.Roll(-75, 75), b.Roll(160, 560));
    if (grows(place)) Tuft(b.At(place), b.Roll(6, 12), hex);
  }
}

}  // namespace forge::fields
