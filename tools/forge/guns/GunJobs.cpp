/*
 * Plans the jobs that bake the hands' texture, the items, the guns and the icons. A gun's job
 * takes its design and layout, builds a rig and the moves from them, and records each move as a
 * clip of the model. The model, its texture and its template come out of the same job, so they are
 * made from the same moves.
 */
#include "forge/guns/GunJobs.h"

#include "forge/guns/Arsenal.h"
#include "forge/guns/GunTemplate.h"
#include "forge/guns/Icons.h"
#include "forge/guns/Items.h"
#include "forge/kit/Glb.h"
#include "game/data/WeaponType.h"

namespace forge {
namespace {

using namespace guns;

const std::vector<std::filesystem::path> kInputs = {
    "tools/forge/kit", "tools/forge/guns", "src/game/core/Constant.h", "src/game/combat/Handling.cpp",
    "src/game/combat/GunProp.cpp"};

Clip Record(const Move& move, const Rig& rig) {
  constexpr float kFewestPoses = 8, kMostPoses = 90, kPosesPerSecond = 40;
  const float poses = glm::clamp(move.playback == Clip::kLoop ? 24 : move.seconds * kPosesPerSecond,
                                 kFewestPoses, kMostPoses);
  const auto motion = [&](Pose& pose, float phase) { rig.Arrange(pose, move.stance(phase)); };
  return Clip::Record(move.name, move.seconds, move.playback, rig.Bones(), motion, poses / move.seconds);
}

Outputs BakeGun(int id) {
  const Gun gun = DesignOf(id);
  const Layout layout = Layout::Of(id);
  const Rig rig(gun, layout);
  const Choreography choreography(gun, layout);
  const std::vector<Move> moves = choreography.Moves();

  Model model{rig.Bones()};
  const engine::Picture texture = rig.Dress(model);
  for (const Move& move : moves) model.clips.push_back(Record(move, rig));
  return {{layout.ModelPath() + ".glb", EncodeGlb(model)},
          {layout.ModelPath() + ".png", texture.EncodePng()},
          {"Prefabs/Guns/" + std::to_string(id) + ".yaml", GunTemplate(gun, layout, moves)}};
}

}  // namespace

void AddGunJobs(Plan& plan) {
  plan.Add({"guns/hands", kInputs, [] {
              return Outputs{{"Models/Guns/Hands.png", Hand::Texture().EncodePng()}};
            }});
  for (const Item& item : Items()) {
    // The job holds a copy of the item, so it doesn't depend on the loop's variable.
    plan.Add({"guns/" + item.name, kInputs, [item] {
                return Outputs{{"Models/Items/" + item.name + ".glb", EncodeGlb(item.make())}};
              }});
  }
  for (int id = 1; id <= game::kGunCount; ++id) {
    plan.Add({"guns/" + std::to_string(id), kInputs, [id] { return BakeGun(id); }});
  }
  plan.Add({"guns/icons", kInputs, [resources = plan.resources] { return DrawIcons(resources); },
            Job::Kind::kDraw});
}

}  // namespace forge
