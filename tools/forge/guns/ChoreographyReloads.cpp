/*
 * Poses the reload clips, with Reloading choosing them by the gun's feed. A typical stance
 * function starts from Ready(0), places the gun, moves the magazine with the left hand following
 * it, and last works the action. The helpers blend the left hand from wherever it already is, so
 * the order of the calls decides which move wins where two overlap. Phases inside ChangeMagazine
 * and Cock count from 0 to 1 within their own stretch, not the whole clip.
 */
#include "forge/guns/Choreography.h"

namespace forge::guns {
namespace {

using Action = Gun::Action;

/// The game's clock starts with the last shot, a little before the clip does.
constexpr float kHeadStart = 0.14f;
/// Within a change of magazine: when the old one comes loose, and when the new one is home.
constexpr float kLoose = 0.17f, kHome = 0.88f;
/// Far enough below the gun to be out of the picture.
const Place kPouch{{-2, -34, -14}, {25, 0, -10}};

/// 1 in the middle of a clip, with an `edge` at either end to get there and back.
float Plateau(float edge, float phase) { return Ramp(0, edge, phase) * Ramp(1, 1 - edge, phase); }

/// The gun gives a little when something is pushed into it.
void Nudge(Stance& stance, Vec3 direction, float strength) {
  stance.main.gun = stance.main.gun + Place{direction * 1.1f, {-1.5f, 0, 1.5f}} * strength;
}

}  // namespace

std::vector<Move> Choreography::Reloading() const {
  switch (gun_.feed) {
    case Gun::Feed::kBelt: return {BeltReload()};
    case Gun::Feed::kShells: return {ShellReload(), ShellReloadEnd()};
    case Gun::Feed::kRocket: return {RocketReload()};
    case Gun::Feed::kMagazine: break;
  }
  return {layout_.IsPair() ? PairReload() : MagazineReload()};
}

Place Choreography::Presented() const {
  // A magazine behind the grip is changed close to the shoulder.
  const float behind = std::max(-gun_.well.z - 8, 0.f);
  const Vec3 wellInView = Vec3(14.5f, -9.5f, 47) + Vec3(0.5f, 0, -0.9f) * behind, degrees{-8, -23, -32};
  // Solves for the position that puts the turned well at wellInView. With the well at z -12,
  // behind is 4 and the target shifts by (2, 0, -3.6).
  return {wellInView - FromEuler(degrees) * gun_.well, degrees};
}

Place Choreography::HandOnMagazine(const Place& magazine) const {
  // A magazine's place turns and shifts it about the well, so the hold is taken relative to the
  // well and the well added back; an empty place gives magazineHold itself.
  const Vec3 hold = gun_.well + magazine.Carry(gun_.magazineHold - gun_.well);
  return {hold, magazine.degrees + Vec3(gun_.leftHold == Hand::kCradle ? -50 : 10, 0, 0)};
}

void Choreography::ChangeMagazine(Stance& stance, float phase) const {
  const Place clear{gun_.wayOut * 8.f}, offered{gun_.wayOut * 3.5f};
  // The old magazine slides out, drops to the pouch and waits there from 0.46 to 0.52; the same
  // part then comes back up as the new one. It stops 3.5 short of the well until 0.8 and is home
  // at 0.88.
  const Keys<Place> path = {{kLoose, {}},     {0.28f, clear},  {0.46f, kPouch}, {0.52f, kPouch},
                            {0.76f, offered}, {0.8f, offered}, {kHome, {}}};
  stance.main.magazine = path(phase);
  stance.leftHand = Lerp(stance.leftHand, HandOnMagazine(stance.main.magazine),
                         Ramp(0, kLoose, phase) * Ramp(1, 0.9f, phase));
  Nudge(stance, -gun_.wayOut, Pulse(0.83f, kHome, 1, phase) - 0.5f * Pulse(kLoose, 0.24f, 0.4f, phase));
}

std::vector<Move::Cue> Choreography::MagazineCues(Span change) const {
  const float slide = 0.12f / layout_.reloadSeconds;
  return {{Lerp(change.from, change.to, kLoose), gun_.magazineSound + "MagazineOut"},
          {Lerp(change.from, change.to, kHome) - slide, gun_.magazineSound + "MagazineIn"}};
}

/// Chambers the first round.
void Choreography::Cock(Stance& stance, float phase) const {
  Place& action = stance.main.action;
  if (gun_.action == Action::kBolt) return WorkBolt(stance, phase);
  // Starts fully back, as LastShot leaves it, and runs forward between 0.25 and 0.4.
  if (gun_.action == Action::kSlide) action.position.z = -gun_.travel * Ramp(0.4f, 0.25f, phase);
  if (gun_.action == Action::kSpin) action.degrees.z = 120 * Ramp(0, 1, phase);
  if (gun_.action != Action::kCarrier) return;
  action.position.z = -gun_.travel * Pulse(0.3f, 0.55f, 0.65f, phase);
  const Place onHandle{gun_.handle + action.position + Vec3(-0.8f, -0.8f, -1), {-30, 22, -28}};
  stance.leftHand = Lerp(stance.leftHand, onHandle, Ramp(0, 0.3f, phase) * Ramp(1, 0.6f, phase));
  Nudge(stance, -kForward, Pulse(0.3f, 0.55f, 0.8f, phase));
}

Move Choreography::MagazineReload() const {
  // The stretches overlap: cocking begins at 0.68, while the hand is still leaving the magazine
  // until 0.72.
  static constexpr Span kChange{0.02f, 0.72f}, kCock{0.68f, 1};
  const auto stance = [this](float t) {
    Stance stance = Ready(0);
    stance.main.gun = Lerp(gun_.hip, Presented(), Ramp(0, 0.17f, t) * Ramp(1, 0.7f, t));
    ChangeMagazine(stance, Through(kChange, t));
    Cock(stance, Through(kCock, t));
    return stance;
  };
  Move move{"Reload", layout_.reloadSeconds - kHeadStart, stance, MagazineCues(kChange)};
  // These sounds start a fixed time before the moment they belong to. In a clip of 2 seconds the
  // slide's starts at 0.8 - 0.085 = 0.715.
  if (gun_.action == Action::kSlide) move.cues.push_back({0.8f - 0.17f / move.seconds, "Slide"});
  if (gun_.action == Action::kCarrier) move.cues.push_back({0.88f - 0.25f / move.seconds, "Charge"});
  if (gun_.action == Action::kBolt) move.cues.push_back({0.84f - 0.33f / move.seconds, "Bolt"});
  return move;
}

Move Choreography::BeltReload() const {
  static constexpr Span kChange{0.17f, 0.66f}, kCock{0.8f, 1};
  const auto stance = [this](float t) {
    Stance stance = Ready(0);
    stance.main.gun = Lerp(gun_.hip, Lerp(gun_.hip, Presented(), 0.65f), Plateau(0.12f, t));
    // The lid is fully open at 0.17, when the change starts, and begins to close at 0.72, after
    // the change ends at 0.66; otherwise the belt would pass through it.
    stance.main.lidDegrees = 70 * Ramp(0.08f, 0.17f, t) * Ramp(0.78f, 0.72f, t);
    // The latch swings about the hinge with the lid, so the hand stays on it during both visits,
    // up to 0.24 and from 0.64.
    const Vec3 latch = gun_.lidHinge + FromEuler({stance.main.lidDegrees, 0, 0}) * Vec3(-4, 1, -14);
    const float onLid =
        Ramp(0, 0.08f, t) * Ramp(0.24f, 0.17f, t) + Ramp(0.64f, 0.72f, t) * Ramp(0.86f, 0.78f, t);
    stance.leftHand = Lerp(stance.leftHand, Place{latch, {-15, 0, -30}}, onLid);
    ChangeMagazine(stance, Through(kChange, t));
    Nudge(stance, -kUp, Pulse(0.75f, 0.78f, 0.84f, t));
    Cock(stance, Through(kCock, t));
    return stance;
  };
  Move move{"Reload", layout_.reloadSeconds - kHeadStart, stance, MagazineCues(kChange)};
  move.cues.push_back({0.78f - 0.58f / move.seconds, "Belt"});
  move.cues.push_back({0.93f - 0.25f / move.seconds, "Charge"});
  return move;
}

/// With no hand to spare, both magazines are dropped and the guns are pushed down onto new ones.
Move Choreography::PairReload() const {
  const Place raised{{-1, 7, 5}, {-32, -8, -14}}, dipped{{0, -27, -4}, {12, 0, 0}};
  const Keys<Place> path = {{0, {}},        {0.16f, raised},        {0.32f, raised}, {0.52f, dipped},
                            {0.6f, dipped}, {0.82f, raised * 0.5f}, {1, {}}};
  const auto held = [=, this](float t) {
    // The magazine falls with the square of the time: halfway, at 0.295, it is 55 * 0.25 = 13.75
    // along its way out. At 0.45 it shrinks to nothing, and from 0.55, while the gun is dipped, it
    // is back in place at full size.
    const float fall = t < 0.55f ? Through({0.14f, 0.45f}, t) : 0;
    return Stance::Held{.gun = gun_.hip + path(t),
                        .magazine = {gun_.wayOut * (55 * fall * fall)},
                        .action = {kForward * (-gun_.travel * Ramp(0.86f, 0.82f, t))},
                        .magazineSize = fall < 1 ? 1.f : 0.f};
  };
  const auto stance = [=, this](float t) {
    Stance stance = Ready(0);
    // Both guns follow the same path, the second 0.06 of the clip behind.
    stance.main = held(Through({0, 0.94f}, t));
    stance.second = held(Through({0.06f, 1}, t));
    return stance;
  };
  Move move{"Reload", layout_.reloadSeconds - kHeadStart, stance, MagazineCues({0.04f, 0.64f})};
  move.cues.push_back({0.7f, "Slide"});
  return move;
}

Move Choreography::RocketReload() const {
  const Place below{{-16, -52, 6}, {-20, -20, 0}}, offered{gun_.wayOut * 15.f};
  const Keys<Place> path = {{0.3f, below}, {0.54f, offered}, {0.6f, offered}, {0.74f, {}}};
  const auto stance = [=, this](float t) {
    Stance stance = Ready(0);
    stance.main.gun = gun_.hip + Place{{4, -9, -14}, {-14, -24, -8}} * Plateau(0.2f, t);
    stance.main.magazine = path(t);
    // The new rocket appears at 0.28, while it is still below; its path starts upward at 0.3.
    stance.main.magazineSize = t < 0.28f ? 0 : 1;
    const Place onRocket{gun_.well + path(t).Carry(gun_.magazineHold - gun_.well), path(t).degrees};
    stance.leftHand = Lerp(stance.leftHand, onRocket, Ramp(0.06f, 0.26f, t) * Ramp(0.92f, 0.78f, t));
    Nudge(stance, -gun_.wayOut, Pulse(0.7f, 0.74f, 0.82f, t));
    return stance;
  };
  const float seconds = layout_.reloadSeconds - kHeadStart;
  return {"Reload", seconds, stance, {{0.74f - 0.44f / seconds, "RocketLoad"}}};
}

/// One shell, from the pouch into the tube.
Move Choreography::ShellReload() const {
  const Place pouch = kPouch * 0.7f, offered{{0, -3.5f, -3}, {-25, 0, 0}}, home{{0, 0, 3}};
  // Begins and ends at the pouch with the gun still presented, so the clip can be played again for
  // the next shell without a jump.
  const Keys<Place> path = {{0, pouch}, {0.38f, offered}, {0.6f, home}, {0.66f, home}, {1, pouch}};
  const auto stance = [=, this](float t) {
    Stance stance = Ready(0);
    stance.main.gun = Presented() + Place{{}, {0, 0, -18}};
    // From 0.66 the shell stays in the tube while the hand, which keeps to the path, goes back
    // alone.
    stance.main.magazine = t < 0.66f ? path(t) : home;
    stance.leftHand = {gun_.well + path(t).position + Vec3(1.5f, -2.5f, -3),
                       path(t).degrees + Vec3(-10, 0, 25)};
    Nudge(stance, kForward, 0.7f * Pulse(0.45f, 0.6f, 0.85f, t));
    return stance;
  };
  return {"Reload", layout_.reloadSeconds, stance, {{0.45f, "ShellInsert"}}};
}

Move Choreography::ShellReloadEnd() const {
  const auto stance = [this](float t) {
    Stance stance = Ready(0);
    stance.main.gun = gun_.hip + Place{{-2, 2, 0}, {-9, -7, -14}} * Ramp(1, 0.6f, t);
    // The pump is rearmost at 0.45 of its stretch, which is 0.25 + 0.6 * 0.45 = 0.52 of the clip.
    WorkPump(stance, Through({0.25f, 0.85f}, t));
    return stance;
  };
  return {"ReloadEnd", 0.6f, stance, {{0.4f, "Pump"}}};
}

}  // namespace forge::guns
