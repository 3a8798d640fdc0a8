#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

/// The tweens there are. A target or owner is an object, or a component for its object.
namespace tween {

using engine::AnyObject;
using engine::Ease;
using engine::Loop;
using engine::Tween;
using engine::Vec3;

/// From what `get` reads when the tween begins, to `end`.
template <class Get, class Set, class T>
Tween To(const AnyObject& owner, Get get, Set set, T end, float seconds) {
  return Tween(*owner, seconds, [=]() -> Tween::Apply {
    return [=, start = T(get())](float progress) {
      set(progress == 1 ? end : engine::Lerp(start, end, progress));
    };
  });
}

Tween Value(const AnyObject& owner, float from, float to, float seconds, std::function<void(float)> set);
/// Rounded to the nearest whole number.
Tween Count(const AnyObject& owner, int from, int to, float seconds, std::function<void(int)> set);
/// A timer: unlike a routine's wait, it goes on while its owner is inactive.
Tween After(const AnyObject& owner, float seconds, std::function<void()> action);

Tween Move(const AnyObject& target, Vec3 position, float seconds);
Tween MoveX(const AnyObject& target, float x, float seconds);
Tween MoveY(const AnyObject& target, float y, float seconds);
Tween LocalMove(const AnyObject& target, Vec3 position, float seconds);
Tween LocalMoveX(const AnyObject& target, float x, float seconds);
Tween LocalMoveY(const AnyObject& target, float y, float seconds);
Tween LocalMoveZ(const AnyObject& target, float z, float seconds);
/// Moves there in arcs of `height`.
Tween Jump(const AnyObject& target, Vec3 position, float height, int jumps, float seconds);
Tween LocalJump(const AnyObject& target, Vec3 position, float height, int jumps, float seconds);

Tween Scale(const AnyObject& target, Vec3 scale, float seconds);
Tween Scale(const AnyObject& target, float scale, float seconds);
Tween ScaleX(const AnyObject& target, float x, float seconds);
Tween ScaleY(const AnyObject& target, float y, float seconds);

/// Each Euler angle goes the short way round.
Tween Rotate(const AnyObject& target, Vec3 degrees, float seconds);
Tween LocalRotate(const AnyObject& target, Vec3 degrees, float seconds);
Tween LocalYaw(const AnyObject& target, float degrees, float seconds);
/// Turns by this much about its own axes, also beyond a full turn.
Tween Spin(const AnyObject& target, Vec3 degrees, float seconds);
Tween LookAt(const AnyObject& target, Vec3 point, float seconds);

/// Springs out by `offset` and swings to rest, `vibrato` times a second. An `elasticity` of 1 swings as far
/// back as forth, 0 not back at all.
Tween PunchPosition(const AnyObject& target, Vec3 offset, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(const AnyObject& target, Vec3 offset, float seconds, int vibrato = 10, float elasticity = 1);
/// Jolts to and fro and fades to rest; `randomness` is the degrees by which a jolt's direction may stray.
Tween ShakePosition(const AnyObject& target, float strength, float seconds, int vibrato = 10,
                    float randomness = 90);
Tween ShakeRotation(const AnyObject& target, float strength, float seconds, int vibrato = 10,
                    float randomness = 90);

/// For a component with Alpha and SetAlpha: an image, a text, a canvas group, a sprite.
template <class T>
Tween Fade(const engine::Ref<T>& target, float alpha, float seconds) {
  return To(
      target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha,
      seconds);
}

/// For a component with Tint and SetTint.
template <class T>
Tween Tint(const engine::Ref<T>& target, engine::Color color, float seconds) {
  return To(
      target, [target] { return target->Tint(); }, [target](engine::Color c) { target->SetTint(c); }, color,
      seconds);
}

/// For a component with Value and SetValue: a slider.
template <class T>
Tween Slide(const engine::Ref<T>& target, float value, float seconds) {
  return To(
      target, [target] { return target->Value(); }, [target](float v) { target->SetValue(v); }, value,
      seconds);
}

}  // namespace tween
