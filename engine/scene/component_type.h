/*
 * Works out at compile time which frame and application hooks a component class overrides, and
 * keeps the answer as a bit mask beside the class name. ENG_COMPONENT builds one such record per
 * class, on the first call to staticType, and componentType hands that same record to every
 * instance.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace eng {

class Component;

// Which frame hooks a component type overrides, so passes visit only those that need them.
enum HookBits : uint32_t {
  kHookUpdate = 1u << 0,
  kHookPhysicsUpdate = 1u << 1,
  kHookPostUpdate = 1u << 2,
  kHookAppPause = 1u << 3,
  kHookAppQuit = 1u << 4,
};

struct ComponentType {
  std::string_view name;
  uint32_t hooks = 0;

  template <typename T>
  static ComponentType make(std::string_view name) {
    ComponentType t{name, 0};
    // While T merely inherits the hook, &T::update has type void (Component::*)(); once T declares
    // it, the type names T instead, so a different type means an override. An override in a class
    // between the two counts as well. The hook must be public and not overloaded in T, or the
    // decltype does not compile.
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) t.hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::physicsUpdate), void (Component::*)()>)
      t.hooks |= kHookPhysicsUpdate;
    if constexpr (!std::is_same_v<decltype(&T::postUpdate), void (Component::*)()>) t.hooks |= kHookPostUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onAppPause), void (Component::*)(bool)>) t.hooks |= kHookAppPause;
    if constexpr (!std::is_same_v<decltype(&T::onAppQuit), void (Component::*)()>) t.hooks |= kHookAppQuit;
    return t;
  }
};

}  // namespace eng

// Registers a component class: its type info, hook mask and copy for instantiate.
#define ENG_COMPONENT(T)                                                                \
 public:                                                                                \
  static const ::eng::ComponentType& staticType() {                                     \
    static const ::eng::ComponentType type = ::eng::ComponentType::make<T>(#T);         \
    return type;                                                                        \
  }                                                                                     \
  const ::eng::ComponentType& componentType() const override { return staticType(); } \
  ::eng::Component* cloneComponent() const override { return new T(*this); }          \
                                                                                        \
 private:
