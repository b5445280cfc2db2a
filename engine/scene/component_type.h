/*
 * Describes a component class by its name and a mask of the hooks it overrides, worked out at
 * compile time. The type of &T::update names the class that declares the function, so a member
 * pointer still typed on Component means T just inherits the empty default. ENG_COMPONENT calls
 * make once per class and keeps the result in a static. World::attachComponent then uses the mask
 * to choose which hook lists a component joins, and the app broadcasts test it again.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace eng {

class Component;
class Collider;
class Collider2D;
struct Collision2D;
struct Collision3D;

// Which frame hooks a component type overrides, so passes visit only those that need them.
enum HookBits : uint32_t {
  // World::attachComponent maps the first three bits to hookLists_ 0, 1 and 2 by hand, so a new
  // per-frame hook needs a bit here, a test in make and a list there.
  kHookUpdate = 1u << 0,
  kHookPhysicsUpdate = 1u << 1,
  kHookPostUpdate = 1u << 2,
  kHookAppPause = 1u << 3,
  kHookAppQuit = 1u << 4,
  kHookContacts2D = 1u << 5,  // any 2D collision or trigger hook
  kHookContacts3D = 1u << 6,  // any 3D collision or trigger hook
};

struct ComponentType {
  // Not copied: the characters must outlive the type, as the literal #T from the macro does.
  std::string_view name;
  uint32_t hooks = 0;

  // True when at least one of the six hooks is declared below Component, in T or in a base between
  // them. Taking &T::hook fails to compile if T overloads that name or makes it private.
  template <typename T>
  static constexpr bool overrides2D() {
    using Hit = void (Component::*)(const Collision2D&);
    using Touch = void (Component::*)(Collider2D&);
    return !std::is_same_v<decltype(&T::onCollisionEnter2D), Hit> || !std::is_same_v<decltype(&T::onCollisionStay2D), Hit> ||
           !std::is_same_v<decltype(&T::onCollisionExit2D), Hit> || !std::is_same_v<decltype(&T::onTriggerEnter2D), Touch> ||
           !std::is_same_v<decltype(&T::onTriggerStay2D), Touch> || !std::is_same_v<decltype(&T::onTriggerExit2D), Touch>;
  }
  template <typename T>
  static constexpr bool overrides3D() {
    using Hit = void (Component::*)(const Collision3D&);
    using Touch = void (Component::*)(Collider&);
    return !std::is_same_v<decltype(&T::onCollisionEnter), Hit> || !std::is_same_v<decltype(&T::onCollisionStay), Hit> ||
           !std::is_same_v<decltype(&T::onCollisionExit), Hit> || !std::is_same_v<decltype(&T::onTriggerEnter), Touch> ||
           !std::is_same_v<decltype(&T::onTriggerStay), Touch> || !std::is_same_v<decltype(&T::onTriggerExit), Touch>;
  }

  // A class overriding update and onTriggerExit, for example, gets 1 | 64 = 65.
  template <typename T>
  static ComponentType make(std::string_view name) {
    ComponentType t{name, 0};
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) t.hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::physicsUpdate), void (Component::*)()>)
      t.hooks |= kHookPhysicsUpdate;
    if constexpr (!std::is_same_v<decltype(&T::postUpdate), void (Component::*)()>) t.hooks |= kHookPostUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onAppPause), void (Component::*)(bool)>) t.hooks |= kHookAppPause;
    if constexpr (!std::is_same_v<decltype(&T::onAppQuit), void (Component::*)()>) t.hooks |= kHookAppQuit;
    if constexpr (overrides2D<T>()) t.hooks |= kHookContacts2D;
    if constexpr (overrides3D<T>()) t.hooks |= kHookContacts3D;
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
