/*
 * Models the gloved hands and forearms that hold the guns. Each posture is a table of joints, from
 * which a glove with its wrist and a sleeve are sculpted in separate moulds. All the moulds are
 * cast together into one model with one texture, once, when a hand or the texture is first asked
 * for. Holding then picks the two parts of a hold and mirrors them if need be, and Skin ties the
 * result to the bones of a rig.
 */
#include "forge/guns/Hand.h"

#include <array>

#include "forge/kit/Casting.h"
#include "forge/kit/Noise.h"

namespace forge::guns {
namespace {

/// From the knuckle to the tip.
using Digit = std::array<Vec3, 4>;

// The joints of one hold, in the gun's space and for the side that it is modelled on. Holding
// mirrors them for the other side.
struct Posture {
  Hand::Side side;
  // `toElbow` is normalised wherever it is used, but `back` is not, so its length should stay
  // close to 1.
  Vec3 wrist, toElbow;
  /// Out of the back of the hand.
  Vec3 back;
  Digit thumb;
  // The finger next to the thumb comes first. AddGlove relies on this for the web of the thumb and
  // for the middle of the knuckles.
  std::array<Digit, 4> fingers;
};

/// In the order of Hand::Hold.
const Posture kPostures[] = {
    {Hand::kRightSide,
     {2.0, -2.0, -7.6},
     {0.25, -0.42, -0.87},
     {1, 0, -0.15},
     {{{0.9, 0.2, -5.2}, {-1.7, 2.5, -3.4}, {-2.6, 3.0, -0.4}, {-2.5, 2.9, 2.1}}},
     {{{{{2.9, 2.3, 0.3}, {2.3, 2.9, 4.4}, {0.4, 2.9, 5.6}, {-1.1, 2.8, 5.3}}},
       {{{3.0, 0.2, 0.7}, {1.2, 0.1, 3.6}, {-1.5, 0.0, 3.2}, {-2.4, -0.1, 1.2}}},
       {{{2.9, -1.8, 0.4}, {1.2, -2.0, 3.5}, {-1.4, -2.1, 3.1}, {-2.3, -2.1, 1.2}}},
       {{{2.7, -3.7, 0.0}, {1.4, -4.0, 3.1}, {-0.7, -4.1, 3.2}, {-1.9, -4.1, 1.9}}}}}},
    {Hand::kLeftSide,
     {-3.6, -6.0, -6.0},
     {-0.42, -0.52, -0.74},
     {0.1, -1, 0.15},
     {{{-3.5, -4.4, -3.2}, {-3.9, -1.9, -0.4}, {-3.5, 0.1, 2.0}, {-3.0, 0.9, 4.6}}},
     {{{{{-1.2, -4.0, 3.6}, {2.7, -2.6, 5.4}, {3.3, 0.2, 5.9}, {2.6, 2.1, 6.1}}},
       {{{0.2, -4.2, 1.9}, {3.5, -1.6, 3.2}, {3.3, 1.3, 3.7}, {2.1, 3.0, 3.9}}},
       {{{1.1, -4.2, 0.0}, {3.6, -1.5, 1.0}, {3.3, 1.2, 1.5}, {2.2, 2.9, 1.7}}},
       {{{1.6, -4.1, -1.9}, {3.5, -1.8, -1.1}, {3.3, 0.5, -0.7}, {2.7, 2.1, -0.5}}}}}},
    {Hand::kLeftSide,
     {-3.9, -4.0, -6.4},
     {-0.45, -0.42, -0.79},
     {-1, -0.1, 0},
     {{{-3.4, -1.9, -4.0}, {-3.9, 0.6, -1.0}, {-3.3, 2.0, 2.2}, {-2.5, 2.8, 4.9}}},
     {{{{{-4.1, -0.3, 2.7}, {-1.5, 0.2, 5.4}, {1.3, 0.3, 5.4}, {3.0, 0.3, 4.0}}},
       {{{-4.3, -2.3, 2.6}, {-1.4, -1.9, 5.4}, {1.6, -1.8, 5.3}, {3.3, -1.7, 3.7}}},
       {{{-4.1, -4.2, 2.2}, {-1.4, -3.9, 5.1}, {1.3, -3.8, 5.1}, {3.0, -3.7, 3.7}}},
       {{{-3.6, -5.9, 1.5}, {-1.5, -5.8, 4.2}, {0.7, -5.7, 4.5}, {2.2, -5.6, 3.6}}}}}},
};

constexpr float kSleeveLength = 46;

Paint Leather() {
  return Mottled(0x7f6a4d, 0x66533c, 2.2f)
      .Patched(0x5e4a33, 0.18f, 0.4f, 0.25f)
      .Embossed({0.9f, 0.5f, 0.9f}, 0.08f)
      .Patched(0x4f3a25, 2.5f, 0.22f, 0.45f)
      .Worn(0.35f, 0xc4a273)
      .Shiny(0.05f);
}
Paint Rubber() { return Mottled(0x35373a, 0x27282b, 1).Worn(0.5f, 0x6d7075).Shiny(0.08f); }
Paint Patch() { return Mottled(0x5a4936, 0x493a2a, 1).Worn(0.5f, 0x9c8563); }
Paint Stitches() { return Plain(0x3d2c1b); }
Paint Camouflage() {
  return Cloth(0x4e553d, 3)
      .Patched(0x3f4a30, 4.5f, 0.42f)
      .Patched(0x7d7758, 3.5f, 0.28f)
      .Patched(0x2c2b22, 3, 0.17f);
}

/// A groove round a limb.
Shape Crease(Vec3 place, Vec3 along, float radius, float width) {
  const Vec3 half = glm::normalize(along) * width / 2.f;
  return Rod(place - half, place + half, radius);
}

// The first bone blends softly into the palm, and the rest joins with a tighter blend so that the
// finger keeps its shape.
void AddDigit(Sculpture& hand, const Digit& joints, const std::array<float, 4>& radii) {
  hand.Add(Limb(joints[0], radii[0], joints[1], radii[1]), Leather(), 0.45f)
      .Add(Chain({{joints[1], radii[1]}, {joints[2], radii[2]}, {joints[3], radii[3]}}), Leather(), 0.1f);
}

/// Pads on the outside of a digit's bones, creases at its joints and a patch on its tip.
void TrimDigit(Sculpture& hand, const Digit& joints, float radius, Vec3 outward, int firstPad) {
  // Stops at the second bone, because turning `outward` below reads the joint two further on, and
  // a digit has four.
  for (int bone = firstPad; bone < 2; ++bone) {
    const Vec3 lift = outward * radius * 0.9f;
    hand.Coat(Limb(Lerp(joints[bone], joints[bone + 1], 0.45f) + lift, 0.62f,
                   Lerp(joints[bone], joints[bone + 1], 0.66f) + lift, 0.58f),
              0.13f, Rubber());
    // Turns the direction along with the bend at the joint, so that the next pad still lies on the
    // outside of a curled finger.
    outward = engine::RotationBetween(joints[bone + 1] - joints[bone], joints[bone + 2] - joints[bone + 1]) *
              outward;
  }
  for (const int joint : {1, 2}) {
    // The line between the neighbouring joints halves the bend, roughly, so the creases cut
    // squarely across it.
    const Vec3 along = joints[joint + 1] - joints[joint - 1];
    hand.Stain(Crease(joints[joint], along, radius + 0.25f, 0.09f).Repeated(Normalized(along) * 0.32f, 2),
               Stitches(), 0.03f, 0.55f);
  }
  hand.Coat(Ball(joints[3] + (joints[3] - joints[2]) * 0.2f, 1.25f), 0.04f, Patch());
}

void AddGlove(Sculpture& hand, const Posture& posture) {
  const auto& [side, wrist, toElbow, back, thumb, fingers] = posture;
  // The middle of the hand, halfway between the knuckles of the two middle fingers. Offsets from
  // it fan the palm out from the wrist.
  const Vec3 knuckles = (fingers[1][0] + fingers[2][0]) / 2.f;
  for (const Digit& finger : fingers) {
    // The four limbs start close together, at 0.3 of the knuckles' spacing, and their wide blend
    // melts them into one palm.
    hand.Add(Limb(wrist + (finger[0] - knuckles) * 0.3f, 1.9f, finger[0], 1.2f), Leather(), 0.9f);
  }
  // The ball of the thumb, and then the web between the thumb and the first finger.
  hand.Add(Limb(Lerp(wrist, thumb[0], 0.6f), 2.1f, thumb[1], 1.35f), Leather(), 1)
      .Add(Limb(Lerp(thumb[0], thumb[1], 0.5f), 1.1f, Lerp(wrist, fingers[0][0], 0.7f), 1.1f), Leather(), 1);
  AddDigit(hand, thumb, {1.4f, 1.3f, 1.15f, 0.98f});
  for (const Digit& finger : fingers) AddDigit(hand, finger, {1.1f, 1.03f, 0.94f, 0.85f});

  for (const Digit& finger : fingers) {
    const Vec3 bone = finger[1] - finger[0];
    // `back` belongs to the flat hand. It is turned by the angle between the palm and the finger's
    // first bone, so that it points out of that bone.
    TrimDigit(hand, finger, 1, engine::RotationBetween(finger[0] - wrist, bone) * back, 0);
    hand.Coat(Limb(Lerp(wrist, finger[0], 0.42f) + back * 1.75f + (finger[0] - knuckles) * 0.2f, 0.42f,
                   Lerp(wrist, finger[0], 0.72f) + back * 1.55f, 0.5f),
              0.12f, Rubber());
  }
  hand.Coat(Limb(fingers[0][0] + back * 1.2f, 1.15f, fingers[3][0] + back * 1.2f, 1.05f), 0.25f, Rubber());

  // One direction serves for all the postures, as each has its thumb on the side of negative x.
  // Pads start at the second bone, because the patch below covers the first.
  const Vec3 thumbOut = Normalized(Vec3(-1, 0.55f, -0.2f));
  TrimDigit(hand, thumb, 1.25f, thumbOut, 1);
  const Shape patch =
      Limb(thumb[0] + thumbOut * 1.9f, 1.5f, Lerp(thumb[0], thumb[1], 0.7f) + thumbOut * 1.5f, 1);
  // The stitches are a thin shell around a slightly larger copy of the patch, which shows as a
  // seam along its edge.
  hand.Coat(patch, 0.09f, Patch()).Stain(patch.Grown(0.25f).Hollow(0.07f), Stitches());
}

Vec3 UpTheArm(const Posture& posture, float distance) {
  return posture.wrist + Normalized(posture.toElbow) * distance;
}

void AddWrist(Sculpture& hand, const Posture& posture) {
  const auto at = [&](float distance) { return UpTheArm(posture, distance); };
  // Distances are from the wrist towards the elbow. Bare skin shows from 2.9, where the strap
  // ends, to 4.4, where the sleeve's cuff begins. It runs on to 6 inside the cuff, so no gap opens
  // between the two moulds.
  hand.Add(Rod(at(0), at(6), 2.55f, 0.5f), Mottled(0xab7f62, 0x92674d, 2), 0.8f)
      .Add(Rod(at(0.2f), at(2.9f), 2.85f, 0.35f), Rubber().Striped(0x1b1c1e, at(0.45f) - at(0), 0.25f, 0.7f))
      .Coat(Rod(at(0.9f), at(2.2f), 4).Within(Ball(at(1.5f) + Vec3(-1.5f, 2.4f, 0), 2.2f)), 0.14f, Patch());
}

void AddSleeve(Sculpture& sleeve, const Posture& posture) {
  const auto at = [&](float distance) { return UpTheArm(posture, distance); };
  sleeve.Add(Limb(at(9), 3.5f, at(kSleeveLength), 5.4f).Ragged(0.45f, Vec3(4.5f, 3, 2.4f)), Camouflage())
      .Add(Rod(at(4.4f), at(8.2f), 3.75f, 0.7f).Ragged(0.18f, 2), Cloth(0x565b40, 2), 0.2f)
      .Stain(Crease(at(5.3f), posture.toElbow, 5, 0.08f).Repeated(at(2) - at(0), 2), Plain(0x3c4229));
}

Model CastHands() {
  constexpr int kGloveTriangles = 860, kSleeveTriangles = 190;
  std::vector<Mould> moulds;
  for (const Posture& posture : kPostures) {
    // The glove gets finer cells and more triangles than the sleeve, which is larger but has far
    // less detail.
    Mould glove{.cell = 0.18f, .triangles = {kGloveTriangles}};
    Mould sleeve{.cell = 0.5f, .triangles = {kSleeveTriangles}, .density = 0.35f};
    AddGlove(glove.sculpture, posture);
    AddWrist(glove.sculpture, posture);
    AddSleeve(sleeve.sculpture, posture);
    // Holding counts on this order: the glove of hold n is part 2n and its sleeve part 2n + 1.
    moulds.insert(moulds.end(), {glove, sleeve});
  }
  Model model;
  Cast(model, moulds, {.textureSize = 1024, .shadeReach = 1.6f, .topLight = 0.15f});
  return model;
}

const Model& AllHands() {
  // Cast on the first call and kept until the program ends, so references into it, such as the one
  // that Texture returns, stay valid.
  static const Model kHands = CastHands();
  return kHands;
}

}  // namespace

Hand Hand::Holding(Hold hold, Side side) {
  const Posture& posture = kPostures[hold];
  // Negates x when the other hand is asked for: a wrist at (2, -2, -7.6) moves to (-2, -2, -7.6).
  // The mesh, the wrist and the arm's direction must all be flipped alike, or Skin would bend the
  // hand in the wrong place.
  const Vec3 flip(side == posture.side ? 1 : -1, 1, 1);
  // A copy, so that appending the sleeve leaves the shared model as it was.
  Mesh mesh = AllHands().parts[2 * hold].levels[0].mesh;
  mesh.Append(AllHands().parts[2 * hold + 1].levels[0].mesh);
  return {mesh.Placed({}, {}, flip), posture.wrist * flip, Normalized(posture.toElbow) * flip};
}

const engine::Picture& Hand::Texture() { return AllHands().materials[0].texture.picture; }

Mesh Hand::Skin(int forearmBone, int handBone) const {
  return mesh.Changed([&](Vertex& vertex) {
    // Puts the wrist at the origin. The distance along the arm below is measured from there, so
    // this has to come first.
    vertex.position -= wrist;
    // Blends from the hand to the forearm across the wrist: up to 1.5 before it a vertex follows
    // the hand alone, from 3.5 beyond it the forearm alone, and at 1 both by half.
    const float arm = Ramp(-1.5f, 3.5f, glm::dot(vertex.position, toElbow));
    // A bone without weight is given as 0, and the two weights always add up to 1.
    vertex.bones = {arm < 1 ? handBone : 0, arm > 0 ? forearmBone : 0, 0, 0};
    vertex.weights = {1 - arm, arm, 0, 0};
  });
}

}  // namespace forge::guns
