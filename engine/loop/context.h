#pragma once
// The engine core: the world, frame times, clocks, the main-thread queue and the frame loop.
// Systems (physics, input, UI, rendering, routines, tweens) plug into the loop's phases.
#include "engine/core/main_thread_queue.h"
#include "engine/loop/phase.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/time_state.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace eng {

// A per-context system (routines, tweens, physics...) created on first use and dropped with
// the context, after the world.
class ContextSystem {
 public:
  virtual ~ContextSystem() = default;
};

struct ContextConfig {
  IClock* clock = nullptr;          // not owned; a system clock when null
  IWallClock* wallClock = nullptr;  // not owned; the system wall clock when null
  uint64_t seed = 0;                // 0: seed from the clock
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
};

class Context {
 public:
  explicit Context(const ContextConfig& config = {});
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  static Context* current();

  World& world() { return *world_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  IClock& clock() { return *clock_; }
  IWallClock& wallClock() { return *wallClock_; }
  MainThreadQueue& mainThread() { return mainThread_; }

  // The context's instance of T (constructed as T(Context&) on first use).
  template <typename T>
  T& system() {
    for (auto& [type, ptr] : systems_)
      if (type == std::type_index(typeid(T))) return static_cast<T&>(*ptr);
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(owned));
    return ref;
  }
  template <typename T>
  T* findSystem() {
    for (auto& [type, ptr] : systems_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(ptr.get());
    return nullptr;
  }

  using HandlerId = int;
  HandlerId addPhaseHandler(Phase phase, std::function<void()> fn, int order = 0);
  void removePhaseHandler(HandlerId id);

  // Runs one frame, taking its duration from the real clock.
  void step();
  // Going to the background and back: components hear onAppPause; the game clock stands still.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // Sends onAppQuit to every component; the caller then drops the context.
  void quit();
  bool quitting() const { return quitting_; }

 private:
  struct Handler {
    HandlerId id;
    int order;
    std::function<void()> fn;
  };
  void runPhase(Phase p);
  void insertHandler(int phase, Handler h);

  std::unique_ptr<IClock> ownedClock_;
  std::unique_ptr<IWallClock> ownedWallClock_;
  IClock* clock_;
  IWallClock* wallClock_;
  TimeState time_;
  MainThreadQueue mainThread_;
  std::vector<Handler> handlers_[static_cast<int>(Phase::Count)];
  std::vector<std::pair<std::type_index, std::unique_ptr<ContextSystem>>> systems_;
  std::unique_ptr<World> world_;
  double lastReal_ = 0;
  double fixedAccumulator_ = 0;
  std::vector<std::pair<int, Handler>> pendingHandlers_;
  int runningPhase_ = -1;
  HandlerId nextHandler_ = 1;
  bool paused_ = false;
  bool quitting_ = false;
  Context* previous_ = nullptr;
};

}  // namespace eng
