/*
 * Turns a sculpted animal into a finished creature: meshes cast on its skeleton, and a set of
 * clips computed from a few key postures. Each clip is a function from phase to Posture, which is
 * sampled frame by frame and turned into bone rotations, with the feet placed last by reaching for
 * a target. Animals with legs get walks and runs timed from their stride and speed; those without
 * get a clip of rising from the ground instead. The skeleton, strides and key postures must be
 * complete before Finish is called, since the clips are recorded there.
 */
#include "forge/creatures/animals/Beast.h"

#include <fmt/core.h>

#include "forge/creatures/Stride.h"

namespace forge::creatures {
namespace {

using Act = std::function<Posture(float phase)>;
using Moves = Keys<Posture>;

constexpr int kBody = 0;

// Keeps references to the beast and its skeleton, so both must outlive it. Teach moves the clips
// out, which makes a trainer good for one call.
class Trainer {
 public:
  explicit Trainer(const Beast& beast) : beast_(beast), bones_(beast.skeleton) {}

  std::vector<Clip> Teach(float walkSpeed, float runSpeed) {
    AddWaiting();
    AddFighting();
    AddDying();
    if (beast_.legs.empty()) {
      AddEmerging();
    } else {
      AddGait("Walk_", 2, {beast_.walkStride, 0.6f, beast_.lift}, walkSpeed, &Beast::Leg::walkPhase, 0.3f);
      AddGait("Run_", 5, {beast_.runStride, 0.36f, beast_.lift * 1.7f}, runSpeed, &Beast::Leg::runPhase, 1);
    }
    return std::move(clips_);
  }

 private:
  using Steps = std::function<Vec3(const Beast::Leg&, float phase)>;

  // The body is moved first and the legs solved afterwards towards targets set apart from it, so a
  // planted foot stays put while the body sways or sinks above it.
  void Arrange(Pose& pose, const Posture& posture, const Steps& steps, float phase) const {
    const float height = bones_[kBody].position.y;
    pose.Shift(kBody, posture.body * height)
        .Turn(kBody, posture.bodyTurn)
        .Scale(kBody, Vec3(1 + posture.swell));
    // The neck's turn is divided among its bones: 20 degrees over four bones is 5 each. The tail's
    // is given whole to each bone, so along a chain it adds up towards the tip.
    for (const int bone : beast_.neck) pose.Turn(bone, posture.neck / float(beast_.neck.size()));
    for (const int bone : beast_.tail) pose.Turn(bone, posture.tail);
    pose.Turn(beast_.head, posture.head).Turn(beast_.jaw, {posture.jaw, 0, 0});
    for (const Beast::Leg& leg : beast_.legs) {
      // Climbs from foot to calf to thigh to the bone that carries the leg, and so relies on the
      // chain that AddLeg builds.
      const int knee = bones_[leg.foot].parent, hip = bones_[knee].parent, parent = bones_[hip].parent;
      const Vec3 rest = bones_[leg.foot].position, root = bones_[hip].position;
      const Vec3 planted =
          rest + (steps ? steps(leg, phase) : Vec3(0)) + (leg.isForemost ? posture.paws * height : Vec3(0));
      // A loose foot goes 55% of the way from its rest to the spot below the hip, a tenth of the
      // body's height higher, and is carried along by the parent's pose.
      const Vec3 hanging =
          pose.Carry(parent, Lerp(rest, Vec3(root.x, rest.y, root.z), 0.55f) + kUp * height * 0.1f);
      // What remains of the thigh after removing its part along the hip-to-foot line points to
      // where the knee bends. The leg must therefore be a little bent at rest, or there is no
      // direction left.
      const Vec3 line = glm::normalize(rest - root), thigh = bones_.Offset(knee);
      pose.Reach(leg.foot, Lerp(planted, hanging, posture.loose),
                 pose.Rotation(parent) * (thigh - line * glm::dot(thigh, line)));
      // A planted foot ignores the body's tilt; a loose one turns with its parent.
      pose.Orient(leg.foot, engine::Blend({}, pose.Rotation(parent), posture.loose));
    }
  }

  /// One motion under each of the names that the game may ask for.
  void Add(const std::vector<std::string>& names, float seconds, const Act& act,
           Clip::Playback playback = Clip::kOnce, const Steps& steps = {}) {
    // Gaits get 24 frames per cycle whatever their length: a cycle of 0.5 seconds is recorded at
    // 48 frames per second.
    const float framesPerSecond = steps ? 24 / seconds : 24;
    Clip clip = Clip::Record(
        "", seconds, playback, bones_,
        [&](Pose& pose, float phase) { Arrange(pose, act(phase), steps, phase); }, framesPerSecond);
    for (const std::string& name : names) {
      clip.name = name;
      clips_.push_back(clip);
    }
  }

  static std::vector<std::string> Numbered(const char* stem, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(fmt::format("{}{}", stem, number));
    return names;
  }

  // The cycle lasts as long as the body needs to cover one stride, so the feet don't slide: a
  // stride of 6 at speed 12 takes 0.5 seconds. The speed must not be zero. `touchdown` picks which
  // of the leg's phases applies; it is added to the time, so a leg with 0.25 lands at t = 0.75.
  void AddGait(const char* stem, int count, Stride stride, float speed, float Beast::Leg::*touchdown,
               float bound) {
    Add(
        Numbered(stem, count), stride.length / speed,
        [=](float t) {
          return Posture{.body = {0, -0.09f + 0.05f * bound * Wave(t + 0.1f), 0},
                         .bodyTurn = {6 * bound * Wave(t - 0.15f), 0, 2 * Wave(t)},
                         .neck = {8 * bound * (1 - Wave(t - 0.15f)), 3 * Wave(t), 0},
                         .head = {-8 * bound, 0, 0},
                         .jaw = 6 * Wave(t),
                         .tail = {8 * bound * Wave(t - 0.3f), 9 * Wave(t), 0}};
        },
        Clip::kLoop, [=](const Beast::Leg& leg, float t) { return stride.Offset(t + leg.*touchdown); });
  }

  static Posture Sway(float t) {
    return {.body = {0.02f * Wave(t), 0.015f * Wave(2 * t) - 0.02f, 0},
            .neck = {3 * Wave(2 * t), 10 * Wave(t), 12 * Wave(t + 0.2f)},
            .head = {0, 8 * Wave(t - 0.2f), -10 * Wave(t + 0.2f)},
            .jaw = 6 * Wave(4 * t),
            .tail = {0, 10 * Wave(t), 0}};
  }

  void AddWaiting() {
    const Posture dazed{.body = {0, -0.15f, 0}, .neck = {20, 0, 0}, .head = {12, 0, 0}};
    const Posture& rearing = beast_.rearing;
    Add(Numbered("Idle_", 5), 2.4f, Sway, Clip::kLoop);
    Add(
        Numbered("Sleep_", 5), 2, [=](float t) { return dazed + Sway(t) * 2; }, Clip::kLoop);
    Add(
        {"Daigongjizhuangtai"}, 3,
        [&](float t) { return Sway(t) + rearing * 0.5f * Pulse(0.3f, 0.5f, 0.8f, t); }, Clip::kLoop);
    Add({"Shout_1", "Shout_2", "Shout_3", "Fanu_1", "Fanu_2"}, 1.2f,
        Moves{{0, {}}, {0.3f, rearing}, {0.7f, rearing * 1.1f}, {1, {}}});
  }

  void AddFighting() {
    const Posture &rearing = beast_.rearing, &striking = beast_.striking;
    // `at` is the moment of the blow as a share of the clip. For 0.44 the keys fall at 0.29, 0.46
    // and 0.64; it must stay between 0.15 and 0.8 to keep them in order. The twist is added while
    // rearing and subtracted while striking, so the head swings across from one side to the other.
    const auto strike = [&](float at, float twist) {
      const Posture aside{.bodyTurn = {0, twist * 0.3f, twist * 0.5f}, .head = {0, twist, twist}};
      return Moves{{0, {}},
                   {at - 0.15f, rearing + aside},
                   {at + 0.02f, striking - aside},
                   {at + 0.2f, striking * 0.7f},
                   {1, {}}};
    };
    Add({"Attack_M_1"}, kAttackSeconds, strike(kBlow, 0));
    Add({"Attack_L_1"}, kAttackSeconds, strike(kBlow, -20));
    Add({"Attack_R_1"}, kAttackSeconds, strike(kBlow, 20));
    Add({"WalkCollide_01", "RunCollide_01", "Tuduye", "Dazhizhutudu"}, 1.6f, strike(0.5f, 0));
    Add({"Zhaohuanxiaoguai"}, 1.6f,
        Moves{{0, {}},
              {0.35f, rearing + Posture{.tail = {40, 0, 0}}},
              {0.5f, {.body = {0, -0.3f, 0}, .tail = {-15, 0, 0}}},
              {1, {}}});

    const auto flinch = [](float twist) {
      return Moves{{0, {}},
                   {0.25f,
                    {.body = {0, -0.08f, -0.12f},
                     .bodyTurn = {-4, twist * 0.3f, 0},
                     .neck = {-18, twist, 0},
                     .jaw = 14}},
                   {1, {}}};
    };
    Add({"Get_hit_1", "Jitui_1"}, 0.36f, flinch(0));
    Add({"Get_Hit_L_1", "Run_Get_Hit_L_1"}, 0.36f, flinch(-25));
    Add({"Get_Hit_R_1", "Run_Get_Hit_R_1"}, 0.36f, flinch(25));
  }

  void AddDying() {
    // The returned function owns its keys, because it is called after `fall` has returned. The
    // twitch starts at 0.6, as the body comes to rest at 0.62, and has died away by the end, so
    // the last frame is the still corpse.
    const auto fall = [this](float hop) {
      return [moves = Moves{{0, {}}, {0.2f, beast_.rearing}, {0.62f, beast_.dead}}, hop](float t) {
        const float twitch = Wave(7 * t) * Pulse(0.6f, 0.7f, 1, t);
        return moves(t) + Posture{.body = {0, hop * Pulse(0.1f, 0.38f, 0.64f, t), 0},
                                  .jaw = 5 * twitch,
                                  .loose = 0.06f * twitch};
      };
    };
    Add(Numbered("Death_From_Stroke_", 4), 1.4f, fall(0.25f));
    Add(Numbered("Baotousiwang_0", 2), 1.3f, fall(0.2f));
    Add({"Death_Shooting_1"}, 1.2f, fall(0.9f));
    // The whole posture grows in until 0.7 and is not taken back: the clip ends reared up and
    // swollen by roughly a third.
    Add({"Zibao_01"}, 0.7f, [this](float t) {
      return (beast_.rearing + Posture{.swell = 0.35f + 0.08f * Wave(6 * t)}) * Ramp(0, 0.7f, t);
    });
    Add({"Tiaochu"}, 0.7f,
        Moves{{0, {.body = {0, -0.6f, 0}, .swell = -0.5f}},
              {0.45f, {.body = {0, 2, 0}, .bodyTurn = {-20, 0, 0}, .loose = 1}},
              {0.8f, {.body = {0, -0.3f, 0}}},
              {1, {}}});
  }

  void AddEmerging() {
    // Postures measure in body heights, hence the division. With the head at 12 and the body at 4
    // this is 3.45 heights, or 13.8 units, enough to sink the head below the ground with 15% to
    // spare.
    const float depth = bones_[beast_.head].position.y / bones_[kBody].position.y * 1.15f;
    Add({"Born"}, 2,
        Moves{{0, {.body = {0, -depth, 0}, .bodyTurn = {0, 140, 0}, .head = {-70, 0, 0}}},
              {0.45f, beast_.rearing},
              {0.75f, beast_.rearing * 1.2f},
              {1, {}}});
  }

  const Beast& beast_;
  const Skeleton& bones_;
  std::vector<Clip> clips_;
};

}  // namespace

// `joints` runs from hip to knee to ankle. The foot index in the given `leg` is overwritten, so
// callers need to fill in just the phases and the foremost flag.
int Beast::AddLeg(const std::string& prefix, int parent, const std::array<Vec3, 3>& joints, Leg leg) {
  const int thigh = skeleton.Add(prefix + (leg.isForemost ? " UpperArm" : " Thigh"), parent, joints[0]);
  const int calf = skeleton.Add(prefix + (leg.isForemost ? " Forearm" : " Calf"), thigh, joints[1]);
  leg.foot = skeleton.Add(prefix + (leg.isForemost ? " Hand" : " Foot"), calf, joints[2]);
  legs.push_back(leg);
  return thigh;
}

Creature Beast::Finish(float scale, float walkSpeed, float runSpeed, int triangles) const {
  // Three falling triangle counts for one mould. Of 1000 triangles, a separate head leaves the
  // body 680, 258 and 122.
  const auto budget = [triangles](float share) {
    return std::vector{int(triangles * share), int(triangles * share * 0.38f),
                       int(triangles * share * 0.18f)};
  };
  std::vector<Mould> moulds = {{"body", "", trunk, 0.2f, budget(skull.IsEmpty() ? 1 : 0.68f), 1, 1.1f}};
  if (!skull.IsEmpty()) moulds.push_back({"head", "body", skull, 0.13f, budget(0.32f), 1.6f, 0.5f});

  Creature creature{.model = {skeleton}, .scale = scale, .hitBones = hitBones};
  Cast(creature.model, moulds, kBodyCasting);
  // The table's speeds are for the scaled creature but strides are in model units: at scale 2, a
  // speed of 6 is 3 here.
  creature.model.clips = Trainer(*this).Teach(walkSpeed / scale, runSpeed / scale);
  creature.anchors = {{"Crown", head, Lerp(skeleton[head].position, mouth, 0.4f)}, {"Mouth", head, mouth}};
  return creature;
}

}  // namespace forge::creatures
