#pragma once
// The context's services, found by type from anywhere on the main thread: `service<T>()`.
// A component provides itself while it lives and is held by handle, so a destroyed one reads as
// none; a context system is a service too, made on first use. Everything is dropped with the
// context, so no service outlives the engine it belongs to.
#include "engine/loop/context.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <type_traits>
#include <typeindex>
#include <vector>

namespace eng {

class Services final : public ContextSystem {
 public:
  explicit Services(Context&) {}

  // Makes `service` the one found for T, replacing any other.
  template <typename T>
  void provide(T& service) {
    static_assert(std::is_base_of_v<Component, T>, "context systems are services already");
    Entry* e = entry(typeid(T));
    if (!e) e = &entries_.emplace_back(Entry{typeid(T), {}});
    e->ref = Ref<Component>(&service);
  }
  // Takes `service` back, unless another has been provided for T since.
  template <typename T>
  void withdraw(const T& service) {
    if (Entry* e = entry(typeid(T)); e && e->ref.get() == &service) e->ref.reset();
  }
  template <typename T>
  T* find() const {
    for (const Entry& e : entries_)
      if (e.type == typeid(T)) return static_cast<T*>(e.ref.get());
    return nullptr;
  }

 private:
  struct Entry {
    std::type_index type;
    Ref<Component> ref;
  };
  Entry* entry(std::type_index type) {
    for (Entry& e : entries_)
      if (e.type == type) return &e;
    return nullptr;
  }
  std::vector<Entry> entries_;
};

// The current context's T: a provided component (none when there is none, or no context), or a
// context system (made on first use).
template <typename T>
T* service() {
  Context* c = Context::current();
  if (!c) return nullptr;
  if constexpr (std::is_base_of_v<ContextSystem, T>) {
    return &c->system<T>();
  } else {
    Services* s = c->findSystem<Services>();
    return s ? s->find<T>() : nullptr;
  }
}

// Provides a component for as long as it lives: call from its onCreate and onDestroy.
template <typename T>
void provideService(T& service) {
  if (Context* c = Context::current()) c->system<Services>().provide(service);
}
template <typename T>
void withdrawService(const T& service) {
  if (Context* c = Context::current())
    if (Services* s = c->findSystem<Services>()) s->withdraw(service);
}

}  // namespace eng
