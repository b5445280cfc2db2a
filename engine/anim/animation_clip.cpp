/*
 * Stores curves and events, and writes the curves' values at a given time onto a tree of objects.
 * setCurve() parses a property string once into a target kind, so sampling switches on an enum
 * instead of comparing text. sample() finds each curve's object, evaluates the curve and hands the
 * value to apply(), which writes it at once or, for transforms, parks it in a per-thread list that
 * sample() flushes at the end. Sampling is const, yet it updates each curve's cached binding and
 * warning flag.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {

// Both spellings share indices 0 to 3, so r and x are the same slot. Anything else, including an
// empty or longer string, gives -1.
int axisOf(std::string_view s) {
  if (s == "x" || s == "r") return 0;
  if (s == "y" || s == "g") return 1;
  if (s == "z" || s == "b") return 2;
  if (s == "a" || s == "w") return 3;
  return -1;
}

// Compares the exact registered name, so a component of a derived class with its own name does not
// match. The first match wins when an object has several.
Component* componentNamed(GameObject& o, std::string_view type) {
  for (const auto& c : o.components())
    if (c->componentType().name == type) return c.get();
  return nullptr;
}

// Transform channels of one object gathered over a sample, written once each.
struct PendingPose {
  Transform* t;
  Vec3 pos, rot, scale;
  // A group is written back only when some curve drove it.
  bool hasPos = false, hasRot = false, hasScale = false;
};
thread_local std::vector<PendingPose> tPending;

// Seeds a new entry with the current local values, so a clip with only position.y leaves x and z
// as they are. The reference is good only until the next new entry, which may move the vector's
// storage.
PendingPose& pendingFor(Transform& t) {
  for (PendingPose& p : tPending)
    if (p.t == &t) return p;
  tPending.push_back({&t, t.localPosition(), t.localEulerAngles(), t.localScale()});
  return tPending.back();
}

}  // namespace

// Splits at the first dot. "Light.intensity" becomes a float member, and "Light.color.g" a colour
// channel with axis 1. "Light.color.q" stays Invalid. "position.w" fails the three-axis test and
// falls through to the last branch, as member w of a type called position.
void AnimationClip::parse(Curve& c) {
  std::string_view p = c.property;
  const auto dot = p.find('.');
  std::string_view head = p.substr(0, dot), rest = dot == std::string_view::npos ? std::string_view{} : p.substr(dot + 1);
  c.target = Target::Invalid;
  if ((head == "position" || head == "localPosition") && axisOf(rest) >= 0 && axisOf(rest) < 3) {
    c.target = Target::Position;
    c.axis = axisOf(rest);
  } else if ((head == "rotation" || head == "localEulerAngles") && axisOf(rest) >= 0 && axisOf(rest) < 3) {
    c.target = Target::Rotation;
    c.axis = axisOf(rest);
  } else if ((head == "scale" || head == "localScale") && axisOf(rest) >= 0 && axisOf(rest) < 3) {
    c.target = Target::Scale;
    c.axis = axisOf(rest);
  } else if (p == "active") {
    c.target = Target::Active;
  } else if (head == "blendShape" && !rest.empty()) {
    c.target = Target::BlendShape;
    // Takes all that follows the first dot, so a shape name may itself contain dots.
    c.member = rest;
  } else if (head == "material" && !rest.empty()) {
    c.target = Target::MaterialFloat;
    c.member = rest;
  } else if (!rest.empty()) {
    const auto dot2 = rest.find('.');
    c.type = head;
    c.member = rest.substr(0, dot2);
    if (dot2 == std::string_view::npos) {
      c.target = Target::Float;
    } else if (int a = axisOf(rest.substr(dot2 + 1)); a >= 0) {
      c.target = Target::ColorChannel;
      c.axis = a;
    }
  }
}

void AnimationClip::setCurve(std::string_view path, std::string_view property, AnimationCurve curve) {
  // Replacing keeps the parsed target, the cached binding and the warning flag, which depend on
  // the path and property but not on the keys.
  for (Curve& c : curves_)
    if (c.path == path && c.property == property) {
      c.curve = std::move(curve);
      return;
    }
  Curve c;
  c.path = path;
  c.property = property;
  c.curve = std::move(curve);
  parse(c);
  if (c.target == Target::Invalid) log::warn("Animation clip '{}': unknown property '{}'", name, property);
  // An unknown property is stored too. Sampling skips it, but it still counts in curveCount() and
  // length().
  curves_.push_back(std::move(c));
}

void AnimationClip::setKeys(std::string_view path, std::string_view property,
                            std::initializer_list<std::pair<float, float>> keys, bool smooth) {
  AnimationCurve curve;
  for (const auto& [t, v] : keys) curve.addKey(t, v);
  // Tangents wait until all keys are in, because each depends on its neighbours.
  for (int i = 0; i < curve.length(); ++i) {
    if (smooth) {
      curve.smoothTangents(i);
    } else {
      // Straight segments: each key's tangents point at its neighbours.
      Keyframe k = curve[i];
      // Keys (0, 0) and (2, 10) give slope 10 / 2 = 5 on both facing sides. The floor of 1e-6
      // avoids dividing by zero when two keys share a time.
      if (i > 0) k.inTangent = (k.value - curve[i - 1].value) / std::max(k.time - curve[i - 1].time, 1e-6f);
      if (i + 1 < curve.length()) k.outTangent = (curve[i + 1].value - k.value) / std::max(curve[i + 1].time - k.time, 1e-6f);
      curve.moveKey(i, k);
    }
  }
  setCurve(path, property, std::move(curve));
}

void AnimationClip::addEvent(AnimationEvent event) {
  // upper_bound places the new event after those with an equal time, so simultaneous events fire
  // in the order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

float AnimationClip::length() const {
  // Zero counts as an explicit length; only a negative value means it is derived. With curves
  // ending at 1.5 and an event at 2, the result is 2.
  if (length_ >= 0) return length_;
  float l = 0;
  for (const Curve& c : curves_) l = std::max(l, c.curve.endTime());
  for (const AnimationEvent& e : events_) l = std::max(l, e.time);
  return l;
}

void AnimationClip::apply(const Curve& c, GameObject& target, float value) const {
  auto miss = [&](const char* what) {
    // The flag is shared with the missing-path warning in sample(), so a curve logs one problem at
    // most.
    if (!c.warned) log::warn("Animation clip '{}': '{}' of '{}' has no {}", name, c.property, target.name(), what);
    c.warned = true;
  };
  switch (c.target) {
    case Target::Position: pendingFor(target.transform()).pos[c.axis] = value, pendingFor(target.transform()).hasPos = true; break;
    case Target::Rotation: pendingFor(target.transform()).rot[c.axis] = value, pendingFor(target.transform()).hasRot = true; break;
    case Target::Scale: pendingFor(target.transform()).scale[c.axis] = value, pendingFor(target.transform()).hasScale = true; break;
    case Target::Active:
      // Acts only on a change, so a steady curve does not call setActive() every sample. Exactly
      // 0.5 counts as inactive.
      if (target.activeSelf() != (value > 0.5f)) target.setActive(value > 0.5f);
      break;
    case Target::BlendShape: {
      auto* mr = target.getComponent<MeshRenderer>();
      // A missing renderer, mesh or shape name all end as -1 and share one warning.
      int i = mr && mr->sharedMesh ? mr->sharedMesh->blendShapeIndex(c.member) : -1;
      if (i < 0) return miss("such blend shape");
      if (mr->mesh().blendShapeWeight(i) != value) mr->mesh().setBlendShapeWeight(i, value);
      break;
    }
    case Target::MaterialFloat:
      // The mesh renderer takes precedence; a sprite renderer gets the value only when there is
      // none.
      if (auto* mr = target.getComponent<MeshRenderer>()) mr->propertyBlock().setFloat(c.member, value);
      else if (auto* sr = target.getComponent<SpriteRenderer>()) sr->propertyBlock().setFloat(c.member, value);
      else miss("renderer");
      break;
    case Target::Float: {
      // Only a hit is cached, so a member registered after the first sample is still found. The
      // component is looked up each time, since one clip may animate different objects.
      if (!c.floatBinding) c.floatBinding = anim::findFloat(c.type, c.member);
      Component* comp = componentNamed(target, c.type);
      if (!c.floatBinding || !comp) return miss(c.floatBinding ? "such component" : "registered float member");
      c.floatBinding->set(*comp, value);
      break;
    }
    case Target::ColorChannel: {
      if (!c.colorBinding) c.colorBinding = anim::findColor(c.type, c.member);
      Component* comp = componentNamed(target, c.type);
      if (!c.colorBinding || !comp) return miss(c.colorBinding ? "such component" : "registered colour member");
      // Each channel builds on the last: from white, r = 0.2 and then g = 0.4 leave (0.2, 0.4, 1,
      // 1).
      Color col = c.colorBinding->get(*comp);
      col[c.axis] = value;
      c.colorBinding->set(*comp, col);
      break;
    }
    case Target::Invalid: break;
  }
}

void AnimationClip::sample(GameObject& root, float time) const {
  // Drops the previous sample's entries, whose transform pointers may no longer be valid.
  tPending.clear();
  for (const Curve& c : curves_) {
    if (c.target == Target::Invalid) continue;
    GameObject* target = &root;
    if (!c.path.empty()) {
      // Resolved on each sample, so the clip follows children that are added, renamed or moved.
      Transform* t = root.transform().find(c.path);
      if (!t) {
        if (!c.warned) log::warn("Animation clip '{}': no object '{}' under '{}'", name, c.path, root.name());
        c.warned = true;
        continue;
      }
      target = &t->gameObject();
    }
    apply(c, *target, c.curve.evaluate(time));
  }
  // Runs after every curve has been applied, so three position curves cost one setLocalPosition()
  // call.
  for (const PendingPose& p : tPending) {
    if (p.hasPos) p.t->setLocalPosition(p.pos);
    if (p.hasRot) p.t->setLocalEulerAngles(p.rot);
    if (p.hasScale) p.t->setLocalScale(p.scale);
  }
}

}  // namespace eng
