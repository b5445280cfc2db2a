#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/fidget/popit/pop_it_controller.h"
#include "game/toys/fidget/popit/pop_it_designs.h"
#include "toy_fixture.h"

#include <algorithm>
#include <cmath>

namespace calmora {
namespace {

class PopItTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("POPIT"));
    app->step(10);  // armed
  }
  static PopItController* controller() { return PopItController::instance(); }
  static ItemPopItController* board() { return controller() ? controller()->itemPopIt.get() : nullptr; }
  static std::vector<NodePopIt*> face(int n) {
    std::vector<NodePopIt*> out;
    for (auto& r : n == 1 ? board()->nodeFace1 : board()->nodeFace2) out.push_back(r.get());
    return out;
  }
  static int popped(const std::vector<NodePopIt*>& nodes) {
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [](NodePopIt* b) { return b->isPop; }));
  }
  static bool collidersOn(const std::vector<NodePopIt*>& nodes, bool on) {
    return std::all_of(nodes.begin(), nodes.end(),
                       [on](NodePopIt* b) { return b->getComponent<eng::Collider>()->enabled() == on; });
  }
  // The bubbles of face 1 on the row nearest the middle, left to right on screen.
  static std::vector<NodePopIt*> middleRow() {
    auto all = face(1);
    float y = all.front()->transform().localPosition().y;
    for (auto* b : all)
      if (std::fabs(b->transform().localPosition().y) < std::fabs(y)) y = b->transform().localPosition().y;
    std::vector<NodePopIt*> row;
    for (auto* b : all)
      if (std::fabs(b->transform().localPosition().y - y) < 1e-3f) row.push_back(b);
    std::sort(row.begin(), row.end(),
              [](NodePopIt* a, NodePopIt* b) { return onScreen(a->gameObject()).x < onScreen(b->gameObject()).x; });
    return row;
  }
  void tapAll(const std::vector<NodePopIt*>& nodes) {
    for (auto* b : nodes) tapObject(b->gameObject());
  }
  // Runs frames until the board has come to rest after a turn and its new face is armed.
  bool settle() {
    return app->runUntil([] { return !controller()->turnPending() && !controller()->isDisbleClick; }, 400) &&
           (app->step(5), true);
  }
};

TEST_F(PopItTest, SlidingAcrossARowPopsEachBubbleOnceAndSlidingBackDoesNothing) {
  play();
  auto row = middleRow();
  ASSERT_GE(row.size(), 4u);
  const float relaxBefore = CanvasProcessRelax::instance()->value();
  const int pulsesBefore = VibrationController::instance()->pulses();
  eng::Vec2 left = onScreen(row.front()->gameObject()), right = onScreen(row.back()->gameObject());
  const float pad = 0.6f * (right.x - left.x) / static_cast<float>(row.size() - 1);
  slide({left.x - pad, left.y}, {right.x + pad, right.y}, 40);

  const int n = static_cast<int>(row.size());
  EXPECT_EQ(popped(row), n);
  EXPECT_EQ(popped(face(1)), n);  // nothing beside the row
  EXPECT_EQ(figures()["popped"], n);
  EXPECT_EQ(VibrationController::instance()->pulses() - pulsesBefore, n);
  app->runFor(0.6);
  EXPECT_GT(CanvasProcessRelax::instance()->value(), relaxBefore);
  for (auto* b : row) EXPECT_FLOAT_EQ(b->transform().localScale().z, -b->valueScale);  // mirrored through its base

  slide({right.x + pad, right.y}, {left.x - pad, left.y}, 40);
  EXPECT_EQ(figures()["popped"], n);
  EXPECT_EQ(VibrationController::instance()->pulses() - pulsesBefore, n);
}

TEST_F(PopItTest, ClearedFaceTurnsAfterHalfASecondAndEveryBubbleOfBothFacesComesBack) {
  play();
  auto front = face(1), backFace = face(2);
  ASSERT_EQ(front.size(), backFace.size());
  ASSERT_TRUE(collidersOn(front, true));
  ASSERT_TRUE(collidersOn(backFace, false));
  tapAll(front);
  EXPECT_EQ(popped(front), static_cast<int>(front.size()));
  EXPECT_TRUE(controller()->isDisbleClick);
  EXPECT_TRUE(controller()->turnPending());
  EXPECT_EQ(figures()["faceTurns"], 0);
  app->runFor(0.35);
  EXPECT_NEAR(board()->transform().localEulerAngles().y, 0, 7);  // still waiting
  EXPECT_EQ(figures()["faceTurns"], 0);

  ASSERT_TRUE(settle());
  EXPECT_NEAR(board()->transform().localEulerAngles().y, 180, 0.5f);
  EXPECT_EQ(figures()["faceTurns"], 1);
  EXPECT_EQ(popped(front), 0);
  EXPECT_EQ(popped(backFace), 0);
  for (auto* b : front) EXPECT_FLOAT_EQ(b->transform().localScale().z, b->valueScale);
  EXPECT_TRUE(collidersOn(front, false));
  EXPECT_TRUE(collidersOn(backFace, true));

  // The other face is the one to pop now, and clearing it turns the board back.
  tapAll(backFace);
  EXPECT_EQ(popped(backFace), static_cast<int>(backFace.size()));
  EXPECT_EQ(popped(front), 0);
  ASSERT_TRUE(settle());
  EXPECT_NEAR(std::fabs(board()->transform().localEulerAngles().y), 0, 0.5f);
  EXPECT_EQ(figures()["faceTurns"], 2);
  EXPECT_EQ(figures()["popped"], static_cast<int>(front.size() * 2));
  EXPECT_TRUE(collidersOn(front, true));
}

}  // namespace
}  // namespace calmora
