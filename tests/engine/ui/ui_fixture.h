#pragma once
// A headless context with scripted input, a fixed screen and helpers to build UI and step frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/loop/context.h"
#include "engine/render/components/screen.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace ui_test {

using namespace eng;
using namespace eng::ui;

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(540, 960); }
  void TearDown() override {
    ctx.reset();
    Screen::setSize(540, 960);
    Screen::setDpi(160);
  }
  // A fresh context (the previous one goes first: contexts restore the one before them).
  void reset(int w, int h) {
    ctx.reset();
    Screen::setSize(w, h);
    Screen::setDpi(160);
    in = std::make_unique<ScriptedInput>();
    clock = FakeClock{};
    ctx = std::make_unique<Context>(ContextConfig{&clock, &wall, 1});
    ctx->system<InputSystem>().setBackend(in.get());
    events = &ctx->system<EventSystem>();
    ui = &ctx->system<UiSystem>();
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.advance(1.0 / 60);
      ctx->step();
    }
  }
  // An overlay canvas whose units are screen pixels.
  Canvas& pixelCanvas(const char* name = "Canvas", int sortingOrder = 0) {
    CanvasOptions o;
    o.sortingOrder = sortingOrder;
    Canvas& c = makeCanvas(name, o);
    c.getComponent<CanvasScaler>()->scaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    return c;
  }
  // A plain raycast-target box with its lower-left corner at `at` (pixels on a pixel canvas).
  Image& box(const char* name, Transform& parent, Vec2 at, Vec2 size) {
    Image& img = makeImage(name, parent, Color::white());
    placeAt(*img.rectTransform(), {0, 0}, at, size);
    return img;
  }
  GameObject* hitAt(Vec2 px) {
    UiSystem::Hit h;
    return ui->raycast(px, h) ? &h.graphic->gameObject() : nullptr;
  }
  // Press, then release `holdFrames` later, with finger 0.
  void tap(Vec2 px, int holdFrames = 1) {
    in->touchDown(0, px);
    in->touchUp(0, holdFrames);
    step(holdFrames + 2);
  }

  FakeClock clock;
  FakeWallClock wall;
  std::unique_ptr<ScriptedInput> in;
  std::unique_ptr<Context> ctx;
  EventSystem* events = nullptr;
  UiSystem* ui = nullptr;
};

}  // namespace ui_test
