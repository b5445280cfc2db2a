#pragma once
// Ref<T>: a weak handle to a scene object, transform or component. It reads as none once the
// target has been destroyed, and copies made while a template is being instantiated are
// remapped to the copied hierarchy.
#include "engine/scene/slot_id.h"

#include <cstddef>
#include <type_traits>

namespace eng {

class GameObject;
class Transform;
class Component;

namespace detail {
GameObject* resolveObject(SlotId id);
Component* resolveComponent(SlotId id);
SlotId remapObject(SlotId id);
SlotId remapComponent(SlotId id);
SlotId slotOf(const GameObject* o);
SlotId slotOf(const Transform* t);
SlotId slotOf(const Component* c);
Transform* transformOf(GameObject* o);
}  // namespace detail

template <typename T>
class Ref {
  static constexpr bool kIsObject = std::is_same_v<std::remove_cv_t<T>, GameObject> ||
                                    std::is_same_v<std::remove_cv_t<T>, Transform>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : id_(p ? detail::slotOf(p) : SlotId{}) {}
  Ref(T& p) : id_(detail::slotOf(&p)) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}
  Ref(const Ref& o) : id_(remap(o.id_)) {}
  Ref& operator=(const Ref& o) {
    id_ = remap(o.id_);
    return *this;
  }

  T* get() const {
    if (!id_.valid()) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>) {
      return detail::resolveObject(id_);
    } else if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>) {
      GameObject* o = detail::resolveObject(id_);
      return o ? detail::transformOf(o) : nullptr;
    } else {
      return static_cast<T*>(detail::resolveComponent(id_));
    }
  }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { id_ = {}; }
  SlotId id() const { return id_; }

  // Two refs are equal when they name the same target; a dead ref equals none.
  friend bool operator==(const Ref& a, const Ref& b) {
    bool av = a.alive(), bv = b.alive();
    if (!av || !bv) return av == bv;
    return a.id_ == b.id_;
  }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }
  friend bool operator==(const Ref& a, const T* p) { return a.get() == p; }

 private:
  static SlotId remap(SlotId id) {
    if constexpr (kIsObject) return detail::remapObject(id);
    else return detail::remapComponent(id);
  }
  T& deref() const {
    T* p = get();
    if (!p) throw MissingObject("dereferenced a destroyed or unset object");
    return *p;
  }
  SlotId id_;
};

// A field that is not copied when its component is instantiated (tween handles, caches).
template <typename T>
class Transient {
 public:
  Transient() = default;
  Transient(const T& v) : value_(v) {}
  Transient(const Transient&) : value_() {}
  Transient& operator=(const Transient& o) {
    if (this != &o) value_ = T();
    return *this;
  }
  Transient& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  T& get() { return value_; }
  const T& get() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  operator T&() { return value_; }
  operator const T&() const { return value_; }

 private:
  T value_{};
};

}  // namespace eng
