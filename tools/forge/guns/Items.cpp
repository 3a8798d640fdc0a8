/*
 * Makes the meshes of things that are thrown, launched or picked up. Each maker fills an Assembly
 * with painted shapes, and Finished bakes it, then turns and scales it into a model with one part,
 * "Body". The canisters differ only in paint, band and the marks cut into them, and share one
 * builder. Warhead is open to other files because the launcher shows the same rocket in its tube.
 */
#include "forge/guns/Items.h"

#include "forge/guns/Fittings.h"

namespace forge::guns {
namespace {

constexpr int kTextureSize = 256;
/// The hand items' templates shrink them again while they are held.
constexpr float kThrownScale = 0.5f;
/// The game turns what it launches by (0, -90, 180), after which the model's -x points ahead.
const Vec3 kNoseToMinusX{0, -90, 0};

// Takes only the kBody mesh, so a maker must leave its shapes on that part. Turning and scaling
// come after the painting, so makers work at full size with the nose along z.
Model Finished(const Assembly& item, float scale, Vec3 degrees = {}) {
  const Assembly::Finished finished = item.Finish(kTextureSize, {-Bounds::kHuge, Bounds::kHuge});
  Model model;
  const Mesh mesh = finished.painted.at(Assembly::kBody).Placed({}, FromEuler(degrees), Vec3(scale));
  model.parts.push_back({"Body", {{mesh.Compacted()}}, model.Add(finished.material)});
  return model;
}

/// A profile of points (y, radius).
Piece Upright(const Outline& profile) { return Lathe(0, profile).Turned({-90, 0, 0}); }

/// The fuse, lever and ring on top of a body that ends at `y`.
void Fuse(Assembly& item, float y, float radius) {
  // The lever bends over the fuse and runs down just outside the body, which is why it needs the
  // radius. For the grenade, 3.1 puts its inner face 3.3 out, clear of the body's widest 3.15, and
  // its end at y = 4 - 6 = -2.
  const Outline lever = {{1, 2.4},
                         {-1.4, 2.4},
                         {-radius - 0.5f, -0.6},
                         {-radius - 0.5f, -6},
                         {-radius - 0.2f, -6},
                         {-radius - 0.2f, -0.7},
                         {-1.3, 2},
                         {1, 2}};
  item.Add(Upright({{y - 0.5f, 1.1}, {y + 0.6f, 1.1}, {y + 0.7f, 0.85}, {y + 2.1f, 0.85}}), Parkerised())
      .Add(Plate(lever, 0.65f, 0).At(kUp * y), Steel())
      .Lone(Hoop({-0.1f, 0.1f}, 0, {1, 1.2f}, 10).Turned({0, 60, 0}).At({-1.6f, y + 0.6f, 0.4f}), Brass());
}

Model Canister(const Paint& paint, int bandHex, const Shape& holes, const Paint& inside) {
  Assembly item;
  item.Add(Upright({{-5, 2.2}, {-4.7, 2.6}, {4.4, 2.6}, {4.9, 1.9}}), paint)
      .Stain(Layer(2.6f, 3.7f), Enamel(bandHex))
      .Emboss(Layer(-5.2f, -4.1f), 0.1f, Steel())
      .Engrave(holes, 0.15f, inside);
  Fuse(item, 4.9f, 2.6f);
  return Finished(item, kThrownScale);
}

/// Rows of marks all round a canister.
Shape AllRound(const Shape& mark, int count) { return mark.Radial(count).Turned({-90, 0, 0}); }

Model Grenade() {
  Assembly item;
  // Eight upright grooves crossed by four level ones, about 1.6 apart, cut the body into blocks.
  // AllRound models its mark on a cylinder lying along z and then stands it up, so the 5 along z
  // becomes height.
  const Shape grooves = AllRound(Block({0, 3, 0}, {0.12f, 2, 5}), 8)
                            .With(Layer(-2.5f, -2.3f))
                            .With(Layer(-0.9f, -0.7f))
                            .With(Layer(0.7f, 0.9f))
                            .With(Layer(2.2f, 2.4f));
  item.Add(Upright({{-4.2, 1.3}, {-3.2, 2.5}, {-1.2, 3.15}, {1, 3.15}, {3, 2.4}, {4, 1.2}}), Enamel(kOlive))
      .Engrave(grooves, 0.25f, Plain(0x232a18))
      .Stain(Layer(3.1f, 3.6f), Enamel(0xe2b62a));
  Fuse(item, 4, 3.1f);
  return Finished(item, kThrownScale);
}

Model FlashBomb() {
  return Canister(Blued(), kWhite, AllRound(Ball({0, 2.6f, -2.8f}, 0.62f).Repeated(kForward * 1.9f, 3), 8),
                  Neon(0xe8e2c0));
}

Model FireBomb() {
  // Thick at the low end and nearly a point at the other; once stood up by AllRound, the tip is on
  // top. The 2.6 in y is the canister's radius, which puts the mark on its surface.
  const Shape flame = Limb({0, 2.6f, -1.8f}, 1.1f, {0, 2.6f, 1.4f}, 0.1f);
  return Canister(Enamel(0xb32c1c), 0xf0b224, AllRound(flame, 4), Neon(0xffb52e));
}

Model SmokeBomb() {
  const Shape window = Block({0, 2.6f, -0.7f}, {0.55f, 0.6f, 2.4f}, 0.5f);
  return Canister(Enamel(0xc9d6de), 0x2a7fd0, AllRound(window, 6), Neon(0x4fd2ff));
}

Model Rocket() {
  Assembly item;
  // The warhead then spans -14 to 25, and the tube, ending at -7, runs well into it.
  Warhead(item, -8);
  item.Add(Tube({-30, -7}, 0, 1.5f, 8), Blued());
  // Pair doubles each fin, so two angles give four, 90 degrees apart.
  for (const float degrees : {45, 135}) {
    item.Pair(Plate({{-30, 1}, {-21, 1}, {-27, 6}, {-31, 6}}, 0.15f, 0).Turned({0, 0, degrees}), Steel());
  }
  return Finished(item, 0.25f, kNoseToMinusX);
}

Model LiuDan() {
  Assembly item;
  item.Add(Lathe(0, {{-4, 2.1}, {0.5, 2.1}, {2.4, 1.7}, {3.6, 0.8}}), Enamel(kOlive))
      .Stain(Beyond(kForward * 0.9f, kForward), Gold())
      .Emboss(Across({-3.4f, -2.2f}, {-3, 3}), 0.1f, Brass());
  return Finished(item, kThrownScale, kNoseToMinusX);
}

/// Pale, because the game gives it its colour.
Model PickUpBox() {
  Assembly item;
  // Both bars are centred on y = -1.1 and are 6.4 long, which makes the arms equal.
  const Shape cross = Across({-3.2f, 3.2f}, {-2.1f, -0.1f}).With(Across({-1, 1}, {-4.3f, 2.1f}));
  item.Add(Bar({-9, 9}, {-6, 4}, 6, 0.5f), Enamel(0xa4a8a4))
      .Emboss(cross, 0.15f, Neon(0xffffff))
      .Add(Bar({-9.4f, 9.4f}, {3.4f, 6}, 6.4f, 0.6f), Enamel(0xc4c8c4))
      .Add(Bar({-7.4f, -5.6f}, {-6.3f, 6.3f}, 6.7f, 0.3f).Repeated(kForward * 13.f, 2), Parkerised())
      .Add(Wire({{0, 5.8f, -3}, {0, 7.6f, -2.4f}, {0, 7.6f, 2.4f}, {0, 5.8f, 3}}, 0.5f), Steel());
  Screws(item, {{-6.5f, 4.6f}, {6.5f, 4.6f}, {-6.5f, -4.6f}, {6.5f, -4.6f}});
  return Finished(item, 0.25f);
}

}  // namespace

std::vector<Item> Items() {
  // Holds functions, not models: nothing is built until an item's make is called.
  return {{"Grenade", Grenade}, {"FlashBomb", FlashBomb}, {"FireBomb", FireBomb},  {"SmokeBomb", SmokeBomb},
          {"Rocket", Rocket},   {"LiuDan", LiuDan},       {"PickUpBox", PickUpBox}};
}

void Warhead(Assembly& rocket, float z) {
  // Shapes made about the origin are moved by `at`, while spans have z added by hand; a new detail
  // must do one or the other. Everything goes to the part that the caller has chosen.
  const Vec3 at = kForward * z;
  const Outline profile = {{-6, 1.8}, {5, 1.9}, {13, 4.3}, {17, 4.3}, {29, 1.3}, {33, 0.9}};
  rocket.Add(Lathe(0, profile, 14).At(at), Enamel(0x66713f))
      .Engrave(Block({0, 3, 23}, {0.1f, 1.5f, 4.5f}).Radial(10).At(at), 0.12f, Plain(0x30371d))
      .Stain(Across({z + 10, z + 11.6f}, {-5, 5}), Enamel(0xd9a826))
      .Stain(Beyond(at + kForward * 29.f, kForward), Steel());
  Stamp(rocket, {z + 13.3f, z + 16.8f}, 0.3f, 0x15170f);
}

}  // namespace forge::guns
