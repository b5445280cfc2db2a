#pragma once
// Base of everything attached to a scene object. Hooks are virtual and empty; the world only
// calls the per-frame ones a type overrides (see ComponentType).
#include "engine/scene/component_type.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class World;
class Routine;
struct RoutineHandle;
struct Collision2D;
struct Collision3D;
class Collider2D;
class Collider;

class Component {
 public:
  Component() = default;
  // Identity and lifecycle state are never copied; the enabled flag is.
  Component(const Component& o) : enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const ComponentType& componentType() const = 0;
  virtual Component* cloneComponent() const = 0;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  SlotId slot() const { return slot_; }
  uint64_t creationOrder() const { return order_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }
  bool isBeingDestroyed() const { return destroying_; }

  template <typename T> T* getComponent() const;
  template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T> T* getComponentInParent() const;
  bool compareTag(std::string_view tag) const;

  // Lifecycle hooks.
  virtual void onCreate() {}
  virtual void start() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void update() {}
  virtual void physicsUpdate() {}
  virtual void postUpdate() {}
  virtual void onDestroy() {}
  virtual void onAppPause(bool /*paused*/) {}
  virtual void onAppQuit() {}

  // Physics contacts (delivered to the components of both the collider's and the body's object).
  virtual void onCollisionEnter(const Collision3D&) {}
  virtual void onCollisionStay(const Collision3D&) {}
  virtual void onCollisionExit(const Collision3D&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter2D(const Collision2D&) {}
  virtual void onCollisionStay2D(const Collision2D&) {}
  virtual void onCollisionExit2D(const Collision2D&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerStay2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}

  // Pointer over this object's collider (2D or 3D).
  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}
  // Renderer visibility.
  virtual void onEnterView() {}
  virtual void onLeaveView() {}

  // Routines owned by this component (stopped when its object is deactivated or destroyed).
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();
  // Named delayed calls on game time; several may be pending under one name. They survive
  // deactivation and die with the component.
  void callLater(std::string_view name, float delay, std::function<void()> fn);
  void callRepeating(std::string_view name, float delay, float interval, std::function<void()> fn);
  void cancelCalls(std::string_view name);
  bool hasPendingCall(std::string_view name) const;

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  SlotId slot_;
  uint64_t order_ = 0;
  uint32_t listIndex_[3] = {~0u, ~0u, ~0u};
  bool enabled_ = true;
  bool created_ = false;     // onCreate has run
  bool enabledState_ = false;  // onEnable ran without a matching onDisable
  bool started_ = false;
  bool pendingStart_ = false;
  bool destroying_ = false;
};

// Script components derive from Behaviour; it is a Component with an enabled flag like the rest.
using Behaviour = Component;

}  // namespace eng

#include "engine/scene/game_object.h"

namespace eng {
template <typename T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <typename T> T* Component::getComponentInChildren(bool includeInactive) const {
  return owner_->getComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::getComponentInParent() const { return owner_->getComponentInParent<T>(); }
}  // namespace eng
