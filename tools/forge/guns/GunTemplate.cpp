#include "forge/guns/GunTemplate.h"

#include <nlohmann/json.hpp>

#include "forge/guns/StateChart.h"
#include "forge/kit/Noise.h"
#include "game/core/Constant.h"
#include "game/data/WeaponType.h"

namespace forge::guns {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kRotaryBarrels = 6;

Json ToJson(Vec3 v) { return {v.x, v.y, v.z}; }

Json PartAt(const std::string& part, Vec3 centimetres) {
  return {{"include", "Prefabs/Guns/Parts/" + part}, {"position", ToJson(centimetres * kCentimetre)}};
}

/// Fire points, flashes and smoke.
Json MuzzleParts(const Gun& gun, const Layout& layout) {
  const int barrels = gun.barrelCircle > 0 ? kRotaryBarrels : 1;
  Json parts = Json::array({PartAt("Smoke", gun.muzzle)}), flashes;
  for (int barrel = 0; barrel < barrels; ++barrel) {
    const Vec3 mouth =
        gun.muzzle + engine::AroundAxis(kForward, 360.f * barrel / barrels) * kUp * gun.barrelCircle;
    parts.push_back({{"name", "FIRESPOT"}, {"position", ToJson(mouth * kCentimetre)}});
    flashes.emplace_back(PartAt("Flash", mouth))["scale"] = gun.flashSize;
  }
  parts.push_back(layout.isDefault ? flashes[0] : Json{{"name", "Point001"}, {"children", flashes}});
  if (gun.action == Gun::Action::kBurner) {
    for (const char* part : {"Flame", "FlameReach", "PilotLight"}) parts.push_back(PartAt(part, gun.muzzle));
  }
  return parts;
}

/// The light and the spent cases: on the gun in the default layout, and otherwise where it is at the hip.
Json SideParts(const Gun& gun, const Layout& layout) {
  const auto place = [&](Vec3 point) {
    if (layout.isDefault) return point;
    return glm::inverse(layout.pose.Rotation()) * (gun.hip.Carry(point) - layout.pose.position / kCentimetre);
  };
  return Json::array(
      {PartAt("Light", place(gun.muzzle + Vec3(-8, 10, 0))), PartAt("Shells", place(gun.ejectionPort))});
}

/// The game reads the curves 0.02 further on for each shot of a burst. It adds up the sideways one, so that
/// swings evenly about 0; the upward one climbs and then wavers.
Json Spread(const Gun& gun, int id) {
  constexpr float kStep = 0.02f, kSway = 0.012f, kClimb = 0.03f;
  constexpr int kShots = 96, kShotsToKey = 3, kShotsToClimb = 12;
  const auto wander = [id](int shot) {
    return Ramp(0, kShotsToClimb, shot) * Noise({shot / 7.f, id + 0.5f, 0.5f});
  };
  const auto rounded = [](float value) { return std::round(value * 1e4) / 1e4; };
  Json x, y;
  for (int shot = 0; shot <= kShots; shot += kShotsToKey) {
    // The last value holds for the rest of a long belt.
    const float drift = shot == kShots ? 0 : wander(shot + kShotsToKey) - wander(shot);
    const float rise = Ramp(0, kShotsToClimb, shot) * (0.6f + 0.4f * Hash(id, shot));
    x.push_back({rounded(shot * kStep), rounded(gun.spread * kSway * drift)});
    y.push_back({rounded(shot * kStep), rounded(gun.spread * kClimb * rise)});
  }
  return {{"id", id}, {"x", x}, {"y", y}};
}

/// What is thrown waits in the pistol's hand, and is copied from there into any other.
Json HandItems() {
  const Vec3 inPalm = Vec3(-0.9f, -0.3f, 0.2f) - Hand::Holding(Hand::kGrip, Hand::kRightSide).wrist;
  Json items;
  for (const char* item : {"Grenade", "SmokeBomb", "FlashBomb", "FireBomb"})
    items.push_back(PartAt(item, inPalm));
  return items;
}

}  // namespace

std::string GunTemplate(const Gun& gun, const Layout& layout, const std::vector<Move>& moves) {
  Json root = {{"model", layout.ModelPath()},
               {"active", false},
               {"position", ToJson(layout.pose.position)},
               {"rotation", ToJson(layout.pose.degrees)},
               {"Animator", StateChart(gun, layout, moves)},
               {"SoundSource", {{"spatial", false}}},
               {"AudioEvent", Json::object()},
               {"GunProp", Spread(gun, layout.id)}};
  for (const std::string& barrel : layout.barrels)
    root["patch"][barrel]["children"] = MuzzleParts(gun, layout);
  for (const Json& part : SideParts(gun, layout)) {
    (layout.isDefault ? root["patch"][layout.GunPath()] : root)["children"].push_back(part);
  }
  if (layout.id == static_cast<int>(game::WeaponType::Pistol)) {
    root["patch"][game::Constant::RightHand]["children"] = HandItems();
  }
  // Patches come last, so this one reaches all that the others have added.
  root["patch"]["."]["layerBelow"] = "Hands";
  // JSON is YAML.
  return root.dump() + '\n';
}

}  // namespace forge::guns
