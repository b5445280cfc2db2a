#pragma once
// Lazily created single instance: found in the scene, or made on an object of its own. Once
// the instance is destroyed (the app is quitting) it is not made again. What it remembers is
// kept per context, as every service is.
#include "engine/core/log.h"
#include "engine/loop/services.h"
#include "engine/scene/world.h"

#include <mutex>
#include <string>

namespace calmora {

template <typename T>
class Singleton : public eng::Component {
 public:
  static T* Instance() {
    eng::World* w = eng::World::current();
    Slot* s = w ? eng::service<Slot>() : nullptr;
    if (!s) return nullptr;
    std::lock_guard lock(s->mutex);
    if (s->quitting) {
      eng::log::warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                     T::staticType().name);
      return nullptr;
    }
    if (T* t = s->ref.get()) return t;
    auto found = w->template findObjectsOfType<T>();
    if (found.size() > 1)
      eng::log::error("[Singleton] Something went really wrong - there should never be more than 1 singleton!");
    if (!found.empty()) {
      s->ref = eng::Ref<T>(found.front());
      return found.front();
    }
    auto& obj = w->createObject("(singleton) " + std::string(T::staticType().name));
    T& t = obj.template addComponent<T>();
    s->ref = eng::Ref<T>(&t);
    eng::log::info("[Singleton] An instance of {} is needed in the scene, so '{}' was created.", T::staticType().name,
                   obj.name());
    return &t;
  }

  void onDestroy() override {
    if (Slot* s = eng::service<Slot>(); s && (s->ref.get() == static_cast<T*>(this) || !s->ref)) s->quitting = true;
  }

 private:
  struct Slot final : eng::ContextSystem {
    explicit Slot(eng::Context&) {}
    std::mutex mutex;
    eng::Ref<T> ref;
    bool quitting = false;
  };
};

}  // namespace calmora
