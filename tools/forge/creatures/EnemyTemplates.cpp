/*
 * Builds one YAML template per row of the enemy table. `EnemyTemplates` splits the text and maps
 * column names to cells, and an `Outfitter` turns that row into text. Its steps gather component
 * fields and attached children separately, and `Write` joins them at the end. A row of the wrong
 * length or an unknown weapon stops the bake with an exception.
 */
#include "forge/creatures/EnemyTemplates.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Strings.h"
#include "forge/creatures/Armoury.h"

namespace forge::creatures {
namespace {

using Row = std::map<std::string_view, std::string_view>;

// Serves one row and one call of `Write`, since fields and children pile up in its members. It
// keeps a reference to the row, whose views in turn point into the table's text, so both must
// outlive it.
class Outfitter {
 public:
  explicit Outfitter(const Row& row) : row_(row) {}

  std::string Write() {
    Link("sliderHp", "sliderHp");
    Link("ParticleSystem_BaoTou", Attach("Crown", "HeadBurst"));
    AddAbility();
    AddProjectile();
    AddWeapon();
    if (Flies()) {
      Link("DieParticleSystem", Attach("", "FlyerBurst"));
      Link("SkinnedMeshRenderer", "jiangshi/body");
    }
    // Everything above has to run first, because `Link` and `Attach` only collect what is printed
    // from here on.
    std::string text = fmt::format("include: Prefabs/Enemy/Targets/{}\n{}:\n{}patch:\n", row_.at("DBEnemy"),
                                   Component(), fields_);
    for (const auto& [anchor, children] : children_) {
      text += fmt::format("  {}:\n    children:\n{}", anchor.empty() ? "." : "$" + anchor, children);
    }
    // "Weapon" is the part name that the armoury gives to each carried weapon; the trigger joins
    // the collider on that node.
    if (!Is("WeaponID", "0")) text += "  $Weapon: {ColliderTriggle: {}}\n";
    return text;
  }

 private:
  // Compares the exact text of the cell. A column missing from the table throws instead of
  // counting as a mismatch.
  bool Is(std::string_view column, std::string_view value) const { return row_.at(column) == value; }
  bool Flies() const { return Is("Flight_Walk", "Flight"); }

  // The first match wins, so the order is a ranking: a boss that carries a weapon becomes
  // "WeaponZombies", and one that flies becomes "FlightZombies" even if armed.
  const char* Component() const {
    if (Flies()) return "FlightZombies";
    if (!Is("WeaponID", "0")) return "WeaponZombies";
    if (Is("Special", "Snake")) return "SnakeZombies";
    if (Is("LongAttackAni", "Zhaohuan")) return "SummonZombies";
    return Is("Boos_Critters", "Boss") ? "Boss" : "Zombies";
  }

  void Link(std::string_view field, std::string_view target) {
    fields_ += fmt::format("  {}: {}\n", field, target);
  }

  /// Returns the reference to it. An empty anchor is the root.
  std::string Attach(const std::string& anchor, std::string_view effect, std::string_view name = {},
                     std::string_view folder = "Effects") {
    // `Attach("Mouth", "FlameBreath")` adds a child that includes
    // `Prefabs/Enemy/Effects/FlameBreath` and returns "$FlameBreath" for `Link`. The name is
    // written in quotes so that a weapon id stays a string in YAML.
    if (name.empty()) name = effect;
    children_[anchor] +=
        fmt::format("      - {{name: \"{}\", include: Prefabs/Enemy/{}/{}}}\n", name, folder, effect);
    return fmt::format("${}", name);
  }

  void AddAbility() {
    struct Effect {
      const char *ability, *field, *anchor, *effect;
    };
    constexpr Effect kEffects[] = {{"Invincible", "ParticleSystem_InvincibleEffects", "Aura", "Shield"},
                                   {"Cure", "ParticleSystem_Cure", "Aura", "Healing"},
                                   {"Resurgence", "ParticleSystem_Resurgence", "Aura", "Rising"},
                                   {"PenHuo", "ParticleSystem_Resurgence", "Mouth", "FlameBreath"},
                                   {"Snake", "ParticleSystem_Born", "Aura", "Emergence"},
                                   {"Fission", "m_ParticleSystemEffects", "Aura", "Split"}};
    // `Special` holds a single value, so at most one entry applies, and two entries may fill the
    // same field.
    for (const Effect& effect : kEffects) {
      if (Is("Special", effect.ability)) Link(effect.field, Attach(effect.anchor, effect.effect));
    }
    if (Is("Special", "Destruction")) Attach("", "SelfDestruct", "自爆僵尸");
  }

  void AddProjectile() {
    if (!Is("AttackType", "Long")) return;
    // These two animations throw from the right hand; any other long attack starts at the mouth.
    // All three effects are attached as "Projectile", so that the paths below work for each of
    // them.
    const bool isRock = Is("LongAttackAni", "Yuanchenggongji_01"),
               isSummons = Is("LongAttackAni", "Zhaohuan");
    Link("StartPos", isRock || isSummons ? "$GripR" : "$Mouth");
    Link("m_ParticleSystem", Attach("",
                                    isRock      ? "ThrownRock"
                                    : isSummons ? "SummonThrow"
                                                : "Spit",
                                    "Projectile"));
    Link("m_ParticleSystemEffects", isRock ? "Projectile/Impact" : "Projectile/Flight");
    Link("m_ShotParticleSystemEffects", "Projectile/Impact");
    if (isRock) Link("MeshRenderer", "Projectile/Rock");
  }

  void AddWeapon() {
    if (Is("WeaponID", "0")) return;
    Link("weaponL", "$GripL");
    Link("weaponR", "$GripR");
    // The id is compared as text with the cell. The weapon and its burst go to the same hand, the
    // left for shields, while both hands are linked above in either case.
    for (const CarriedWeapon& weapon : CarriedWeapons()) {
      if (!Is("WeaponID", std::to_string(weapon.id))) continue;
      const char* grip = weapon.isShield ? "GripL" : "GripR";
      Attach(grip, row_.at("WeaponID"), {}, "Weapons");
      Attach(grip, "WeaponBurst", "WeaponExplode");
      return;
    }
    throw std::runtime_error(
        fmt::format("{} carries the unknown weapon {}", row_.at("DBEnemy"), row_.at("WeaponID")));
  }

  const Row& row_;
  std::string fields_;
  std::map<std::string, std::string> children_;
};

}  // namespace

Outputs EnemyTemplates(std::string_view table) {
  // Trimming first removes a final line break, which would otherwise leave an empty last row that
  // fails the length check.
  const std::vector<std::string_view> lines = engine::Split(engine::Trim(table), '\n'),
                                      columns = engine::Split(lines[0], ',');
  Outputs templates;
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string_view> cells = engine::Split(lines[line], ',');
    if (cells.size() != columns.size())
      throw std::runtime_error(
          fmt::format("line {} of the enemy table needs {} cells", line + 1, columns.size()));
    Row row;
    for (size_t i = 0; i < cells.size(); ++i) row[engine::Trim(columns[i])] = engine::Trim(cells[i]);
    // The file is named by `DBEnemy`, so a later row with the same name replaces an earlier one.
    templates[fmt::format("Prefabs/Enemy/{}.yaml", row.at("DBEnemy"))] = Outfitter(row).Write();
  }
  return templates;
}

}  // namespace forge::creatures
