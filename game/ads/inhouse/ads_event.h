#pragma once
// A process-wide event whose handlers may be added and removed from any thread. It is raised
// on the main thread; handlers run outside the lock, so they may add or remove handlers too.
#include "engine/core/log.h"

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace calmora::inhouse {

template <typename... Args>
class AdsEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerId = unsigned long long;

  HandlerId add(Handler handler) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    next->emplace_back(++lastId_, std::move(handler));
    list_ = std::move(next);
    return lastId_;
  }
  void remove(HandlerId id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    std::erase_if(*next, [id](const auto& e) { return e.first == id; });
    list_ = std::move(next);
  }
  void clear() {
    std::lock_guard lock(mutex_);
    list_ = std::make_shared<List>();
  }
  bool hasHandlers() const { return !snapshot()->empty(); }

  // Handlers added meanwhile wait for the next raise; one that throws is logged and the rest run.
  void invoke(Args... args) const {
    auto list = snapshot();
    for (const auto& [id, fn] : *list) {
      try {
        fn(args...);
      } catch (const std::exception& e) {
        eng::log::error("Exception in an in-house ads handler: {}", e.what());
      }
    }
  }

 private:
  using List = std::vector<std::pair<HandlerId, Handler>>;
  std::shared_ptr<const List> snapshot() const {
    std::lock_guard lock(mutex_);
    return list_;
  }
  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_ = std::make_shared<List>();
  HandlerId lastId_ = 0;
};

}  // namespace calmora::inhouse
