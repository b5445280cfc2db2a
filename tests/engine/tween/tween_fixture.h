/*
 * Gives the tween tests a context driven by fake clocks: a frame moves the clock first and then
 * steps the context, and run() repeats that for a rounded number of frames.
 */
#pragma once
#include "engine/loop/context.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

// A headless context stepped in frames of exactly 1/8 s, so tween times land on frame edges.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 0.125;

  void SetUp() override { ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1}); }
  void TearDown() override { ctx.reset(); }

  void frame(double dt = kDt) {
    clock.advance(dt);
    ctx->step();
  }
  void run(double seconds) {
    for (long i = std::lround(seconds / kDt); i > 0; --i) frame();
  }
  eng::Transform& object(const std::string& name = "o", eng::Vec3 position = {}) {
    eng::Transform& t = ctx->world().createObject(name).transform();
    t.setPosition(position);
    return t;
  }

  eng::FakeClock clock;
  eng::FakeWallClock wall;
  // Holds pointers to both clocks, so it is declared after them and goes first.
  std::unique_ptr<eng::Context> ctx;
};
