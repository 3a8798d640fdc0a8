/*
 * Turns a gun's measurements into clips: each Move holds a function from a phase of 0 to 1 to a
 * full Stance, so nothing is posed until that function is called. Moves gathers the list, and the
 * poses start from Ready or Lowered, with recoil, bolt or pump work added on top. The functions
 * capture the Choreography by pointer and read gun_ and layout_ when they run. Phases are shares
 * of a clip while recoil is timed in seconds, so Shot multiplies by its length before it asks
 * Jolt.
 */
#include "forge/guns/Choreography.h"

namespace forge::guns {
namespace {

using Action = Gun::Action;

constexpr float kIdleSeconds = 3.6f;
constexpr float kZoomSeconds = 0.17f;
constexpr float kTakeInSeconds = 0.32f;
/// The game takes a gun away this long after it asks for it to be lowered.
constexpr float kExchangeSeconds = 0.2f;
constexpr float kLastShotSeconds = 0.14f;
constexpr float kSpinUpSeconds = 0.4f;
constexpr float kIgnitionSeconds = 0.08f;
constexpr float kOutOfView = 30;
/// The turn from one barrel to the next.
constexpr float kBarrelDegrees = 60;
constexpr Span kBoltStroke{0.2f, 0.9f}, kPumpStroke{0.3f, 0.9f};

/// A jolt that is over after `seconds`.
float Jolt(float time, float seconds) {
  // Rises as a square root up to the peak and falls as a square after it. For 0.32 seconds the
  // peak comes at 0.03, for 0.08 at 0.024; for 0.11 the jolt is down to a quarter at 0.07. Through
  // clamps, so a later time gives 0.
  const float peak = std::min(0.03f, seconds * 0.3f), left = 1 - Through({peak, seconds}, time);
  return time < peak ? std::sqrt(time / peak) : left * left;
}

/// A rifle is taken from the eye while its bolt is worked.
float OffTheEye(float stroke) { return Ramp(0, 0.3f, stroke) * Ramp(1, 0.72f, stroke); }

}  // namespace

std::vector<Move> Choreography::Moves() const {
  std::vector<Move> moves = {
      {"TakeIn", kTakeInSeconds, [this](float t) { return Lowered(std::pow(1 - t, 2.5f)); }, {{0, "Draw"}}},
      {"PutAway", kExchangeSeconds, [this](float t) { return Lowered(t * t); }, {{0, "Holster"}}},
      {"Raise", kZoomSeconds, [this](float t) { return Ready(Ramp(0, 1, t)); }, {{0, "Zoom"}}},
      {"Lower", kZoomSeconds, [this](float t) { return Ready(Ramp(1, 0, t)); }},
      Throw(),
  };
  for (const Move& move : Reloading()) moves.push_back(move);
  for (const Move& move : Firing(0)) moves.push_back(move);
  // emplace_back returns the copy in the list, so only that one is renamed: Idle becomes ZoomIdle.
  for (const Move& move : Firing(1)) moves.emplace_back(move).name.insert(0, "Zoom");
  return moves;
}

Stance Choreography::Ready(float aim) const {
  // Taking away the sight's own position puts the sight, not the gun's origin, on the line of
  // view, eyeRelief ahead.
  const Place aimed{kForward * gun_.eyeRelief - gun_.sight}, aside{{3, -4, 0}};
  // A scoped gun drops out of the picture only in the last fifth of the aim: at 0.9 it has sunk
  // 0.5 squared times 30, or 7.5.
  const float sunk = gun_.scoped ? kOutOfView * std::pow(Through({0.8f, 1}, aim), 2.f) : 0;
  return {.main = {.gun = Lerp(gun_.hip, aimed, aim) + Place{-kUp * sunk}, .sunk = sunk},
          .second = {.gun = gun_.hip + aside * aim},
          .rightHand = gun_.rightHand,
          .leftHand = gun_.leftHand};
}

Stance Choreography::Lowered(float share) const {
  const Place away{{2, -26, -8}, {38, -14, 18}};
  Stance stance = Ready(0);
  stance.main.gun = stance.second.gun = gun_.hip + away * share;
  return stance;
}

std::vector<Move> Choreography::Firing(float aim) const {
  if (gun_.action == Action::kBurner) {
    return {Idle(aim), Running("Start", kIgnitionSeconds, aim, true), Running("Run", 0.4f, aim, false)};
  }
  std::vector<Move> moves = {Idle(aim), Shot("Shot", aim, 1), LastShot(aim)};
  if (layout_.automatic) moves.push_back(Shot("NextShot", aim, -1));
  if (gun_.action == Action::kSpin) {
    moves.push_back(Running("Start", kSpinUpSeconds, aim, true));
    moves.push_back(Running("Run", layout_.interval, aim, false));
  }
  return moves;
}

Move Choreography::Idle(float aim) const {
  // At the eye it only rolls and breathes along the line of sight, so that the sights stay true.
  const auto sway = [aim](float t) {
    const Place hip{{0.22f * Wave(t), 0.2f * Wave(2 * t), 0.15f * Wave(t)},
                    {0.3f * Wave(2 * t), 0, 0.5f * Wave(t)}};
    return Lerp(hip, Place{{0, 0, 0.08f * Wave(t)}}, aim);
  };
  const auto stance = [=, this](float t) {
    Stance stance = Ready(aim);
    stance.main.gun = stance.main.gun + sway(t);
    stance.second.gun = stance.second.gun + sway(-t);
    return stance;
  };
  return {"Idle", kIdleSeconds, stance, {}, Clip::kLoop};
}

void Choreography::Kick(Stance::Held& held, float aim, float strength, float side) const {
  const bool light = gun_.action == Action::kSlide;
  const Place hip{{0.12f * side, light ? 0.7f : 0.15f, -2},
                  {light ? -6.5f : -1.1f, 0.25f * side, 0.8f * side}};
  // At the eye the kick has no sideways part and, before scaling, pushes back by 4.5% of the eye
  // relief, at most 1.5: a relief of 20 gives 0.9. A scoped gun doesn't pitch either.
  const Place aimed{{0, 0, -std::min(0.045f * gun_.eyeRelief, 1.5f)},
                    {light         ? -3.f
                     : gun_.scoped ? 0
                                   : -0.25f,
                     0, 0}};
  held.gun = held.gun + Lerp(hip, aimed, aim) * (strength * gun_.kick);
}

Move Choreography::Shot(std::string name, float aim, float side) const {
  constexpr float kLongestKick = 0.32f, kLongestCycle = 0.11f;
  const float seconds = layout_.interval;
  const auto stance = [=, this](float t) {
    Stance stance =
        Ready(gun_.action == Action::kBolt ? aim * (1 - OffTheEye(Through(kBoltStroke, t))) : aim);
    // In a pair, NextShot with its side of -1 moves the second gun and Shot the first.
    Stance::Held& held = layout_.IsPair() && side < 0 ? stance.second : stance.main;
    Kick(held, aim, Jolt(t * seconds, std::min(seconds, kLongestKick)), side);
    switch (gun_.action) {
      case Action::kBolt: WorkBolt(stance, Through(kBoltStroke, t)); break;
      case Action::kPump: WorkPump(stance, Through(kPumpStroke, t)); break;
      case Action::kSpin: held.action.degrees.z = kBarrelDegrees * t; break;
      case Action::kLauncher: held.magazineSize = Ramp(0.8f, 1, t); break;
      default: held.action.position.z = -gun_.travel * Jolt(t * seconds, std::min(seconds, kLongestCycle));
    }
    return stance;
  };
  Move move{std::move(name), seconds, stance, {{0, "Shot" + std::to_string(layout_.id)}}};
  // The sound starts 0.33 seconds before phase 0.55, where the bolt is almost fully back. With an
  // interval of 1.5 that is phase 0.33; the interval must be above 0.6 for the cue to fall within
  // the clip.
  if (gun_.action == Action::kBolt) move.cues.push_back({0.55f - 0.33f / seconds, "Bolt"});
  if (gun_.action == Action::kPump) move.cues.push_back({0.45f, "Pump"});
  return move;
}

/// The shot that empties the gun gives way to the reload at once.
Move Choreography::LastShot(float aim) const {
  const auto stance = [=, this](float t) {
    Stance stance = Ready(aim);
    // The phase goes in as the time, against a length of 1.6, so about 15% of the kick is left
    // when the clip ends. A slide stays back, which is where Cock picks it up in the reload.
    Kick(stance.main, aim, Jolt(t, 1.6f), 1);
    if (gun_.action == Action::kSlide) stance.main.action.position.z = -gun_.travel;
    if (gun_.action == Action::kLauncher) stance.main.magazineSize = 0;
    return stance;
  };
  return {"LastShot", kLastShotSeconds, stance, {{0, "Shot" + std::to_string(layout_.id)}}};
}

/// Barrels that turn, or a burner that shudders.
Move Choreography::Running(std::string name, float seconds, float aim, bool starting) const {
  const bool spins = gun_.action == Action::kSpin;
  const auto stance = [=, this](float t) {
    Stance stance = Ready(aim);
    // The spin-up ends at 3 * 60 = 180 degrees, a whole number of barrel steps, so Run can begin
    // from 0 without a visible jump.
    if (spins) stance.main.action.degrees.z = kBarrelDegrees * (starting ? 3 * t * t : t);
    if (!spins) Kick(stance.main, aim, starting ? t : 1 + 0.25f * Wave(3 * t), Wave(2 * t));
    return stance;
  };
  if (!starting) return {std::move(name), seconds, stance, {}, Clip::kLoop};
  return {std::move(name), seconds, stance, {{0, spins ? "SpinUp" : "Shot" + std::to_string(layout_.id)}}};
}

void Choreography::WorkBolt(Stance& stance, float phase) const {
  const float reach = Ramp(0, 0.22f, phase) * Ramp(1, 0.8f, phase);
  Place& bolt = stance.main.action;
  // The order matters: the handle has turned by 0.33, before the bolt starts back, and turns down
  // again from 0.7, once the bolt is forward.
  bolt.degrees.z = 55 * Ramp(0.2f, 0.33f, phase) * Ramp(0.82f, 0.7f, phase);
  bolt.position.z = -gun_.travel * Pulse(0.33f, 0.52f, 0.7f, phase);
  const Place onKnob{bolt.Carry(gun_.handle) + Vec3(1, -2.5f, -1.5f), {0, 0, 20}};
  stance.rightHand = Lerp(stance.rightHand, onKnob, reach);
  stance.main.gun = stance.main.gun + Place{{-1, 0.5f, 3}, {-3, -3, 14}} * OffTheEye(phase);
}

void Choreography::WorkPump(Stance& stance, float phase) const {
  const float back = Pulse(0, 0.45f, 0.9f, phase);
  stance.main.action.position.z = -gun_.travel * back;
  stance.leftHand.position.z -= gun_.travel * back;
  stance.main.gun = stance.main.gun + Place{{0, -0.5f, -1}, {-1.2f, 0, -3}} * back;
}

/// The game puts the item in the hand as the clip starts, and takes it out again at `release`.
Move Choreography::Throw() const {
  // The path's keys are in seconds and the cues in phases. With a release of 0.26 the hand passes
  // keys at about 0.16 and 0.28, and the Throw cue falls at 0.14 / 0.48, about 0.29.
  const float release = layout_.isDefault ? 0.26f : 0.42f, seconds = layout_.isDefault ? 0.48f : 0.52f;
  const Keys<Place> hand = {{0, {{15, -17, 38}, {10, -15, 0}}},
                            {release * 0.62f, {{20, -3, 36}, {-42, -10, -12}}},
                            {release * 1.08f, {{9, 0, 58}, {-8, -8, 25}}},
                            {seconds, {{4, -38, 48}, {45, -15, 50}}}};
  const auto stance = [=, this](float t) {
    // The share runs from 0.5 to 1.5, so the gun ends further down than PutAway leaves it.
    Stance stance = Lowered(0.5f + Ramp(0, 0.3f, t));
    stance.freeHand = hand(t * seconds);
    return stance;
  };
  return {"Throw", seconds, stance, {{0, "Pin"}, {(release - 0.12f) / seconds, "Throw"}}};
}

}  // namespace forge::guns
