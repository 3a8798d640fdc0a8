#pragma once

#include "forge/guns/Finishes.h"
#include "forge/guns/Gun.h"

// The parts that many guns share. Each also tells the gun what it means for its handling, and leaves the work
// on the group kBody. Points are (z, y).
namespace forge::guns {

// Fittings.cpp

/// The trigger at z = 0 and its guard, below a receiver whose underside is at `y`.
void Trigger(Gun& gun, float y, const Paint& guard);
/// A pistol grip behind the trigger.
void Grip(Gun& gun, float y, const Paint& paint);
/// An upright grip for the left hand, hanging from `top`.
void Foregrip(Gun& gun, Vec2 top, const Paint& paint);
/// Puts the left hand round a fore-end whose underside is at `bottom`.
void Cradle(Gun& gun, Vec2 bottom);

struct MagazineSize {
  /// The middle of its top.
  Vec2 well;
  float length = 15, depth = 6, halfWidth = 1.15f;
  /// How far it points forward at the top, and how much more at the bottom, in degrees.
  float rake = 3, curve = 18;
};
void Magazine(Gun& gun, const MagazineSize& size, const Paint& paint);
/// One inside the grip, reaching `length` below the underside `y`.
void GripMagazine(Gun& gun, float y, float length, const Paint& paint);
/// Cartridges that hang from the left of the feed at `top` down into a box.
void Belt(Gun& gun, Vec3 top, int rounds);
/// The shell that a shotgun's reload pushes in at `port`.
void Shell(Gun& gun, Vec2 port, int hex);
Piece ShellHull(Vec3 base, Vec3 tip);

/// An ejection port with the bolt showing in it, and a handle that sticks out on the left at `handle`.
void Carrier(Gun& gun, Span portZ, float portY, Vec3 handle);
/// A turning bolt, its rear at `z`.
void Bolt(Gun& gun, float z, const Paint& paint);

void Barrel(Gun& gun, Span z, float radius, const Paint& paint);
/// These go on the barrel's end.
void FlashHider(Gun& gun, const Paint& paint);
void MuzzleBrake(Gun& gun, const Paint& paint);
void Suppressor(Gun& gun, float length, const Paint& paint);

/// A stock that slides on a tube, and a skeleton one that folds; both reach back from `z`.
void SlidingStock(Gun& gun, float z, const Paint& paint);
void FoldingStock(Gun& gun, float z, const Paint& paint);
/// A one-piece stock behind a receiver that ends at `z`, held by its wrist. It comes after the trigger.
void SportingStock(Gun& gun, float z, Span y, const Paint& paint);
void ButtPad(Gun& gun, float z, Span y);
/// Folded back under the barrel from `pivot`.
void Bipod(Gun& gun, Vec2 pivot);
/// A lamp whose lens is at `front`.
void Torch(Gun& gun, Vec3 front, const Paint& paint);

inline constexpr float kRailHeight = 0.85f;
/// A toothed rail that stands on height `y`.
void Rail(Gun& gun, Span z, float y, const Paint& paint);
void SideRails(Gun& gun, Span z, float y, float halfWidth, const Paint& paint);

// FittingsSights.cpp: each stands on `base`, and the line of sight is at height `line`.

void PeepSight(Gun& gun, Vec2 base, float line, const Paint& paint);
void NotchSight(Gun& gun, Vec2 base, float line, const Paint& paint);
/// A blade with a bright tip.
void FrontBlade(Gun& gun, Vec2 base, float line, const Paint& paint);
/// A blade between guards, on a tower.
void FrontPost(Gun& gun, Vec2 base, float line, const Paint& paint);
/// A wire ring with a bead, for guns that are pointed more than aimed.
void RingSight(Gun& gun, Vec2 base, float line, const Paint& paint);
void RedDot(Gun& gun, Vec2 base, const Paint& paint, int dotHex = kSightRed);
void HoloSight(Gun& gun, Vec2 base, const Paint& paint, int dotHex = kSightRed);

struct ScopeSize {
  /// Of the eyepiece's rear.
  float z;
  float base, line;
  float length = 26;
  float bell = 2.5f;
  int reticleHex = kSightRed;
};
void Scope(Gun& gun, const ScopeSize& size, const Paint& paint, const Paint& mounts);

// FittingsMarks.cpp: these go on both sides of the current group's pieces.

void Screws(Assembly& gun, const std::vector<Vec2>& places, const Paint& paint = Steel());
/// `count` dark slots, the first over `z` and `y`, each `pitch` further forward.
void Vents(Assembly& gun, Span z, Span y, float pitch, int count);
/// Upright grooves.
void Serrations(Assembly& gun, Span z, Span y, float pitch, const Paint& paint);
/// A shallow recess.
void Panel(Assembly& gun, Span z, Span y, const Paint& paint);
/// A row of stamped characters, too small to read.
void Stamp(Assembly& gun, Span z, float y, int hex = 0xb4b6b2);
/// A fire selector with its marks, on a side that is `halfWidth` out.
void Selector(Assembly& gun, Vec2 place, float halfWidth);

}  // namespace forge::guns
