#pragma once
// What animation clips can reach besides the transform: float and colour members of component
// types, by "Type.member" name, and the named operations animation events call. Built-in render
// components are registered on first use; game code registers its own at start-up.
#include "engine/core/math/color.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {

struct AnimationEvent {
  float time = 0;
  std::string function;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

namespace anim {

using FloatSetter = void (*)(Component&, float);
using ColorGetter = Color (*)(Component&);
using ColorSetter = void (*)(Component&, Color);

struct FloatBinding {
  std::string type, member;
  FloatSetter set = nullptr;
};
struct ColorBinding {
  std::string type, member;
  ColorGetter get = nullptr;
  ColorSetter set = nullptr;
};

// `type` is the component's registered class name (as in ENG_COMPONENT).
void registerFloat(std::string_view type, std::string_view member, FloatSetter set);
void registerColor(std::string_view type, std::string_view member, ColorGetter get, ColorSetter set);
const FloatBinding* findFloat(std::string_view type, std::string_view member);
const ColorBinding* findColor(std::string_view type, std::string_view member);

// Operations: an event named `name` calls `fn` on every component of the animator's object
// that is a T. Calls return whether the component was a T.
using Operation = std::function<bool(Component&, const AnimationEvent&)>;
void registerOperationFn(std::string_view name, Operation op);

template <typename T>
void registerOperation(std::string_view name, void (T::*fn)()) {
  registerOperationFn(name, [fn](Component& c, const AnimationEvent&) {
    auto* t = dynamic_cast<T*>(&c);
    if (t) (t->*fn)();
    return t != nullptr;
  });
}
template <typename T>
void registerOperation(std::string_view name, void (T::*fn)(const AnimationEvent&)) {
  registerOperationFn(name, [fn](Component& c, const AnimationEvent& e) {
    auto* t = dynamic_cast<T*>(&c);
    if (t) (t->*fn)(e);
    return t != nullptr;
  });
}
bool hasOperation(std::string_view name);

// Calls the event's operation on the components of `object`; returns how many received it.
int invokeOperation(GameObject& object, const AnimationEvent& event);

}  // namespace anim
}  // namespace eng
