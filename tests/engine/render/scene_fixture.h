/*
 * Shared base for scene tests: setup creates the camera object in the context's world and gives
 * the render system its backend, and each call to frame() moves the fake clock before it steps the
 * context, so that the step sees the new time.
 */
#pragma once
// A headless context with a main camera at (0, 0, -10) looking +Z and the null renderer, stepped
// at a fixed 60 frames per second.
#include <gtest/gtest.h>

#include "engine/loop/context.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/render_system.h"
#include "engine/render/components/screen.h"
#include "engine/render/null_render_backend.h"

namespace eng::testing {

class SceneTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60;

  void SetUp() override {
    Screen::setSize(540, 960);
    auto& camObj = ctx.world().createObject("Main Camera");
    camObj.setTag("MainCamera");
    camObj.transform().setPosition({0, 0, -10});
    cam = &camObj.addComponent<Camera>();
    RenderSystem::current()->setBackend(&backend);
  }
  void frame(double dt = kDt) {
    clock.advance(dt);
    ctx.step();
  }
  void frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) frame(dt);
  }
  GameObject& object(const char* name = "object") { return ctx.world().createObject(name); }
  const RenderFrame& lastFrame() const { return RenderSystem::current()->lastFrame(); }

  // Both clocks are declared before ctx, which receives their addresses. Members are built top
  // down and destroyed bottom up, so the clocks outlive the context.
  FakeClock clock;
  FakeWallClock wall;
  Context ctx{ContextConfig{&clock, &wall, 1}};
  NullRenderBackend backend;
  Camera* cam = nullptr;
};

}  // namespace eng::testing
