#pragma once
// A headless context with a fake clock, a shared step log and a scripted component.
#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/sched/routine.h"
#include "engine/sched/scheduler.h"
#include "engine/sched/task.h"
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sched_test {

inline std::vector<std::string>* gLog = nullptr;
inline void note(std::string s) { gLog->push_back(std::move(s)); }

// Logs when destroyed, so a test can see a suspended frame being torn down.
struct FrameGuard {
  std::string label;
  ~FrameGuard() {
    if (gLog) note(label + " destroyed");
  }
};

// Logs its frame hooks around the scheduler's phases.
struct Probe : eng::Component {
  ENG_COMPONENT(Probe)
 public:
  bool logHooks = false;
  int updates = 0;
  void update() override {
    ++updates;
    if (logHooks) note("update");
  }
  void physicsUpdate() override {
    if (logHooks) note("physicsUpdate");
  }
  void postUpdate() override {
    if (logHooks) note("postUpdate");
  }

  // Logs `name`, then every `step` frames logs name+i, `count` times.
  eng::Routine ticker(std::string name, int count, int step) {
    FrameGuard guard{name};
    note(name);
    for (int i = 1; i <= count; ++i) {
      co_await eng::frames(step);
      note(name + std::to_string(i));
    }
  }
};

class SchedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = &log;
    eng::log::capture().clear();
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    ctx->time().fixedDeltaTime = 1000;  // no fixed steps unless a test asks for them
  }
  void TearDown() override {
    ctx.reset();
    gLog = nullptr;
  }
  void frame(double dt = 1.0 / 60) {
    clock.advance(dt);
    ctx->step();
    ++frameNo;
  }
  // Steps until `log` holds `entry` or `limit` frames passed; returns the frame number or -1.
  int frameWhenLogged(const std::string& entry, int limit, double dt = 1.0 / 60) {
    for (int i = 0; i < limit; ++i) {
      frame(dt);
      for (const auto& s : log)
        if (s == entry) return frameNo;
    }
    return -1;
  }
  Probe& probe(const char* name = "probe") { return ctx->world().createObject(name).addComponent<Probe>(); }
  eng::Scheduler& sched() { return ctx->system<eng::Scheduler>(); }

  std::vector<std::string> log;
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;
  int frameNo = 0;
};

}  // namespace sched_test
