#pragma once

namespace game {

/// The tags that hit tests and effects compare against.
struct Tag {
  static constexpr char left[] = "L";
  static constexpr char right[] = "R";
  static constexpr char middle[] = "middle";
  static constexpr char npc[] = "Npc";
  static constexpr char Head[] = "Head";
  static constexpr char ArmR[] = "armR";
  static constexpr char ArmL[] = "armL";
  static constexpr char LegR[] = "legR";
  static constexpr char LegL[] = "legL";
  static constexpr char Wooden[] = "Wooden";
  static constexpr char Iron[] = "Iron";
  static constexpr char Earth[] = "Earth";
  static constexpr char LeftFoot[] = "LeftFoot";
  static constexpr char Weapon[] = "Weapon";
  static constexpr char FireBottle[] = "FireBottle";
  static constexpr char Sky[] = "Sky";
};

/// Every enemy has exactly one collider on this layer, tagged `Tag::LeftFoot`.
inline constexpr int kFeetLayer = 12;

}  // namespace game
