#pragma once
// Generic tweens of a float, Vec2, Vec3 or Color through a getter and a setter, for component
// properties (colours, alpha, anchored positions, slider values):
//   tween::to([&] { return image.color(); }, [&](Color c) { image.setColor(c); }, end, 0.5f)
//       .setTarget(image);
// The value type comes from the getter. Set a target so the tween dies with its component.
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/core/math/vec4.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace eng::tween {

namespace detail {
template <typename T> struct ValueTraits;
template <> struct ValueTraits<float> {
  static Vec4 pack(float v) { return {v, 0, 0, 0}; }
  static float unpack(Vec4 v) { return v.x; }
};
template <> struct ValueTraits<Vec2> {
  static Vec4 pack(Vec2 v) { return {v.x, v.y, 0, 0}; }
  static Vec2 unpack(Vec4 v) { return {v.x, v.y}; }
};
template <> struct ValueTraits<Vec3> {
  static Vec4 pack(Vec3 v) { return {v.x, v.y, v.z, 0}; }
  static Vec3 unpack(Vec4 v) { return v.xyz(); }
};
template <> struct ValueTraits<Color> {
  static Vec4 pack(Color c) { return c.toVec4(); }
  static Color unpack(Vec4 v) { return Color::fromVec4(v); }
};
template <typename T>
concept TweenValue = requires(T v, Vec4 p) {
  { ValueTraits<T>::pack(v) } -> std::same_as<Vec4>;
  { ValueTraits<T>::unpack(p) } -> std::same_as<T>;
};

TweenHandle makeValueTween(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration);
}  // namespace detail

template <typename Get, typename Set, typename T = std::decay_t<std::invoke_result_t<Get&>>>
  requires detail::TweenValue<T> && std::is_invocable_v<Set&, T>
TweenHandle to(Get getter, Set setter, std::type_identity_t<T> end, float duration) {
  using Traits = detail::ValueTraits<T>;
  return detail::makeValueTween([g = std::move(getter)]() mutable { return Traits::pack(g()); },
                                [s = std::move(setter)](Vec4 v) mutable { s(Traits::unpack(v)); },
                                Traits::pack(end), duration);
}

// A float from `start` to `end`, handed to `fn` every step.
TweenHandle value(float start, float end, float duration, std::function<void(float)> fn);

}  // namespace eng::tween
