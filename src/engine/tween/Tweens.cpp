/*
 * Builds the ready-made tweens. Most public functions choose a property of the object and a helper
 * for the shape of the movement: straight, on one axis, turning, in arcs or wobbling. The helpers
 * end in Along or To, which read the start value when the tween begins and compute each later
 * value from that start and the progress. Spin and LookAt build their tweens directly, because
 * they work on quaternions and not on vectors.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/Random.h"

namespace tween {
namespace {

using engine::Lerp;
using engine::Object;

/// One of an object's vectors.
struct Property {
  // Pointers to a getter and its setter let one helper serve positions, scales and angles alike.
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};
constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property kEuler{&Object::Euler, &Object::SetEuler};
constexpr Property kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};

enum Axis { kX, kY, kZ };

/// Sets the property to `path(start, progress)`. The tween ends with the object, so it may hold it plainly.
template <class Path>
Tween Along(Object& object, Property property, float seconds, Path path) {
  return Tween(object, seconds, [&object, property, path]() -> Tween::Apply {
    // `start` is read once, when the tween begins. Later steps build on it and not on the current
    // value, so whatever else sets the same property meanwhile is overwritten.
    return [&object, property, path, start = (object.*property.get)()](float progress) {
      (object.*property.set)(path(start, progress));
    };
  });
}

Tween Straight(Object& object, Property property, Vec3 end, float seconds) {
  // At 1 it returns `end` itself, so that no rounding in the interpolation is left in the final
  // value.
  return Along(object, property, seconds,
               [end](Vec3 start, float t) { return t == 1 ? end : Lerp(start, end, t); });
}

/// Leaves the other axes to whatever else changes them.
Tween OneAxis(Object& object, Property property, Axis axis, float end, float seconds) {
  const auto get = [&object, property, axis] { return (object.*property.get)()[axis]; };
  const auto set = [&object, property, axis](float value) {
    // Read afresh at each step: a vector kept from the start would put the other axes back, and
    // MoveX and MoveY could not run together.
    Vec3 whole = (object.*property.get)();
    whole[axis] = value;
    (object.*property.set)(whole);
  };
  return To(object, get, set, end, seconds);
}

// Adds a share of the signed difference on each axis. From 350 to 10 degrees that is 20, so it
// passes 360 halfway and ends at 370, which is the same angle.
Vec3 ShortWay(Vec3 from, Vec3 to, float progress) {
  for (const Axis axis : {kX, kY, kZ}) from[axis] += engine::AngleBetween(from[axis], to[axis]) * progress;
  return from;
}

Tween Turn(Object& object, Property property, Vec3 degrees, float seconds) {
  return Along(object, property, seconds,
               [degrees](Vec3 start, float t) { return ShortWay(start, degrees, t); });
}

Tween Arcs(Object& object, Property property, Vec3 end, float height, int jumps, float seconds) {
  return Along(object, property, seconds,
               [=](Vec3 start, float t) {
                 // `hop` is the share of the current jump, and 4 * hop * (1 - hop) rises from 0 to
                 // 1 at its middle and falls back. With 2 jumps, t = 0.25 gives a hop of 0.5 and
                 // so the full height. At the end it is 0, so the object lands on `end`.
                 const float hop = t >= 1 ? 0 : std::fmod(t * static_cast<float>(jumps), 1.f);
                 return Lerp(start, end, t) + engine::kUp * (height * 4 * hop * (1 - hop));
               })
      .Linear();
}

/// Passes through each offset from the start in turn, and comes back to rest.
Tween Wobble(Object& object, Property property, std::vector<Vec3> offsets, float seconds) {
  // The zeros at both ends make it leave from the start value and return to it. They also ensure
  // two points at least, without which the `size() - 2` below would wrap round.
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.push_back(Vec3(0));
  return Along(object, property, seconds,
               [offsets](Vec3 start, float t) {
                 // Clamped because a caller may set another easing on the result, and an overshoot
                 // would point outside the list.
                 const float position = engine::Clamp01(t) * static_cast<float>(offsets.size() - 1);
                 // At t = 1 the position is the last point, where no leg begins, so the last leg
                 // is kept and its share becomes 1. With 4 points, t = 0.5 gives position 1.5: leg
                 // 1, half of its time and, eased, 0.75 of its way.
                 const size_t leg = std::min(static_cast<size_t>(position), offsets.size() - 2);
                 return start + Lerp(offsets[leg], offsets[leg + 1],
                                     Eased(Ease::OutQuad, position - static_cast<float>(leg)));
               })
      .Linear();
}

// A vibrato of 10 over half a second makes 5 swings. Short tweens still get 2, one out and one
// back.
int Swings(int vibrato, float seconds) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

// The swings shrink evenly and the odd ones go backwards, scaled by `elasticity`. Four swings at
// an elasticity of 0.5 reach 1, -0.375, 0.5 and -0.125 times the offset.
std::vector<Vec3> Punches(Vec3 offset, int count, float elasticity) {
  std::vector<Vec3> offsets(count);
  for (int i = 0; i < count; ++i)
    offsets[i] = offset * (1 - static_cast<float>(i) / count) * (i % 2 ? -elasticity : 1);
  return offsets;
}

// The jolts are drawn when the tween is made, not when it begins, so a looping shake repeats the
// same ones.
std::vector<Vec3> Jolts(float strength, int count, float randomness) {
  using engine::Random;
  std::vector<Vec3> offsets(count);
  float direction = Random::Range(0.f, 360.f);
  for (int i = 0; i < count; ++i) {
    // Half a turn sends a jolt roughly opposite to the one before. With a randomness of 0 they run
    // to and fro along one line.
    direction += 180 + Random::Range(-randomness, randomness);
    // The last angle picks the direction in the XY plane, and the middle one tilts the jolt out of
    // that plane.
    const engine::Quat turn = engine::FromEuler({0, Random::Range(-randomness, randomness), direction});
    // Fades evenly: with 4 jolts the strengths are 1, 0.75, 0.5 and 0.25 of the full one.
    offsets[i] = turn * engine::kRight * strength * (1 - static_cast<float>(i) / count);
  }
  return offsets;
}

}  // namespace

Tween Value(const AnyObject& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The reader answers the fixed `from`, so there is no current value to look up when the tween
  // begins.
  return To(
      owner, [from] { return from; }, std::move(set), to, seconds);
}

// Tweens a share from 0 to 1 instead of the number, since a float skips whole numbers beyond
// 16,777,216. `set` runs at each step, also when the rounded number has not changed.
Tween Count(const AnyObject& owner, int from, int to, float seconds, std::function<void(int)> set) {
  // In double precision, which holds every int.
  return Value(owner, 0, 1, seconds, [=](float t) {
    set(static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t)));
  });
}

// The action sits in the tween's single completion callback: Kill cancels it, and a further
// OnComplete on the result replaces it.
Tween After(const AnyObject& owner, float seconds, std::function<void()> action) {
  return Value(owner, 0, 1, seconds, [](float) {}).OnComplete(std::move(action));
}

// Here as in the functions below, the target is dereferenced at the call, so it must exist by then
// and not just when the delay is over.
Tween Move(const AnyObject& target, Vec3 position, float seconds) {
  return Straight(*target, kPosition, position, seconds);
}
Tween MoveX(const AnyObject& target, float x, float seconds) {
  return OneAxis(*target, kPosition, kX, x, seconds);
}
Tween MoveY(const AnyObject& target, float y, float seconds) {
  return OneAxis(*target, kPosition, kY, y, seconds);
}
Tween LocalMove(const AnyObject& target, Vec3 position, float seconds) {
  return Straight(*target, kLocalPosition, position, seconds);
}
Tween LocalMoveX(const AnyObject& target, float x, float seconds) {
  return OneAxis(*target, kLocalPosition, kX, x, seconds);
}
Tween LocalMoveY(const AnyObject& target, float y, float seconds) {
  return OneAxis(*target, kLocalPosition, kY, y, seconds);
}
Tween LocalMoveZ(const AnyObject& target, float z, float seconds) {
  return OneAxis(*target, kLocalPosition, kZ, z, seconds);
}

Tween Jump(const AnyObject& target, Vec3 position, float height, int jumps, float seconds) {
  return Arcs(*target, kPosition, position, height, jumps, seconds);
}

// The hops rise along the parent's up, so they lean with a tilted parent.
Tween LocalJump(const AnyObject& target, Vec3 position, float height, int jumps, float seconds) {
  return Arcs(*target, kLocalPosition, position, height, jumps, seconds);
}

Tween Scale(const AnyObject& target, Vec3 scale, float seconds) {
  return Straight(*target, kScale, scale, seconds);
}
Tween Scale(const AnyObject& target, float scale, float seconds) {
  return Scale(target, Vec3(scale), seconds);
}
Tween ScaleX(const AnyObject& target, float x, float seconds) {
  return OneAxis(*target, kScale, kX, x, seconds);
}
Tween ScaleY(const AnyObject& target, float y, float seconds) {
  return OneAxis(*target, kScale, kY, y, seconds);
}

Tween Rotate(const AnyObject& target, Vec3 degrees, float seconds) {
  return Turn(*target, kEuler, degrees, seconds);
}
Tween LocalRotate(const AnyObject& target, Vec3 degrees, float seconds) {
  return Turn(*target, kLocalEuler, degrees, seconds);
}

Tween LocalYaw(const AnyObject& target, float degrees, float seconds) {
  return Along(*target, kLocalEuler, seconds, [degrees](Vec3 start, float t) {
    // Aiming x and z at their own start values makes their difference 0, so only y turns. Unlike
    // OneAxis it still writes all three.
    return ShortWay(start, {start.x, degrees, start.z}, t);
  });
}

Tween Spin(const AnyObject& target, Vec3 degrees, float seconds) {
  return Tween(*target, seconds, [&object = *target, degrees]() -> Tween::Apply {
    return [&object, degrees, start = object.LocalRotation()](float progress) {
      // The angles are scaled before they become a quaternion, which could not tell 720 degrees
      // from none: at 0.25 such a spin has turned by 180. The start stands on the left, so the
      // turn is about the object's own axes.
      object.SetLocalRotation(start * engine::FromEuler(degrees * progress));
    };
  });
}

Tween LookAt(const AnyObject& target, Vec3 point, float seconds) {
  return Tween(*target, seconds, [&object = *target, point]() -> Tween::Apply {
    // The end is worked out once, from where the object stands when the tween begins. It does not
    // follow an object that moves meanwhile.
    return [&object, start = object.Rotation(), end = engine::LookRotation(point - object.Position())](
               float progress) { object.SetRotation(engine::Blend(start, end, progress)); };
  });
}

// The offset is in the parent's space, and the object comes back to the local position it had when
// the tween began.
Tween PunchPosition(const AnyObject& target, Vec3 offset, float seconds, int vibrato, float elasticity) {
  return Wobble(*target, kLocalPosition, Punches(offset, Swings(vibrato, seconds), elasticity), seconds);
}

Tween PunchScale(const AnyObject& target, Vec3 offset, float seconds, int vibrato, float elasticity) {
  return Wobble(*target, kScale, Punches(offset, Swings(vibrato, seconds), elasticity), seconds);
}

Tween ShakePosition(const AnyObject& target, float strength, float seconds, int vibrato, float randomness) {
  return Wobble(*target, kLocalPosition, Jolts(strength, Swings(vibrato, seconds), randomness), seconds);
}

// The jolts are added to Euler angles here, so `strength` is in degrees.
Tween ShakeRotation(const AnyObject& target, float strength, float seconds, int vibrato, float randomness) {
  return Wobble(*target, kLocalEuler, Jolts(strength, Swings(vibrato, seconds), randomness), seconds);
}

}  // namespace tween
