#pragma once
// One global accessor per hub service. A service registers itself at creation, so every
// accessor works from any start(); the accessor reads none once the service is gone.
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace calmora {

template <typename T>
class SingleInstance {
 public:
  static T* instance() {
    auto& s = state();
    eng::World* w = eng::World::current();
    if (!w || s.serial != w->serial()) return nullptr;
    return s.ref.get();
  }

 protected:
  static void registerInstance(T* t) {
    auto& s = state();
    s.ref = eng::Ref<T>(t);
    s.serial = eng::World::current() ? eng::World::current()->serial() : 0;
  }
  static void unregisterInstance(T* t) {
    auto& s = state();
    if (s.ref.get() == t) s.ref.reset();
  }

 private:
  struct State {
    eng::Ref<T> ref;
    uint64_t serial = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace calmora
