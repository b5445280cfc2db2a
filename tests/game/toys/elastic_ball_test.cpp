// The elastic ball played through the headless game: a finger pulls the ball on its elastic,
// let go it swings into the wooden tower, and the blocks' loud hits clack, raise the meter and
// count toward the model offer; resting blocks make no sound; the stack button rebuilds the
// tower; a design from the picker hangs a new ball in the old one's place.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/scene/transform.h"
#include "game/app/offers/model_offer_control.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/fidget/elastic_ball/elastic_ball_controller.h"
#include "tests/game/toys/toy_fixture.h"

#include <algorithm>
#include <string>

namespace calmora {
namespace {

class ElasticBallTest : public testing::ToyFixture {
 protected:
  void openBall() {
    start();
    ASSERT_NE(open("BONGCHUN"), nullptr);
    app->step(30);
    controller = component<ElasticBallController>();
    ASSERT_NE(controller, nullptr);
  }
  eng::GameObject* ball() { return find("ElasticBall"); }
  // How far the blocks are from where the tower stands, in all.
  float scattered(const std::vector<eng::Vec2>& rest) {
    float d = 0;
    for (size_t i = 0; i < rest.size(); ++i) d += (controller->blocks[i]->position() - rest[i]).length();
    return d;
  }
  std::vector<eng::Vec2> restPositions() {
    std::vector<eng::Vec2> out;
    for (auto& b : controller->blocks) out.push_back(b->position());
    return out;
  }
  // Pulls the ball back to the left and down, stretching the elastic, and lets go.
  void pullAndLetGo() {
    const eng::Vec2 from = onScreen(*ball());
    app->input().drag(from, from + eng::Vec2{-330, -420}, 30, 0);
    app->step(40);
    app->input().touchUp(0);
    app->step(1);
  }

  ElasticBallController* controller = nullptr;
};

TEST_F(ElasticBallTest, APulledBallSwingsIntoTheTowerAndItsLoudHitsClackAndCount) {
  openBall();
  ASSERT_FALSE(HasFatalFailure());
  const auto rest = restPositions();
  // Standing blocks make no sound.
  app->runFor(1);
  EXPECT_EQ(figures().value("hits", 0LL), 0);
  EXPECT_LT(scattered(rest), 0.05f);

  const float meter = eng::service<CanvasProcessRelax>()->value();
  pullAndLetGo();
  EXPECT_EQ(figures().value("pulls", 0LL), 1);
  // While pulled and flying the elastic runs from the hook to the ball.
  auto* line = find("Ball")->getComponent<eng::LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->getPosition(0).y, find("Hook")->transform().position().y, 1e-3f);
  EXPECT_NEAR(line->getPosition(1).x, ball()->transform().position().x, 0.5f);  // the knot turns with the ball
  app->runFor(3);
  EXPECT_GT(scattered(rest), 0.3f);
  EXPECT_GE(figures().value("hits", 0LL), 1);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
  auto* offer = eng::service<ModelOfferControl>();
  ASSERT_NE(offer, nullptr);
  EXPECT_GE(offer->countIntQuota, 1);

  // The stack button puts the tower back (the ball may already be swinging into it again).
  const float knocked = scattered(rest);
  ASSERT_TRUE(press("BtnStack"));
  app->step(2);  // the bodies take their new places at the next physics step
  EXPECT_LT(scattered(rest), std::min(0.15f, knocked));
  EXPECT_EQ(figures().value("stacks", 0LL), 1);
}

TEST_F(ElasticBallTest, ADesignHangsANewBallInPlaceOfTheOld) {
  openBall();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(controller->design(), 0);
  ASSERT_TRUE(press("Design2"));
  ASSERT_TRUE(watchVideo());
  app->step(30);
  EXPECT_EQ(controller->design(), 2);
  int balls = 0;
  for (auto* b : app->world().findObjectsOfType<eng::Rigidbody2D>())
    if (b->gameObject().name() == "ElasticBall") ++balls;
  EXPECT_EQ(balls, 1);
  // It hangs on its elastic below the hook.
  app->runFor(2);
  EXPECT_LT(ball()->transform().position().y, find("Hook")->transform().position().y - 1.5f);
  EXPECT_NEAR(ball()->transform().position().x, find("Hook")->transform().position().x, 0.1f);
}

}  // namespace
}  // namespace calmora
