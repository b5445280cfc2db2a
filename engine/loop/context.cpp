/*
 * Owns the clocks, world and systems of one running engine and drives its frames. step() measures
 * the elapsed time, then runs the phases in a fixed order, with fixed steps between input and the
 * regular update. Phase handlers live in one sorted list per phase, and changes made to the
 * running phase's list are held until its pass is over. The newest context is the current one, and
 * the Time functions read from it.
 */
#include "engine/loop/context.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

#include <algorithm>

namespace eng {
namespace {
Context* gContext = nullptr;
}

Context::Context(const ContextConfig& config) : previous_(gContext) {
  if (!config.clock) ownedClock_ = std::make_unique<SystemClock>();
  if (!config.wallClock) ownedWallClock_ = std::make_unique<SystemWallClock>();
  // Clocks passed in the config are not owned and must outlive the context.
  clock_ = config.clock ? config.clock : ownedClock_.get();
  wallClock_ = config.wallClock ? config.wallClock : ownedWallClock_.get();
  time_.fixedDeltaTime = config.fixedDeltaTime;
  time_.maximumDeltaTime = config.maximumDeltaTime;
  // A seed of 0 means one taken from the wall clock in milliseconds; any other value makes the
  // global random sequence repeatable.
  uint64_t seed = config.seed ? config.seed : static_cast<uint64_t>(wallClock_->utcSeconds() * 1000.0);
  Random::global().seed(seed);
  lastReal_ = clock_->realSeconds();
  gContext = this;
  world_ = std::make_unique<World>();
}

// The world goes first, while the systems still exist. Both go in the destructor body, when the
// handler lists are still alive for systems that unregister themselves, as InputSystem does, and
// while current() can still return this context.
Context::~Context() {
  world_.reset();
  while (!systems_.empty()) systems_.pop_back();  // newest first
  if (gContext == this) gContext = previous_;
}

Context* Context::current() { return gContext; }

Context::HandlerId Context::addPhaseHandler(Phase phase, std::function<void()> fn, int order) {
  HandlerId id = nextHandler_++;
  int index = static_cast<int>(phase);
  // A handler added while its phase runs (a system made on first use) joins after the pass.
  if (index == runningPhase_) {
    // Inserting now could reallocate or shift the list that runPhase() is walking.
    pendingHandlers_.push_back({index, Handler{id, order, std::move(fn)}});
    return id;
  }
  insertHandler(index, Handler{id, order, std::move(fn)});
  return id;
}

// Lower orders run first; handlers of equal order run in the order they were inserted.
void Context::insertHandler(int phase, Handler h) {
  auto& list = handlers_[phase];
  auto at = std::upper_bound(list.begin(), list.end(), h.order, [](int o, const Handler& x) { return o < x.order; });
  list.insert(at, std::move(h));
}

void Context::removePhaseHandler(HandlerId id) {
  for (int p = 0; p < static_cast<int>(Phase::Count); ++p) {
    auto& list = handlers_[p];
    // Erasing here would shift the entries under runPhase()'s index, so the handler is only
    // emptied.
    if (p == runningPhase_) {
      for (auto& h : list)
        if (h.id == id) h.fn = nullptr;  // dropped after the pass
      continue;
    }
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Handler& h) { return h.id == id; }), list.end());
  }
  std::erase_if(pendingHandlers_, [&](const auto& p) { return p.second.id == id; });
}

void Context::runPhase(Phase p) {
  int index = static_cast<int>(p);
  // Saved and restored so that a handler may run another phase from inside this one.
  int outer = runningPhase_;
  runningPhase_ = index;
  auto& list = handlers_[index];
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].fn) continue;
    // A handler that throws a std::exception is logged, and the rest of the phase still runs.
    try {
      list[i].fn();
    } catch (const std::exception& e) {
      log::error("Exception in a frame phase handler: {}", e.what());
    }
  }
  runningPhase_ = outer;
  std::erase_if(list, [](const Handler& h) { return !h.fn; });
  if (!pendingHandlers_.empty()) {
    auto pending = std::move(pendingHandlers_);
    pendingHandlers_.clear();
    for (auto& [phase, h] : pending) insertHandler(phase, std::move(h));
  }
}

void Context::step() {
  double real = clock_->realSeconds();
  double realDt = std::max(0.0, real - lastReal_);
  lastReal_ = real;
  TimeState& t = time_;
  t.realtimeSinceStartup = real;
  // Caps a long stall: with a maximum of 0.1, a 2 s hitch advances the game by 0.1 s.
  // realtimeSinceStartup is not capped.
  t.unscaledDeltaTime = static_cast<float>(std::min<double>(realDt, t.maximumDeltaTime));
  t.frameDeltaTime = t.unscaledDeltaTime * t.timeScale;
  t.deltaTime = t.frameDeltaTime;
  t.unscaledTime += t.unscaledDeltaTime;
  t.time += t.deltaTime;

  runPhase(Phase::Input);

  fixedAccumulator_ += t.deltaTime;
  int steps = 0;
  // Spends the accumulated time in equal steps and keeps the remainder: with a step of 0.02, a
  // 0.05 s frame runs two steps and leaves 0.01 for the next. deltaTime reads as the fixed step
  // inside the loop and is put back after each pass.
  while (fixedAccumulator_ >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    if (steps >= t.maxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;  // drop the backlog rather than spiral
      break;
    }
    t.inFixedStep = true;
    t.deltaTime = t.fixedDeltaTime;
    world_->runStartPass();
    world_->runPhysicsUpdatePass();
    runPhase(Phase::FixedUpdate);
    runPhase(Phase::PhysicsStep);
    t.fixedTime += t.fixedDeltaTime;
    fixedAccumulator_ -= t.fixedDeltaTime;
    t.inFixedStep = false;
    t.deltaTime = t.frameDeltaTime;
    ++steps;
  }

  runPhase(Phase::Pointer);
  mainThread_.drain();
  world_->runStartPass();
  world_->runUpdatePass();
  runPhase(Phase::Update);
  runPhase(Phase::Tweens);
  runPhase(Phase::Animate);
  world_->runPostUpdatePass();
  world_->processDestroys(t.deltaTime);
  runPhase(Phase::PreRender);
  runPhase(Phase::Render);
  runPhase(Phase::EndOfFrame);
  ++t.frameCount;
}

void Context::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  world_->broadcastAppPause(paused);
  // The game clock does not advance while suspended.
  lastReal_ = clock_->realSeconds();
}

void Context::quit() {
  if (quitting_) return;
  // Set before the broadcast, so a quit() called from within it returns at once.
  quitting_ = true;
  world_->broadcastAppQuit();
}

namespace Time {
namespace {
// With no context, reads and setTimeScale() share one static fallback state.
TimeState& ts() {
  static TimeState fallback;
  Context* c = Context::current();
  return c ? c->time() : fallback;
}
}  // namespace
float deltaTime() { return ts().deltaTime; }
float unscaledDeltaTime() { return ts().unscaledDeltaTime; }
float fixedDeltaTime() { return ts().fixedDeltaTime; }
double time() { return ts().time; }
double unscaledTime() { return ts().unscaledTime; }
// Reads the clock directly, so unlike the other times it can advance within a frame.
double realtimeSinceStartup() {
  Context* c = Context::current();
  return c ? c->clock().realSeconds() : 0.0;
}
float timeScale() { return ts().timeScale; }
void setTimeScale(float scale) { ts().timeScale = scale < 0 ? 0 : scale; }
int64_t frameCount() { return ts().frameCount; }
double utcNow() {
  Context* c = Context::current();
  return c ? c->wallClock().utcSeconds() : SystemWallClock().utcSeconds();
}
double localNow() {
  Context* c = Context::current();
  return c ? c->wallClock().localSeconds() : SystemWallClock().localSeconds();
}
int utcOffsetMinutes() {
  Context* c = Context::current();
  return c ? c->wallClock().utcOffsetMinutes() : SystemWallClock().utcOffsetMinutes();
}
}  // namespace Time

}  // namespace eng
