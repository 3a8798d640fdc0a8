/*
 * Records the clip library of a build by evaluating poses as functions of a phase from 0 to 1. An
 * Act returns a Stance for a phase; acts come from keyed stances, from swaying around one, or from
 * a stride, and can be mirrored or made to tremble. Choreographer::Add samples an act into a clip
 * on the build's skeleton, so one set of stances serves each physique. Clips that follow each
 * other share their end and start stances, and changing a shared stance such as kKneeling or
 * kCrawling affects them all.
 */
#include "forge/creatures/humanoid/Repertoire.h"

#include <fmt/core.h>

#include "forge/creatures/Stride.h"
#include "forge/creatures/humanoid/Stance.h"

namespace forge::creatures {
namespace {

using Act = std::function<Stance(float phase)>;
using Moves = Keys<Stance>;

// Turns a right-handed act into its left-handed twin, so just one of the two needs keys.
Act Mirrored(Act act) {
  return [act](float phase) { return act(phase).Mirrored(); };
}

/// With a shudder that is strongest in the middle.
Act Trembling(Act act, float shakes, float degrees) {
  return [=](float t) {
    // The pulse spans 0.1 to 0.95, which leaves both ends of the clip unshaken. Whole numbers of
    // shakes also let a looped act close.
    const float shake = Wave(t * shakes) * degrees * Pulse(0.1f, 0.5f, 0.95f, t);
    return act(t) + Stance{.back = {0, 0, shake * 0.4f}, .head = {0, shake, shake * 0.5f}};
  };
}

/// Breathing and swaying on the spot.
Act Swaying(Stance base, float amount) {
  return [=](float t) {
    // The phase is multiplied by whole numbers only, so the last frame of the loop runs into the
    // first. The offsets make head and hands trail the hips.
    const float sway = Wave(t), late = Wave(t - 0.15f), breath = Wave(2 * t);
    // `amount` scales the sway and not the base stance. The breath moves the hips between 0 and
    // -0.024, never above their resting height, where the legs would have to stretch.
    return base + Stance{.hips = {0.04f * sway, 0.012f * breath - 0.012f, 0},
                         .back = {2.5f * breath, 5 * late, 4 * late},
                         .head = {4 * Wave(2 * t - 0.2f), 10 * Wave(t + 0.3f), 7 * late},
                         .jaw = 5 * breath,
                         .handL = {0, 0, 0.08f * late},
                         .handR = {0, 0, -0.08f * late}} *
                      amount;
  };
}

// All defaults; like an empty Stance it is the neutral pose that most one-shot clips leave from
// and return to.
const Stance kAtEase;
const Stance kGroping{.head = {0, 0, 12}, .handL = {-0.05f, 0.62f, 0.68f}, .handR = {-0.05f, 0.8f, 0.72f}};
const Stance kLopsided{.back = {4, -8, 10}, .head = {4, 0, 18}, .handR = {-0.05f, 0.6f, 0.55f}};
const Stance kCrouching{.hips = {0, -0.1f, -0.05f},
                        .back = {14, 0, 0},
                        .handL = {0.2f, 0.35f, 0.35f},
                        .handR = {0.2f, 0.35f, 0.35f}};
const Stance kRoaring{.hips = {0, -0.05f, 0.05f},
                      .back = {-28, 0, 0},
                      .head = {-22, 0, 0},
                      .jaw = 24,
                      .handL = {0.42f, 0.5f, 0.05f},
                      .handR = {0.42f, 0.5f, 0.05f}};
const Stance kArmsAloft{.back = {-26, 0, 0},
                        .head = {-20, 0, 0},
                        .jaw = 18,
                        .handL = {0.2f, 1.7f, -0.1f},
                        .handR = {0.2f, 1.7f, -0.1f}};
// The end of going down, the centre of the kneeling loop and the start of getting up, so those
// clips join without a jump.
const Stance kKneeling{.hips = {0, -0.52f, -0.12f},
                       .back = {30, 0, 0},
                       .head = {35, 0, 0},
                       .handL = {0, 0, 0.15f},
                       .handR = {0, 0, 0.15f},
                       .footL = {0, 0.04f, -0.42f},
                       .footR = {0, 0.04f, -0.42f},
                       .toesL = 65,
                       .toesR = 65,
                       .square = 1};
// The pelvis is turned by almost a right angle and lowered by 1, which brings the body flat to the
// ground. kSupine does the same the other way round.
const Stance kProne{.hips = {0, -1, 0.35f},
                    .hipsTurn = {88, 0, 0},
                    .head = {-10, 60, 0},
                    .jaw = 10,
                    .handL = {0.35f, 0, 0.45f},
                    .handR = {0.3f, 0, -0.85f},
                    .footL = {0.15f, 0, -0.55f},
                    .footR = {0.1f, 0, -0.62f},
                    .toesL = 140,
                    .toesR = 140,
                    .limp = 1};
const Stance kSupine{.hips = {0, -1, -0.6f},
                     .hipsTurn = {-88, 0, 0},
                     .head = {0, -35, 0},
                     .jaw = 16,
                     .handL = {0.7f, 0, -0.6f},
                     .handR = {0.6f, 0, 0.3f},
                     .footL = {0.15f, 0, 0.36f},
                     .footR = {0.1f, 0, 0.22f},
                     .toesL = -65,
                     .toesR = -50,
                     .limp = 1};
/// Propped on its arms.
const Stance kCrawling{.hips = {0, -1, -0.3f},
                       .hipsTurn = {82, 0, 0},
                       .back = {-34, 0, 0},
                       .head = {-72, 0, 0},
                       .jaw = 8,
                       .handL = {0.1f, -0.2f, 0.15f},
                       .handR = {0.1f, -0.2f, 0.15f},
                       .footL = {0.1f, 0, -1.25f},
                       .footR = {0.05f, 0, -1.2f},
                       .toesL = 140,
                       .toesR = 140,
                       .limp = 1};
// `guard` is raised in the clips for a carried shield and in the barge.
const Stance kShielded{
    .back = {4, 14, 0}, .handL = {-0.42f, 0.42f, 0.42f}, .handR = {0.1f, 0.15f, 0}, .guard = 1};
const Stance kArmed{.handR = {0.2f, 0.4f, 0.3f}, .wrist = 15};

/// A way of walking or running.
struct Gait {
  /// The upper body.
  Stance carriage;
  /// How far the arms swing, in arm lengths.
  Vec2 armSwing;
  /// From 0 to 1: the right leg is dragged.
  float lameness = 0;
  // Degrees that the back leans from side to side with each step.
  float roll = 4;
};

// Fills one Model with the clips of one build. Each AddX method handles a group of clips and
// appends to model_, whose skeleton is set in the constructor because recording needs it.
class Choreographer {
 public:
  explicit Choreographer(const Build& build) : build_(build), model_{build.MakeSkeleton()} {}

  // Moves the model out, so an instance is good for one call.
  Model Make() {
    AddStanding();
    AddWalking();
    AddStriking();
    AddFlinching();
    AddDying();
    AddGroundwork();
    AddAbilities();
    AddWeaponPlay();
    return std::move(model_);
  }

 private:
  void Add(std::string name, float seconds, const Act& act, Clip::Playback playback = Clip::kOnce) {
    // Loops longer than two seconds are slow enough for 10 frames a second; the rest get 30. A
    // long clip that plays once keeps 30, so a quick move in it isn't lost.
    const float framesPerSecond = seconds > 2 && playback == Clip::kLoop ? 10 : 30;
    model_.clips.push_back(Clip::Record(
        std::move(name), seconds, playback, model_.skeleton,
        [&](Pose& pose, float phase) { act(phase).Arrange(pose, build_, model_.skeleton); },
        framesPerSecond));
  }

  void AddGait(std::string name, bool runs, const Gait& gait) {
    // Speed in leg lengths a second, with the build's scale taken out, so that strides can be
    // described independently of size.
    const float speed = (runs ? build_.runSpeed : build_.walkSpeed) / build_.scale / LegLength(build_);
    // Quicker steps are also longer ones.
    const Stride stride{std::min(0.75f + 0.42f * speed, runs ? 1.9f : 1.25f), runs ? 0.42f : 0.6f,
                        runs ? 0.3f : 0.13f};
    // Length and contact stay equal for both feet, as otherwise one would slide; lameness just
    // lowers the lift, to 40% when it is 1.
    Stride dragged = stride;
    dragged.lift *= 1 - 0.6f * gait.lameness;
    Add(
        std::move(name), stride.length / speed,
        [=](float t) {
          // The left foot is under the body at `mid`.
          const float mid = t - stride.contact / 2, ahead = -Wave(mid), weight = Wave(mid + 0.25f),
                      bob = Wave(2 * mid + 0.25f);
          // Zero while the left leg carries the weight and greatest on the right one, where the
          // hips sink and the back dips.
          const float limp = gait.lameness * (0.5f - 0.5f * weight);
          const auto toes = [&](float phase) {
            // The toes tip while the foot swings and are level again before it lands.
            return (runs ? 55 : 26) * Pulse(0, 0.35f, 0.95f, stride.Swing(phase));
          };
          // Hands also rise at both ends of their swing, hence the absolute value.
          const Vec2 arms = gait.armSwing * ahead, pump = glm::abs(arms) * (runs ? 0.35f : 0.1f);
          // The arms swing against the legs: when the left foot is ahead, the left hand is back
          // and the right one forward. The hips are highest over the standing foot in a walk,
          // between -0.06 and -0.01, but lowest there in a run, between -0.08 and -0.03.
          return gait.carriage +
                 Stance{.hips = {-0.04f * weight,
                                 (runs ? -0.055f - 0.025f * bob : -0.035f + 0.025f * bob) - 0.04f * limp, 0},
                        .hipsTurn = {runs ? 9.f : 2.f, 7 * ahead, -2 * weight},
                        .back = {(runs ? 6 : 0) - 2 * bob + 8 * limp, -15 * ahead,
                                 gait.roll * weight - 7 * limp},
                        .head = {(runs ? -9 : 0) + 4 * Wave(2 * mid), -4 * ahead, 5 * Wave(mid + 0.1f)},
                        .jaw = (runs ? 10 : 2) + 5 * Wave(2 * mid),
                        .handL = {0, pump.x + 0.04f * Wave(2 * mid - 0.1f), -arms.x},
                        .handR = {0, pump.y + 0.04f * Wave(2 * mid - 0.2f), arms.y},
                        .footL = stride.Offset(t),
                        .footR = dragged.Offset(t + 0.5f),
                        .toesL = toes(t),
                        .toesR = toes(t + 0.5f) * (1 - 0.4f * gait.lameness),
                        .square = 1};
        },
        Clip::kLoop);
  }

  void AddStanding() {
    // Five idles out of four stances, the last being a mirror image. Both this and `stuns` must
    // keep five entries for the loop below.
    const Stance idles[] = {kAtEase, kLopsided, kGroping, kCrouching, kLopsided.Mirrored()};
    const Stance dazed{.hips = {0, -0.06f, 0}, .back = {14, 0, 0}, .head = {34, 0, 0}, .jaw = 10};
    const Stance blinded{.back = {10, 0, 0},
                         .head = {22, 0, 0},
                         .jaw = 14,
                         .handL = {-0.3f, 1.02f, 0.2f},
                         .handR = {-0.3f, 1.02f, 0.2f}};
    const Stance reeling{.back = {-16, 0, 8},
                         .head = {-28, 0, 14},
                         .jaw = 18,
                         .handL = {0.25f, 0.1f, -0.2f},
                         .handR = {-0.25f, 1.15f, 0.1f}};
    const Stance stuns[] = {dazed, blinded, reeling, Lerp(dazed, kLopsided, 0.4f), reeling.Mirrored()};
    for (int i = 0; i < 5; ++i) {
      Add(fmt::format("Idle_{}", i + 1), 2.6f + 0.2f * i, Swaying(idles[i], 1), Clip::kLoop);
      // The same swaying as the idles but more than twice as strong, which makes the creature
      // reel.
      Add(fmt::format("Sleep_{}", i + 1), 2.1f, Swaying(stuns[i], 2.2f), Clip::kLoop);
    }

    const Stance snarl{.hips = {0, -0.12f, 0.08f},
                       .back = {20, 0, 0},
                       .head = {-12, 0, 0},
                       .jaw = 26,
                       .handL = {0.45f, 0.3f, -0.6f},
                       .handR = {0.45f, 0.3f, -0.6f}};
    const auto roar = [](Stance peak) {
      // Crouches first, then holds the peak from 0.38 to 0.78 while the trembling is near its
      // strongest.
      return Trembling(Moves{{0, {}}, {0.18f, kCrouching}, {0.38f, peak}, {0.78f, peak}, {1, {}}}, 7, 9);
    };
    Add("Shout_1", 1.1f, roar(kRoaring));
    Add("Shout_2", 1.1f, roar(snarl));
    Add("Shout_3", 1.1f, roar(kArmsAloft));
    Add("Fanu_1", 1.6f, roar(kRoaring));
    Add("Fanu_2", 1.6f, roar(kArmsAloft));
    Add(
        "Daigongjizhuangtai", 3.6f,
        [=](float t) { return Swaying(kCrouching * 0.5f, 1)(t) + snarl * Pulse(0.3f, 0.5f, 0.8f, t); },
        Clip::kLoop);
  }

  void AddWalking() {
    const Stance pumping{.handL = {0.05f, 0.25f, 0.1f}, .handR = {0.05f, 0.25f, 0.1f}};
    const Stance trailing{
        .back = {16, 0, 0}, .handL = {0.25f, 0.25f, -0.75f}, .handR = {0.25f, 0.25f, -0.75f}};
    const Stance flailing{.back = {-6, 0, 0}, .handL = {0.12f, 1.35f, 0.3f}, .handR = {0.1f, 0.55f, 0.45f}};
    // The heavy builds swagger; only the light ones shamble.
    const bool isHeavy = build_.muscle + build_.fat > 0.9f;
    AddGait("Walk_1", false,
            isHeavy ? Gait{kCrouching * 0.25f, {0.3f, 0.3f}, 0, 7} : Gait{kGroping, {0.07f, 0.07f}, 0.3f});
    AddGait("Walk_2", false, {kLopsided, {0.25f, 0.08f}, 1});
    AddGait("Run_1", true, {pumping, {0.45f, 0.45f}});
    AddGait("Run_2", true, {kGroping, {0.12f, 0.12f}});
    AddGait("Run_3", true, {trailing, {0.12f, 0.12f}});
    AddGait("Run_4", true, {kLopsided.Mirrored(), {0.1f, 0.45f}, 0.6f});
    AddGait("Run_5", true, {flailing, {0.22f, 0.25f}, 0, 8});
  }

  // Winds up, strikes through and returns to `rest`, which must be the stance the creature carries
  // so that the clip blends in and out. For `at` = 0.5 the keys fall at 0, 0.36, 0.53, 0.67 and 1;
  // the hand is at its fastest around `at`. Keys stay in order for values between 0.14 and 0.83.
  static Act Blow(Stance raised, Stance landed, Stance rest = {}, float at = kBlow) {
    // The follow-through bends the back further and drops the hand, so the blow doesn't stop dead
    // at the target.
    const Stance through = landed + Stance{.back = {6, 0, 0}, .handR = {0, -0.2f, -0.1f}};
    return Moves{{0, rest}, {at - 0.14f, raised}, {at + 0.03f, landed}, {at + 0.17f, through}, {1, rest}};
  }

  void AddStriking() {
    const Stance lunge{.hips = {0, -0.1f, 0.2f}, .back = {22, 0, 0}, .jaw = 18};
    const Stance forward{.handL = {-0.15f, 0.55f, 0.75f}, .handR = {-0.15f, 0.55f, 0.75f}};
    // Landed stances are written as additions to the lunge: the back ends at 22 degrees forward
    // and turned by -32, after being wound up at 30 the other way.
    const Act claw = Blow(
        {.hips = {0, 0, -0.08f},
         .back = {-18, 30, 8},
         .jaw = 12,
         .handL = {0, 0.4f, 0.4f},
         .handR = {0.3f, 1.6f, -0.4f}},
        lunge + Stance{.back = {0, -32, -6}, .handL = {0.2f, 0.1f, -0.5f}, .handR = {-0.3f, 0.55f, 0.75f}});
    const Act swipe =
        Blow({.back = {-4, 48, 0}, .handL = {-0.2f, 0.5f, 0.4f}, .handR = {0.75f, 0.95f, -0.5f}},
             lunge + Stance{.back = {-8, -45, 0}, .handR = {-0.5f, 0.85f, 0.7f}});
    Add("Attack_R_1", kAttackSeconds, claw);
    Add("Attack_L_1", kAttackSeconds, Mirrored(claw));
    Add("Attack_R_2", kAttackSeconds, swipe);
    Add("Attack_L_2", kAttackSeconds, Mirrored(swipe));
    Add("Attack_M_1", kAttackSeconds, Blow(kArmsAloft, lunge + forward));
    Add("Attack_M_2", kAttackSeconds,
        Blow(kRoaring,
             lunge + forward +
                 Stance{.hips = {0, 0, 0.08f}, .jaw = 8, .handL = {0, 0.3f, 0}, .handR = {0, 0.3f, 0}}));

    // Hits with the left shoulder: the back turns from 35 to 62 degrees while the hips move from
    // -0.18 to 0.3. It lands at 0.5 and not at kBlow.
    const Act barge = Blow(
        {.hips = {0, -0.12f, -0.18f}, .back = {0, 35, 0}, .handL = {-0.3f, 0.5f, 0.2f}},
        lunge + Stance{.hips = {0, 0, 0.1f}, .back = {6, 62, 0}, .handL = {-0.5f, 0.5f, 0.1f}, .guard = 1},
        {}, 0.5f);
    Add("WalkCollide_01", 1.5f, barge);
    Add("RunCollide_01", 1.3f, barge);
  }

  void AddFlinching() {
    // The jolt takes a quarter of the clip and the recovery the rest, so a 0.4 second clip reaches
    // its extreme after 0.1 seconds.
    const auto flinch = [](Stance struck) { return Moves{{0, {}}, {0.25f, struck}, {1, {}}}; };
    const Stance middle{.hips = {0, -0.03f, -0.1f},
                        .back = {-22, 0, 0},
                        .head = {-22, 0, 0},
                        .jaw = 16,
                        .handL = {0.2f, 0.3f, 0.25f},
                        .handR = {0.2f, 0.3f, 0.25f}};
    const Stance right{.hips = {0, -0.03f, -0.06f},
                       .back = {-12, 34, -8},
                       .head = {-8, 22, -12},
                       .jaw = 14,
                       .handL = {0, 0.3f, 0.3f},
                       .handR = {0.3f, 0.2f, -0.45f}};
    Add("Get_hit_1", 0.4f, flinch(middle));
    Add("Get_Hit_R_1", 0.4f, flinch(right));
    Add("Get_Hit_L_1", 0.4f, flinch(right.Mirrored()));
    // Adding the crouch keeps the runner low and leaning while hit.
    const Stance stumble = right + kCrouching;
    Add("Run_Get_Hit_R_1", 0.36f, flinch(stumble));
    Add("Run_Get_Hit_L_1", 0.36f, flinch(stumble.Mirrored()));
    Add("Jitui_1", 0.5f,
        flinch(middle * 1.4f + Stance{.hips = {0, -0.03f, -0.06f}, .footR = {0, 0.12f, 0.05f}}));
  }

  /// Lands at `landing`, bounces once and lies still.
  static Act Fall(Stance struck, Stance sinking, Stance lying, float landing = 0.72f) {
    // The sinking pose is due at 0.6 of the landing time, while the fall towards `lying` already
    // starts at half of it, so the two overlap.
    const Moves before{{0, {}}, {0.14f, struck}, {landing * 0.6f, sinking}};
    return [=](float t) {
      // With landing at 0.72 this runs from 0 at 0.36 to 1 at 0.72. Squaring it below makes the
      // body speed up as it falls.
      const float drop = Clamp01((t - landing * 0.5f) / (landing * 0.5f));
      // Takes back 5% of the fall for a moment. It ends 0.18 after landing, so `landing` must stay
      // at or below 0.82 for the body to lie still at the end.
      const float bounce = Pulse(landing, landing + 0.07f, landing + 0.18f, t);
      // Lifts the feet while they travel to their lying place, so they don't scrape the ground. It
      // is zero at both ends and peaks when half of the fall is done.
      const float lift = std::sin(kPi * drop * drop) * 0.08f;
      return Lerp(before(t), lying, drop * drop - 0.05f * bounce) +
             Stance{.footL = kUp * lift, .footR = kUp * lift};
    };
  }

  void AddDying() {
    const Stance struck{.hips = {0, 0, -0.1f},
                        .back = {-26, 0, 0},
                        .head = {-30, 0, 0},
                        .jaw = 22,
                        .handL = {0.35f, 0.6f, 0.3f},
                        .handR = {0.3f, 0.8f, 0.3f}};
    const Stance toppling = struck + Stance{.hips = {0, -0.25f, -0.22f},
                                            .hipsTurn = {-18, 0, 0},
                                            .back = {20, 0, 0},
                                            .handL = {0, 0.3f, 0.2f}};
    const Stance spun{.hips = {0.05f, -0.08f, 0},
                      .hipsTurn = {0, 25, 0},
                      .back = {-10, 40, -14},
                      .head = {-10, 30, -20},
                      .jaw = 20,
                      .handL = {0.3f, 0.7f, 0.4f},
                      .handR = {0.6f, 0.5f, -0.5f}};
    const Stance doubled{.hips = {0, -0.12f, -0.14f},
                         .back = {38, 0, 0},
                         .head = {25, 0, 0},
                         .jaw = 20,
                         .handL = {-0.35f, 0.3f, -0.3f},
                         .handR = {-0.35f, 0.3f, -0.3f}};
    // Shifts and turns one of the falls, so that it doesn't end in the same spot as the others on
    // the back.
    const Stance askew{.hips = {0.25f, 0, 0}, .hipsTurn = {0, -25, 0}};
    const Stance thrown{.hips = {0, 0.4f, -0.9f},
                        .hipsTurn = {-55, 0, 0},
                        .back = {15, 0, 0},
                        .jaw = 24,
                        .handL = {0.6f, 1.2f, 0.2f},
                        .handR = {0.6f, 1.3f, 0},
                        .footL = {0.2f, 0.95f, -0.1f},
                        .footR = {0.15f, 0.7f, -0.3f},
                        .toesL = -30,
                        .toesR = -30};
    // Applied to hips and feet alike, so the whole body lies further back and keeps its pose.
    // Moving the hips alone would stretch the legs.
    const Vec3 away(0, 0, -0.9f);
    Add("Death_From_Stroke_1", 1.3f, Fall(struck, toppling, kSupine));
    Add("Death_From_Stroke_2", 1.6f, Fall(doubled, kKneeling, kProne));
    Add("Death_From_Stroke_3", 1.3f, Fall(spun, Lerp(spun, toppling, 0.6f), kSupine.Mirrored() + askew));
    Add("Death_From_Stroke_4", 1.4f, Fall(spun.Mirrored(), doubled, kProne.Mirrored()));
    Add("Death_Shooting_1", 1.1f,
        Fall(Lerp(struck, thrown, 0.45f), thrown,
             kSupine + Stance{.hips = away, .footL = away, .footR = away}));
    Add("Baotousiwang_01", 1.4f, Fall(struck * 1.2f, toppling.Mirrored(), kSupine.Mirrored(), 0.6f));
    // Falls to its knees leaning back, then forward. The trembling lasts until 0.95, so the body
    // still twitches after landing at 0.68.
    Add("Baotousiwang_02", 2,
        Trembling(Fall(struck, kKneeling + Stance{.back = {-35, 0, 0}}, kProne, 0.68f), 9, 6));
  }

  void AddGroundwork() {
    // Three clips in sequence: down to the knees, a loop there, and up again through a roar.
    Add("Daijidunxia", 0.7f, Moves{{0, {}}, {0.25f, kRoaring * 0.5f}, {1, kKneeling}});
    Add("Dunxiadaiji", 1.6f, Trembling(Swaying(kKneeling, 0.7f), 8, 4), Clip::kLoop);
    Add("Dunxiazhanqi", 1.1f, Moves{{0, kKneeling}, {0.4f, kCrouching * 2}, {0.7f, kRoaring}, {1, {}}});
    // Falls flat by 0.6 and from 0.65 props itself up on its arms, so it ends in the stance from
    // which the crawling clips start.
    Add("Daijipaxia", 1.2f, [fall = Fall(kRoaring * 0.6f, kKneeling, kProne, 0.6f)](float t) {
      return Lerp(fall(t), kCrawling, Ramp(0.65f, 1, t));
    });
    Add("Paxingdaiji", 2.2f, Swaying(kCrawling, 0.6f), Clip::kLoop);
    Add("Paxingda", kAttackSeconds,
        Blow(kCrawling + Stance{.back = {-22, 0, 14}, .jaw = 12, .handR = {0.2f, 1.7f, 0.1f}},
             kCrawling + Stance{.hips = {0, 0, 0.12f}, .jaw = 14, .handR = {-0.2f, 0.9f, 0.6f}}, kCrawling));
    // The dying body slides back as a whole: hips and both feet get the same offset.
    const Vec3 back(0, 0, -0.65f);
    Add("Paxingsiwang", 1.2f,
        Moves{{0, kCrawling},
              {0.2f, kCrawling + Stance{.back = {-18, 0, 0}, .jaw = 16, .handL = {0, 1.3f, 0.5f}}},
              {0.55f, kProne + Stance{.hips = back, .footL = back, .footR = back}}});

    // The hands pull like feet in a stride, with a length of one arm instead of a leg.
    const Stride pull{1, 0.6f, 0.75f};
    // From shoulder to wrist in world units, about 14.4 * 1.04 * 1.04 = 15.6 for Walker.
    const float armLength = glm::length(kWrist) * build_.armSize * build_.scale;
    Add(
        "Paxing", pull.length * armLength / build_.crawlSpeed,
        [=](float t) {
          // The legs are dragged and merely twitch, in opposite directions; hands do the
          // travelling, half a cycle apart.
          const Vec3 kick(0, 0, 0.14f * Wave(t));
          return kCrawling + Stance{.back = {3 * Wave(2 * t), 0, 0},
                                    .head = {0, 10 * Wave(t), 0},
                                    .jaw = 6 * Wave(2 * t),
                                    .handL = pull.Offset(t),
                                    .handR = pull.Offset(t + 0.5f),
                                    .footL = kick + Vec3(0, 0, 0.14f),
                                    .footR = Vec3(0, 0, 0.1f) - kick};
        },
        Clip::kLoop);
  }

  void AddAbilities() {
    const Stance retching{.hips = {0, -0.1f, 0.12f},
                          .back = {22, 0, 0},
                          .head = {-14, 0, 0},
                          .jaw = 28,
                          .handL = {0.35f, 0.25f, -0.6f},
                          .handR = {0.35f, 0.25f, -0.6f}};
    // The roar's open jaw of 24 is cancelled down to -4, so the mouth stays shut while the body
    // swells. It opens when `retching` follows.
    const Stance gulping = kRoaring + Stance{.jaw = -28, .swell = 0.18f};
    // The right hand goes down to the ground, back behind the head, over the top and forward. The
    // key at 0.5 is needed to carry it over the shoulder; without it the hand would cut straight
    // through from back to front.
    const Act hurl = Moves{{0, {}},
                           {0.17f, kCrouching * 2.5f + Stance{.handR = {-0.4f, -1, -0.6f}}},
                           {0.4f,
                            {.hips = {0, 0, -0.12f},
                             .back = {-24, 45, 8},
                             .handL = {0, 0.9f, 0.6f},
                             .handR = {0.3f, 1.45f, -0.8f}}},
                           {0.5f, {.back = {0, -10, 0}, .jaw = 20, .handR = {0, 1.65f, 0.3f}}},
                           {0.64f,
                            {.hips = {0, -0.08f, 0.18f},
                             .back = {24, -35, 0},
                             .jaw = 14,
                             .handL = {0.2f, 0.2f, -0.6f},
                             .handR = {-0.3f, 0.4f, 0.6f}}},
                           {1, {}}};
    Add("Yuanchenggongji_01", 1.8f, hurl);
    Add("Tuduye", 1.6f, Moves{{0, {}}, {0.38f, gulping}, {0.5f, retching}, {0.7f, retching}, {1, {}}});
    Add("Penhuo", 3.2f,
        Trembling(Moves{{0, gulping * 0.5f}, {0.08f, retching}, {0.8f, retching}, {1, {}}}, 3, 14));
    Add("Zhaohuan", 2,
        Trembling(Moves{{0, {}}, {0.3f, kCrouching * 2}, {0.5f, kArmsAloft}, {0.75f, kArmsAloft}, {1, {}}},
                  10, 6));
    Add("Cure_01", 1.6f,
        Moves{{0, {}},
              {0.28f, kCrouching * 1.5f},
              {0.5f, kArmsAloft + Stance{.swell = 0.12f}},
              {0.75f, kRoaring},
              {1, {}}});
    // There is no key back to neutral: the last one is the swollen stance. Both uses reach it
    // after roughly the same time, 0.75 and 0.8 seconds.
    const auto burst = [](float at) {
      return Trembling(Moves{{0, {}}, {at * 0.35f, kCrouching}, {at, kRoaring + Stance{.swell = 0.6f}}}, 9,
                       14);
    };
    Add("Zibao_01", 1, burst(0.75f));
    Add("FenLie", 1.6f, burst(0.5f));
    Add("Jump_1", 1, [](float t) {
      // Off the ground from 0.1 to 0.85 of the clip and highest at 0.475. The deep crouch at 0.88
      // then takes up the landing.
      const Vec3 height = kUp * std::sin(kPi * Clamp01((t - 0.1f) / 0.75f));
      return Moves{{0, kCrouching * 2.5f}, {0.35f, kArmsAloft}, {0.88f, kCrouching * 2.5f}, {1, kCrouching}}(
                 t) +
             Stance{.hips = height * 0.9f, .footL = height * 1.25f, .footR = height * 1.05f};
    });
  }

  // Idle, walk and run use one carriage, so the weapon keeps its place when the clips change.
  // Running swings the arms half as much again.
  void AddCarrying(const char* suffix, const Stance& carriage, Vec2 armSwing) {
    Add(fmt::format("weaponIdel{}", suffix), 2.6f, Swaying(carriage, 0.7f), Clip::kLoop);
    AddGait(fmt::format("weaponWalk{}", suffix), false, {carriage, armSwing});
    AddGait(fmt::format("weaponRun{}", suffix), true, {carriage, armSwing * 1.5f});
  }

  void AddWeaponPlay() {
    const Stance shouldered{.back = {0, 10, 0}, .handR = {0.1f, 0.72f, 0.25f}, .wrist = -20};
    AddCarrying("", kArmed, {0.3f, 0.08f});
    // The shield arm hardly swings, 0.02 against 0.25 for the other, so that the shield stays in
    // front.
    AddCarrying("dp", kShielded, {0.02f, 0.25f});
    AddCarrying("Cddft", shouldered, {0.3f, 0.03f});
    Add("weaponAttackdp", kAttackSeconds,
        Blow(kShielded + Stance{.hips = {0, -0.05f, -0.15f}, .back = {-8, -30, 0}, .handL = {0, 0.1f, -0.2f}},
             kShielded +
                 Stance{.hips = {0, -0.08f, 0.25f}, .back = {14, 20, 0}, .jaw = 18, .handL = {0, 0.3f, 0.3f}},
             kShielded));

    const Stance lunge{.hips = {0, -0.1f, 0.18f}, .back = {20, 0, 0}, .jaw = 20, .wrist = 50};
    const Stance overhead{
        .back = {-22, 20, 0}, .handL = {0, 0.6f, 0.4f}, .handR = {0, 1.7f, -0.25f}, .wrist = -10};
    const Stance wide{.back = {-8, 50, 0}, .handR = {0.7f, 1.2f, -0.4f}};
    const Stance across{.back = {-8, -45, 0}, .handR = {-0.6f, 1.3f, 0.25f}};
    // Shared by all weapon blows below. The side blows add to it and so end with the same lunge
    // and turn of the wrist.
    const Stance chopped = lunge + Stance{.back = {0, -20, 0}, .handR = {-0.2f, 0.55f, 0.72f}};
    Add("weaponAttack", kAttackSeconds, Blow(overhead, chopped, kArmed));
    // The first entry fixes the pair's type and the others are converted to it. Each weapon gets
    // three blows that return to its own carriage, nine clips in all.
    for (const auto& [weapon, rest] : {std::pair{"Cddft", shouldered}, {"fz", kArmed}, {"lyb", kArmed}}) {
      Add(fmt::format("Attack{}_M_1", weapon), kAttackSeconds, Blow(overhead, chopped, rest));
      Add(fmt::format("Attack{}_R_1", weapon), kAttackSeconds,
          Blow(wide, chopped + Stance{.back = {0, -20, 0}, .handR = {-0.25f, 0.15f, 0}}, rest));
      Add(fmt::format("Attack{}_L_1", weapon), kAttackSeconds,
          Blow(across, chopped + Stance{.back = {0, 45, 0}, .handR = {0.55f, 0.1f, 0}}, rest));
    }
  }

  // Held by reference; the object lives no longer than the call of MakeRepertoire that made it.
  const Build& build_;
  Model model_;
};

}  // namespace

Model MakeRepertoire(const Build& build) { return Choreographer(build).Make(); }

}  // namespace forge::creatures
