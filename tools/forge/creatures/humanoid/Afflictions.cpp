/*
 * Adds injuries and growths to a figure that has already been sculpted. Each method cuts, paints
 * or adds shapes on the trunk or arms and returns the figure, so calls can be chained. They work
 * on the surface as it stands, so the body must be there first and the order of calls can change
 * the result.
 */
#include "forge/creatures/humanoid/Figure.h"
#include "forge/kit/Noise.h"

namespace forge::creatures {

Figure& Figure::Wound(float x, float y, float radius) {
  Gouge(trunk, Front(x, y), radius);
  return *this;
}

// The hole is cut first and the ribs are then laid on its floor. Five bars 1.15 apart, starting
// 2.3 below the middle, end 2.3 above it; the slightly smaller ball keeps them inside the rim.
Figure& Figure::BareRibs(int side) {
  const float out = Outward(side), radius = build.chest.x * 0.52f;
  const Vec3 at = Front(out * build.chest.x * 0.52f, 30.6f);
  Gouge(trunk, at, radius);
  const Shape ribs =
      Block(at - kUp * 2.3f, {9, 0.27f, 9}, 0.2f, {0, 0, -16 * out}).Repeated({0, 1.15f, 0}, 5);
  trunk.Coat(ribs.Within(Ball(at, radius * 0.95f)), 0.22f, Ivory());
  return *this;
}

// The blood reaches one unit past both ends of the cut. The two bones come after the carving,
// which would otherwise take them away with the flesh.
Figure& Figure::BareBone(int side) {
  const Vec3 from = Lerp(kElbow, kWrist, 0.2f), to = Lerp(kElbow, kWrist, 0.85f), apart(0.33f, 0, 0);
  Arm(side)
      .On(kForearm + side)
      .Stain(Layer(to.y - 1, from.y + 1).Ragged(0.8f, 0.6f), Blood())
      .Carve(Layer(to.y, from.y).Ragged(0.6f, 0.9f), 0.2f, Gore())
      .Add(Limb(kElbow + apart, 0.4f, kWrist + apart, 0.34f)
               .With(Limb(kElbow - apart, 0.4f, kWrist - apart, 0.34f)),
           Ivory());
  return *this;
}

Figure& Figure::Stitches(Vec2 from, Vec2 to) {
  // The angle that turns straight up into the direction of the cut: from (0, 30) to (3, 33) it is
  // -45 degrees.
  const float length = glm::distance(from, to),
              degrees = glm::degrees(std::atan2(from.x - to.x, to.y - from.y));
  // Shapes are drawn upwards from the origin, then turned and moved. At depth 8 with a half-depth
  // of 8 they begin at z = 0, so the back is not marked.
  const auto placed = [&](const Shape& shape) { return shape.Turned(Vec3(0, 0, degrees)).At({from, 8}); };
  const Shape cut = placed(Block({0, length / 2, 0}, {0.17f, length / 2, 8})).Ragged(0.25f, 1.6f);
  trunk.Stain(cut.Grown(0.5f), Plain(0x8a3840), 0.4f, 0.6f)
      .Coat(cut, -0.2f, Gore())
      .Stain(placed(Block({0, 0.5f, 0}, {0.75f, 0.12f, 8}).Repeated(kUp * 1.1f, int(length / 1.1f))),
             Plain(0x1a1414));
  return *this;
}

Figure& Figure::Boils(const Paint& paint, float radius) {
  trunk.On(kChest);
  for (const int side : kSides) {
    Blister(trunk, {Outward(side) * build.chest.x * 0.55f, 33.5f, -0.5f}, {Outward(side) * 0.3f, 1, -0.7f},
            side ? 6 : 5, radius, paint);
    Blister(Arm(side).On(kForearm + side), Lerp(kElbow, kWrist, 0.35f), {1, 0, 0.7f}, 2, radius * 0.6f,
            paint);
  }
  return *this;
}

Figure& Figure::Sac(const Paint& paint, float y, float radius) {
  // Sunk by 0.55 of its radius: a sac of radius 2 stands out by 0.9.
  const Vec3 center = Front(0, y) - kForward * radius * 0.55f;
  const Paint veined = paint.Over(0x3a1820, [](Vec3 p) { return 0.75f * Veins(p / 2.3f, 0.08f); });
  trunk.On(y > 30 ? kChest : kSpine)
      .Stain(Ball(center, radius + 0.7f), Plain(0x6b2330), 0.6f, 0.7f)
      .Add(Ball(center, radius), veined, 0.6f);
  return *this;
}

Figure& Figure::BackSpikes(const Paint& paint, float length) {
  // The copy is taken before the first spike, so that later rows are rooted in the skin and not on
  // spikes already added.
  const Sculpture bare = trunk;
  for (int row = 0; row < 3; ++row) {
    const Vec3 direction = glm::normalize(Vec3(0.25f + 0.22f * row, 1.1f - 0.3f * row, -0.5f - 0.2f * row));
    // The line comes in against the spike's own direction, so the spike leaves the skin where its
    // axis crosses it.
    const Vec3 root = Touch(bare, {build.chest.x * 0.3f, 33.5f - row, 0}, -direction);
    const float reach = length * (1 - 0.12f * row);
    const Shape spike =
        Horn({root, 0.4f + reach * 0.11f}, {root + direction * reach * 0.6f, 0.3f + reach * 0.06f},
             {root + (direction + kUp * 0.3f) * reach * 0.85f, 0.18f});
    trunk.On(kChest)
        .Stain(Ball(root, 1 + reach * 0.13f).Mirrored(), Blood(), 0.3f)
        .Add(spike.Mirrored(), paint, 0.2f);
  }
  return *this;
}

Figure& Figure::ArmSpikes(const Paint& paint, float length) {
  for (const int side : kSides) {
    for (const float along : {0.1f, 0.5f}) {
      const Vec3 root = Lerp(kElbow, kWrist, along) + Vec3(0.9f * build.armGirth, 0, 0);
      Arm(side)
          .On(kForearm + side)
          .Add(Limb(root, 0.75f, root + Vec3(0.8f, 0.6f, -0.1f) * length * (1 - along * 0.6f), 0.14f), paint,
               0.2f);
    }
  }
  return *this;
}

Figure& Figure::Claws(float length) {
  for (const int side : kSides) {
    for (int finger = 0; finger < 4; ++finger) {
      const Vec3 tip = Fingertip(finger);
      // Starts from the same Fingertip and goes through the same AtWrist as the fingers, so the
      // claws stay on them at any hand size.
      Arm(side)
          .On(kHand + side)
          .Add(AtWrist(Limb(tip, 0.28f, tip + Vec3(tip.x * 0.12f, -0.8f, -0.55f) * length, 0.13f)), Ivory());
    }
  }
  return *this;
}

Figure& Figure::Cracks(int hex) {
  // The pattern has no limits, hence the bounds. Slow noise varies the width, and a crack closes
  // where that noise falls below about -0.23.
  const Shape cracks(Bounds::Everywhere(), [](Vec3 p) {
    return CellAt(p / 3.2f + 0.2f * Noise(p)).border * 1.8f - 0.05f - 0.22f * Noise(p / 5.f);
  });
  for (Sculpture* part : {&trunk, &arms[0], &arms[1]}) part->Stain(cracks, Plain(hex).Glowing(), 0.06f);
  return *this;
}

Figure& Figure::Drool(const Paint& paint) {
  // Just remembered here; nothing is sculpted yet.
  drool_ = paint;
  return *this;
}

}  // namespace forge::creatures
