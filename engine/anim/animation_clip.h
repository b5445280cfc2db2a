#pragma once
// A clip of keyframed property curves and named events, in seconds. Each curve drives one
// property of the object at `path` below the animated object ("" is the object itself, "a/b" a
// grandchild). Properties:
//   position.x|y|z, rotation.x|y|z (local Euler degrees), scale.x|y|z   the local transform
//   active                                        the object's active flag (value > 0.5)
//   blendShape.<name>                             a blend-shape weight of its MeshRenderer (0..100)
//   material.<name>                               a float of its renderer's property block
//   <Type>.<member>                               a registered float member (animation_bindings.h)
//   <Type>.<member>.r|g|b|a                       a channel of a registered colour member
// Unknown properties and missing targets are logged once and skipped.
#include "engine/anim/animation_bindings.h"
#include "engine/core/math/animation_curve.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string n) : name(std::move(n)) {}

  std::string name;

  // Adds or replaces the curve of (path, property).
  void setCurve(std::string_view path, std::string_view property, AnimationCurve curve);
  // Shorthand: keys (time, value) joined smoothly (Catmull-Rom tangents) or linearly.
  void setKeys(std::string_view path, std::string_view property, std::initializer_list<std::pair<float, float>> keys,
               bool smooth = true);
  void addEvent(AnimationEvent event);
  void addEvent(float time, std::string_view function) {
    AnimationEvent e;
    e.time = time;
    e.function = function;
    addEvent(std::move(e));
  }

  // The explicit length when set, else the last key or event time.
  float length() const;
  void setLength(float seconds) { length_ = seconds; }
  const std::vector<AnimationEvent>& events() const { return events_; }
  int curveCount() const { return static_cast<int>(curves_.size()); }

  // Applies every curve at `time` (clamped into the curve's own keys) to `root` and below.
  void sample(GameObject& root, float time) const;

  // Events the play-head crosses moving from `from` to `to` (unwrapped seconds, from <= to).
  // Each crossing counts once: times in (from, to], plus `from` itself when `includeFrom`.
  // Looping clips repeat their events every length() seconds.
  template <typename F>
  void forEachEventCrossed(double from, double to, bool includeFrom, bool loop, F&& fn) const;

 private:
  enum class Target : std::uint8_t { Position, Rotation, Scale, Active, BlendShape, MaterialFloat, Float, ColorChannel, Invalid };
  struct Curve {
    std::string path, property;
    AnimationCurve curve;
    Target target = Target::Invalid;
    int axis = 0;          // x/y/z or r/g/b/a
    std::string type;      // component type for registered members
    std::string member;    // member, blend shape or material property name
    mutable const anim::FloatBinding* floatBinding = nullptr;
    mutable const anim::ColorBinding* colorBinding = nullptr;
    mutable bool warned = false;
  };
  static void parse(Curve& c);
  void apply(const Curve& c, GameObject& target, float value) const;

  std::vector<Curve> curves_;
  std::vector<AnimationEvent> events_;  // sorted by time
  float length_ = -1;
};

template <typename F>
void AnimationClip::forEachEventCrossed(double from, double to, bool includeFrom, bool loop, F&& fn) const {
  if (events_.empty() || to < from) return;
  const double len = length();
  if (!loop || len <= 1e-6) {
    for (const AnimationEvent& e : events_) {
      double t = e.time;
      if ((t > from || (includeFrom && t == from)) && t <= to) fn(e);
    }
    return;
  }
  // Whole passes between `from` and `to`, capped so a huge step cannot flood the receivers.
  const double first = std::floor(from / len);
  const double last = std::min(std::floor(to / len), first + 8);
  for (double k = first; k <= last; ++k)
    for (const AnimationEvent& e : events_) {
      double local = std::fmod(static_cast<double>(e.time), len);
      if (local < 0) local += len;
      double t = k * len + local;
      if ((t > from || (includeFrom && t == from)) && t <= to) fn(e);
    }
}

}  // namespace eng
