// The slime played through the headless game: a finger held on it dents the blob, squishes
// and raises the meter, and the dent springs back once lifted; a design dresses the slime in its
// texture; play time counts toward the model offer unless a popup is up.
#include "engine/render/material.h"
#include "game/app/offers/model_offer_control.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/input/mesh_deformer.h"
#include "game/toys/fidget/slime/slime_controller.h"
#include "tests/game/toys/toy_fixture.h"

#include <algorithm>

namespace calmora {
namespace {

class SlimeTest : public testing::ToyFixture {
 protected:
  void openSlime() {
    start();
    ASSERT_NE(open("SLIME"), nullptr);
    app->step(10);
    controller = component<SlimeController>();
    deformer = component<MeshDeformer>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(deformer, nullptr);
  }
  // How far the most displaced vertex is from its rest place.
  float dent() const {
    float most = 0;
    for (size_t i = 0; i < deformer->originalVertices.size(); ++i)
      most = std::max(most, (deformer->displacedVertices[i] - deformer->originalVertices[i]).length());
    return most;
  }

  SlimeController* controller = nullptr;
  MeshDeformer* deformer = nullptr;
};

TEST_F(SlimeTest, AFingerDentsTheSlimeAndTheDentSpringsBack) {
  openSlime();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_LT(dent(), 1e-4f);
  const float meter = eng::service<CanvasProcessRelax>()->value();
  app->input().touchDown(0, onScreen(*find("Slime")));
  app->runFor(1.2f);
  const float pressed = dent();
  EXPECT_GT(pressed, 0.1f);
  EXPECT_EQ(figures().value("squishes", 0LL), 1);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
  app->input().touchUp(0);
  app->runFor(2.5f);
  EXPECT_LT(dent(), pressed * 0.05f);
}

TEST_F(SlimeTest, ADesignDressesTheSlimeAndPlayTimeCountsTowardTheOffer) {
  openSlime();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(controller->material->mainTexture, controller->texture2Ds[0]);
  ASSERT_TRUE(press("Design3"));
  ASSERT_TRUE(watchVideo());
  EXPECT_EQ(controller->design(), 3);
  EXPECT_EQ(controller->material->mainTexture, controller->texture2Ds[3]);

  auto* offer = eng::service<ModelOfferControl>();
  ASSERT_NE(offer, nullptr);
  const float before = offer->countFQuota;
  app->runFor(1);
  EXPECT_GT(offer->countFQuota, before + 0.5f);
  hub()->isGamePause = true;
  app->step();
  const float held = offer->countFQuota;
  app->runFor(1);
  EXPECT_EQ(offer->countFQuota, held);
  hub()->isGamePause = false;
}

}  // namespace
}  // namespace calmora
