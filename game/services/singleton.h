#pragma once
// Lazily created single instance: found in the scene, or made on an object of its own. Once
// the instance is destroyed (the app is quitting) it is not made again.
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <mutex>
#include <string>

namespace calmora {

template <typename T>
class Singleton : public eng::Component {
 public:
  static T* Instance() {
    auto& s = state();
    eng::World* w = eng::World::current();
    if (!w) return nullptr;
    std::lock_guard lock(s.mutex);
    if (s.serial != w->serial()) {  // a new world: start afresh
      s = State{};
      s.serial = w->serial();
    }
    if (s.quitting) {
      eng::log::warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                     T::staticType().name);
      return nullptr;
    }
    if (T* t = s.ref.get()) return t;
    auto found = w->template findObjectsOfType<T>();
    if (found.size() > 1)
      eng::log::error("[Singleton] Something went really wrong - there should never be more than 1 singleton!");
    if (!found.empty()) {
      s.ref = eng::Ref<T>(found.front());
      return found.front();
    }
    auto& obj = w->createObject("(singleton) " + std::string(T::staticType().name));
    T& t = obj.template addComponent<T>();
    s.ref = eng::Ref<T>(&t);
    eng::log::info("[Singleton] An instance of {} is needed in the scene, so '{}' was created.", T::staticType().name,
                   obj.name());
    return &t;
  }

  void onDestroy() override {
    auto& s = state();
    if (s.ref.get() == static_cast<T*>(this) || !s.ref) s.quitting = true;
  }

 private:
  struct State {
    std::mutex mutex;
    eng::Ref<T> ref;
    uint64_t serial = 0;
    bool quitting = false;
    State& operator=(State&& o) {
      ref = o.ref;
      serial = o.serial;
      quitting = o.quitting;
      return *this;
    }
    State() = default;
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace calmora
