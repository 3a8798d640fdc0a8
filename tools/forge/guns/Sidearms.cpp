/*
 * Builds the pistols and the submachine gun. ServicePistol and M9 start from PistolFrame, which
 * makes what stays still, and then switch to the action group for the slide; MachinePistol and
 * Submachine are built from an empty Gun. After On(kAction) nothing here switches back, so parts
 * of the body have to be added before it.
 */
#include "forge/guns/Arsenal.h"
#include "forge/guns/Fittings.h"

namespace forge::guns {
namespace {

/// A pistol's frame, grip and magazine, held in both hands.
Gun PistolFrame(const Paint& frame, const Paint& grip) {
  // The frame, grip, trigger and magazine all hang from this height, so they move together when it
  // changes.
  constexpr float kUnderside = -2.9f;
  Gun gun;
  gun.Add(Plate({{-11.4, -1.2},
                 {-9.6, -0.8},
                 {8.4, -0.8},
                 {8.4, -2.5},
                 {7.6, kUnderside},
                 {-8.4, kUnderside},
                 {-9.4, -1.9},
                 {-11.4, -1.7}},
                1.35f, 0.25f),
          frame);
  Serrations(gun, {4.2f, 7.4f}, {-3, -2.1f}, 1, frame);
  Screws(gun, {{-7.8f, -1.7f}, {1.2f, -1.7f}});
  Grip(gun, kUnderside, grip);
  Trigger(gun, kUnderside, frame);
  GripMagazine(gun, kUnderside, 9.1f, Steel());
  gun.Add(Bar({-4.6f, -1.6f}, {-1.5f, -0.95f}, 1.62f, 0.1f), Blued())
      .Add(Plate({{-9.3, -0.9}, {-9.3, 0.6}, {-10.4, 1.2}, {-11, 0.8}, {-10.3, 0}, {-10.2, -0.9}}, 0.35f, 0),
           Blued());
  Barrel(gun, {-2, 10.2f}, 0.72f, Steel());
  gun.action = Gun::Action::kSlide;
  gun.travel = 3.4f;
  gun.magazineSound = "Pistol";
  gun.leftHold = Hand::kCup;
  // Both hands take the same place, the left one cupped. This is a copy, so a later change to
  // rightHand would not reach it.
  gun.leftHand = gun.rightHand;
  // Replaces the whole resting place, where the submachine gun only shifts the one it has.
  gun.hip = {{13.5f, -6.8f, 47}, {-2.5f, -11, -4}};
  gun.flashSize = 0.5f;
  gun.ejectionPort = {1, 1.5f, 0};
  return gun;
}

// Both sights rise 0.85 above `top`, which must be the height of the slide where they stand. They
// join the current group, so this is called after On(kAction) to make them travel with the slide.
void PistolSights(Gun& gun, float top) {
  NotchSight(gun, {-8.9f, top}, top + 0.85f, Blued());
  FrontBlade(gun, {7.8f, top}, top + 0.85f, Blued());
}

}  // namespace

Gun ServicePistol() {
  Gun gun = PistolFrame(Polymer(), Walnut());
  gun.On(Gun::kAction)
      .Add(Plate({{-9.5, -0.85}, {8.6, -0.85}, {9.7, -0.3}, {9.7, 1.65}, {-9.1, 1.65}}, 1.3f, 0.42f), Steel())
      .Engrave(Block({0, 1.5f, -0.3f}, {2, 0.85f, 2}, 0.2f), 0.15f, Soot())
      .Emboss(Block({0, 1.6f, -0.3f}, {2, 0.75f, 1.8f}, 0.15f), 0.1f, Brass())
      .Engrave(Block({0, 0.1f, -9.5f}, {0.5f, 0.9f, 0.4f}, 0.2f), 0.12f, Blued());
  Serrations(gun, {-8.3f, -4.8f}, {-0.5f, 1.1f}, 0.55f, Steel());
  Serrations(gun, {5.6f, 8}, {-0.5f, 1.1f}, 0.55f, Steel());
  Stamp(gun, {-3.6f, 4.4f}, -0.35f, 0x3a3d42);
  PistolSights(gun, 1.65f);
  return gun;
}

Gun M9() {
  Gun gun = PistolFrame(Enamel(kTan), Polymer());
  // Overlaps the frame's barrel, which ends at 10.2, and carries it on to 11.6, 2 beyond the front
  // of this slide.
  Barrel(gun, {9, 11.6f}, 0.72f, Steel());
  Torch(gun, {0, -4.2f, 13.2f}, Polymer());
  // Between z = -1.2 and 6.8 the top drops to 0.25, below the barrel's radius of 0.72, so the
  // barrel lies open there. The full height returns from 7.4, where the front sight needs it at
  // 7.8.
  const Outline slide = {{-9.6, -0.85}, {9.6, -0.85}, {9.6, 1.5},  {7.4, 1.5},
                         {6.8, 0.25},   {-1.2, 0.25}, {-2.2, 1.5}, {-8.9, 1.5}};
  gun.On(Gun::kAction).Add(Plate(slide, 1.35f, 0.35f), Blued());
  Serrations(gun, {-6.2f, -3.2f}, {-0.5f, 1}, 0.45f, Blued());
  Stamp(gun, {-1, 6}, -0.6f);
  Selector(gun, {-8.1f, 0.3f}, 1.35f);
  PistolSights(gun, 1.5f);
  gun.kick = 0.8f;
  return gun;
}

Gun MachinePistol() {
  constexpr float kUnderside = -3;
  Gun gun;
  // The lower bar reaches 0.2 and the cover starts at 0, so the two overlap.
  gun.Add(Bar({-13, 9}, {kUnderside, 0.2f}, 2.15f), Parkerised())
      .Add(Bar({-12.6f, 9.3f}, {0, 2.4f}, 1.95f, 0.3f), Blued())
      .Engrave(Block({0, 2.4f, 0}, {0.3f, 0.4f, 6}, 0.25f), 0.2f, Soot());
  Panel(gun, {-11, -3}, {-2.2f, -0.7f}, Parkerised());
  Vents(gun, {-1, 4}, {0.7f, 1.7f}, 1, 1);
  Stamp(gun, {-10.5f, -3.5f}, -1.7f);
  Screws(gun, {{7.6f, -1.6f}, {-12, -1.4f}, {-1.6f, -1.8f}});
  Selector(gun, {3, -1.7f}, 2.15f);
  // The path ends at x = 0, where the wire and its mirrored twin meet to close the stock. At x =
  // -2.5 with radius 0.3 it just clears the body's half width of 2.15.
  gun.Pair(Wire({{-2.5f, -2.3f, -4}, {-2.5f, -2.3f, -15}, {-1.6f, -7, -15.6f}, {0, -7.4f, -15.6f}}, 0.3f),
           Steel());
  Grip(gun, kUnderside, Polymer());
  Trigger(gun, kUnderside, Parkerised());
  GripMagazine(gun, kUnderside, 18, Blued());
  Barrel(gun, {9, 11.5f}, 0.9f, Steel());
  Suppressor(gun, 12, Enamel(kOlive));
  PeepSight(gun, {-11, 2.4f}, 4.4f, Blued());
  FrontPost(gun, {7.6f, 2.4f}, 4.4f, Blued());
  // The knob stands at 4.5 in the slot that runs from -6 to 6. Drawn back by the full travel of 6
  // it is at -1.5, still within the slot.
  gun.On(Gun::kAction).Add(Peg({0, 2, 4.5f}, {0, 3.3f, 4.5f}, 0.8f), Steel());
  gun.action = Gun::Action::kSlide;
  gun.travel = 6;
  gun.magazineSound = "Submachine";
  gun.leftHold = Hand::kGrip;
  gun.hip = {{18, -10, 48}, {-1, -5, 4}};
  gun.eyeRelief = 22;
  gun.kick = 0.35f;
  gun.flashSize = 0.6f;
  gun.spread = 1.3f;
  return gun;
}

Gun Submachine() {
  constexpr float kUnderside = -4;
  Gun gun;
  // The tube starts 1 inside the receiver, which hides its closed end.
  gun.Add(Bar({-12, 14}, {-1.7f, 2.9f}, 1.7f, 1.1f), Blued()).Add(Tube({13, 28}, 2, 1.05f, 10), Blued());
  Panel(gun, {-10.5f, 3}, {-0.5f, 0.3f}, Blued());
  Stamp(gun, {-8, -1}, 0.8f);
  Carrier(gun, {4.5f, 10}, 0.9f, {-3, 2.1f, 23});
  gun.Add(Plate({{-11, -1.4}, {4.6, -1.4}, {4.6, kUnderside}, {-9.5, kUnderside}}, 1.55f, 0.35f), Polymer())
      .Add(Plate({{4.6, -1}, {10, -1}, {10, -4.6}, {4.6, -5.2}}, 1.35f), Blued())
      .Add(Plate({{12, 1.1}, {26.5, 1.1}, {26.5, -2.4}, {24, -2.9}, {13.4, -3.7}, {12, -3}}, 2.25f, 1),
           Polymer(0x4b5a3a))
      .Add(Bar({-13.4f, -11.5f}, {-3.4f, 2.8f}, 1.9f, 0.6f), Polymer())
      .Pair(Bar({-29, -4}, {-0.9f, -0.1f}, 0.2f, 0).At(kRight * -1.9f), Steel());
  Serrations(gun, {14.5f, 24.5f}, {-2.4f, -0.2f}, 1.2f, Polymer(0x4b5a3a));
  Screws(gun, {{3.4f, -2.8f}, {-9.2f, -2.5f}, {25.3f, 0}});
  Selector(gun, {-4.6f, -2.8f}, 1.55f);
  ButtPad(gun, -29, {-8, 2});
  Grip(gun, kUnderside, Polymer());
  Trigger(gun, kUnderside, Polymer());
  Magazine(gun, {.well = {7.3, -4}, .length = 17, .depth = 3.7f, .halfWidth = 1, .curve = 32}, Parkerised());
  Barrel(gun, {26, 30}, 0.85f, Blued());
  // No position is passed, so this has to work from what the gun already holds, and Barrel comes
  // first.
  FlashHider(gun, Parkerised());
  // Both sights get the height 5.2, although they stand on different bases, 2.9 and 2.4; the line
  // between them stays level.
  PeepSight(gun, {-8.5f, 2.9f}, 5.2f, Parkerised());
  FrontPost(gun, {27, 2.4f}, 5.2f, Blued());
  // This point lies on the handguard's underside, which is at about -3.24 there; move it when that
  // outline changes.
  Cradle(gun, {19.5f, -3.3f});
  gun.magazineSound = "Submachine";
  gun.hip.position += Vec3(-1, 1.5f, 1);
  gun.kick = 0.7f;
  gun.flashSize = 0.8f;
  return gun;
}

}  // namespace forge::guns
