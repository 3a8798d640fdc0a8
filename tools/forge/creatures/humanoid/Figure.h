#pragma once

#include <array>

#include "forge/creatures/Flesh.h"
#include "forge/creatures/humanoid/Build.h"

namespace forge::creatures {

struct Complexion {
  int skin, shade, eyes;
};
inline constexpr Complexion kAshen{0xb4bba6, 0x858f80, 0xfff2b0}, kMouldy{0x9db474, 0x697f4e, 0xffe640},
    kDrowned{0x9fb7bd, 0x6a8594, 0xe0ffff}, kSallow{0xd0bf8c, 0x9c8a5e, 0xff5a30},
    kLivid{0xb49cb0, 0x806a88, 0xffe070}, kRaw{0xc9806c, 0x93463f, 0xfff080},
    kPallid{0xdcd6c8, 0xa8a39c, 0xff3820};

enum class Face { kHuman, kSkull, kFanged, kDragon };

/// A two-legged creature in the making: born naked, then dressed and hurt from the inside outwards.
/// Heights are those of Build.h; lengths along an arm are measured down from the shoulder.
class Figure {
 public:
  static constexpr float kNoSleeve = 0, kShortSleeve = 5, kRolledSleeve = 9, kLongSleeve = 13.6f;

  Figure(const Build& build, const Complexion& complexion, Face face = Face::kHuman);

  // Clothes.cpp
  Figure& Trousers(const Paint& paint, float leftHem = 3.4f, float rightHem = 3.4f);
  Figure& Shoes(int hex, float top = 3.2f);
  Figure& Belt(int hex);
  /// `torn` is the share that is missing.
  Figure& Shirt(const Paint& paint, float sleeve, float hem = 23, float torn = 0.2f);
  /// Open in front by `gap` to each side.
  Figure& Jacket(const Paint& paint, float sleeve, float gap, float hem = 22);
  Figure& Skirt(const Paint& paint, float hem);
  Figure& Collar(const Paint& paint);
  Figure& Tie(int hex);
  Figure& Braces(const Paint& paint);
  /// From one shoulder to the other hip.
  Figure& Sash(const Paint& paint, float lean = 1);
  Figure& Apron(const Paint& paint, float hem, float top = 33);
  Figure& Band(float y, float height, const Paint& paint);
  Figure& Cuffs(float from, float to, const Paint& paint, float thickness = 0.12f);
  Figure& Gloves(const Paint& paint);
  Figure& Pockets(float y, const Paint& paint);
  Figure& Number(std::string_view digits, int hex, float y = 30.5f);
  Figure& Breastplate(const Paint& paint);
  Figure& Pauldron(int side, const Paint& paint, int spikes = 0);
  Figure& Pauldrons(const Paint& paint, int spikes = 0);
  Figure& Greaves(const Paint& paint);
  /// Cylinders on the back.
  Figure& Tanks(const Paint& paint, float radius);

  // Headwear.cpp
  Figure& Hair(int hex, float cover = 0.8f);
  Figure& LongHair(int hex);
  Figure& Mohawk(int hex);
  Figure& Beard(int hex);
  Figure& Cap(const Paint& paint);
  Figure& PeakedCap(int hex);
  Figure& Hat(const Paint& paint, float brim, float height);
  Figure& HardHat(const Paint& paint, float brim = 0.6f);
  Figure& FootballHelmet(int hex, int stripeHex);
  Figure& VisorHelmet(const Paint& paint, const Paint& visor);
  Figure& Hood(const Paint& paint);
  Figure& GasMask(int lensHex);
  Figure& Horns(float length, const Paint& paint = Ivory());
  Figure& Bandages();
  Figure& BareBrain();

  // Afflictions.cpp
  Figure& Wound(float x, float y, float radius);
  Figure& BareRibs(int side);
  /// The flesh is gone from the forearm.
  Figure& BareBone(int side);
  Figure& Stitches(Vec2 from, Vec2 to);
  /// Swellings over the shoulders and the back.
  Figure& Boils(const Paint& paint, float radius);
  /// A swollen belly that shows what is inside.
  Figure& Sac(const Paint& paint, float y, float radius);
  Figure& BackSpikes(const Paint& paint, float length);
  Figure& ArmSpikes(const Paint& paint, float length);
  Figure& Claws(float length);
  /// Glowing fissures in the skin.
  Figure& Cracks(int hex);
  /// What runs from the mouth, blood unless this is called.
  Figure& Drool(const Paint& paint);

  /// The point of the trunk as it is now, seen from the front or from behind.
  Vec3 Front(float x, float y) const { return Touch(trunk, {x, y, 0}, -kForward); }
  Vec3 Back(float x, float y) const { return Touch(trunk, {x, y, 0}, kForward); }

  /// `size` multiplies the build's. Bosses are seen larger, so `detail` multiplies their triangles.
  Creature Finish(float size = 1, float detail = 1);

  const Build& build;
  const Paint skin;
  Sculpture trunk, head;
  std::array<Sculpture, 2> arms;

 private:
  // Anatomy.cpp
  void SculptTrunk();
  void SculptBelly();
  void SculptLeg(int side);
  void SculptArm(int side);
  void SculptSkull(Face face, const Paint& eyes);
  void SculptJaws(Face face);
  void SculptDragonHead(const Paint& eyes);
  /// From where a hand is sculpted to where it is on the arm.
  Shape AtWrist(const Shape& shape) const;
  static Vec3 Fingertip(int finger);

  Sculpture& Arm(int side) { return arms[side == kRightSide]; }
  Shape NeckHole(float depth) const;
  void Sleeves(const Paint& paint, float length, float thickness);
  void Weather();

  const int seed_;
  Paint drool_ = Blood();
};

}  // namespace forge::creatures
