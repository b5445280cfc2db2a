#pragma once
// An event with two kinds of listeners. Wired listeners are part of a template (a target
// component, a member to call and one bound argument); they are copied and retargeted when the
// template is instantiated. Run-time listeners are plain functions and are never copied.
// Wired listeners run first. removeAllListeners() clears run-time listeners only.
#include "engine/core/log.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Component;

// The argument bound to a wired listener.
using WiredArg = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>, Ref<Component>>;

template <typename... Args>
class Event {
 public:
  using ListenerId = int;

  Event() = default;
  Event(const Event& o) : wired_(o.wired_) {}
  Event& operator=(const Event& o) {
    if (this != &o) {
      wired_ = o.wired_;
      runtime_.clear();
    }
    return *this;
  }

  // Wires target.method(args...) — the event's own payload is passed through.
  template <typename T>
  void addWired(T& target, void (T::*method)(Args...)) {
    wired_.push_back({Ref<Component>(static_cast<Component*>(&target)), {},
                      [method](Component* c, const WiredArg&, Args... a) { (static_cast<T*>(c)->*method)(a...); }});
  }
  // Wires target.method(bound) — a fixed argument set in the template, as scene data does.
  template <typename T, typename B, typename V>
  void addWired(T& target, void (T::*method)(B), V bound) {
    using Stored = std::conditional_t<std::is_same_v<std::decay_t<B>, const char*>, std::string, std::decay_t<B>>;
    WiredArg arg = toArg<Stored>(bound);
    wired_.push_back({Ref<Component>(static_cast<Component*>(&target)), std::move(arg),
                      [method](Component* c, const WiredArg& a, Args...) {
                        (static_cast<T*>(c)->*method)(fromArg<Stored>(a));
                      }});
  }
  template <typename T>
  void addWiredNoArgs(T& target, void (T::*method)()) {
    wired_.push_back({Ref<Component>(static_cast<Component*>(&target)), {},
                      [method](Component* c, const WiredArg&, Args...) { (static_cast<T*>(c)->*method)(); }});
  }

  ListenerId addListener(std::function<void(Args...)> fn) {
    runtime_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  void removeListener(ListenerId id) {
    for (auto& r : runtime_)
      if (r.id == id) r.fn = nullptr;
    dirty_ = true;
  }
  void removeAllListeners() {
    for (auto& r : runtime_) r.fn = nullptr;
    dirty_ = true;
  }

  size_t wiredCount() const { return wired_.size(); }
  size_t listenerCount() const {
    size_t n = 0;
    for (auto& r : runtime_) n += r.fn ? 1 : 0;
    return n;
  }
  bool hasAnyListener() const { return wiredCount() + listenerCount() > 0; }

  void invoke(Args... args) {
    for (size_t i = 0; i < wired_.size(); ++i) {
      Component* c = wired_[i].target.get();
      if (!c) continue;  // target destroyed
      try {
        wired_[i].call(c, wired_[i].arg, args...);
      } catch (const std::exception& e) {
        log::error("Exception in an event listener: {}", e.what());
      }
    }
    const size_t n = runtime_.size();  // listeners added while invoking wait for the next invoke
    ++depth_;
    for (size_t i = 0; i < n; ++i) {
      if (!runtime_[i].fn) continue;
      try {
        runtime_[i].fn(args...);
      } catch (const std::exception& e) {
        log::error("Exception in an event listener: {}", e.what());
      }
    }
    --depth_;
    if (dirty_ && depth_ == 0) {
      std::erase_if(runtime_, [](const Runtime& r) { return !r.fn; });
      dirty_ = false;
    }
  }
  void operator()(Args... args) { invoke(args...); }

 private:
  template <typename S, typename V>
  static WiredArg toArg(V&& v) {
    if constexpr (std::is_same_v<S, int> || std::is_same_v<S, float> || std::is_same_v<S, bool> ||
                  std::is_same_v<S, std::string>)
      return WiredArg(S(std::forward<V>(v)));
    else if constexpr (std::is_pointer_v<S> && std::is_base_of_v<Component, std::remove_pointer_t<S>>)
      return WiredArg(Ref<Component>(static_cast<Component*>(v)));
    else if constexpr (std::is_same_v<S, GameObject*>)
      return WiredArg(Ref<GameObject>(v));
    else
      static_assert(sizeof(S) == 0, "unsupported wired argument type");
  }
  template <typename S>
  static S fromArg(const WiredArg& a) {
    if constexpr (std::is_same_v<S, int> || std::is_same_v<S, float> || std::is_same_v<S, bool> ||
                  std::is_same_v<S, std::string>)
      return std::get<S>(a);
    else if constexpr (std::is_pointer_v<S> && std::is_base_of_v<Component, std::remove_pointer_t<S>>)
      return static_cast<S>(std::get<Ref<Component>>(a).get());
    else
      return std::get<Ref<GameObject>>(a).get();
  }

  struct Wired {
    Ref<Component> target;
    WiredArg arg;
    std::function<void(Component*, const WiredArg&, Args...)> call;
  };
  struct Runtime {
    ListenerId id;
    std::function<void(Args...)> fn;
  };
  std::vector<Wired> wired_;
  std::vector<Runtime> runtime_;
  ListenerId nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace eng
