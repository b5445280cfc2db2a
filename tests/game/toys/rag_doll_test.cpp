// The rag doll played through the headless game: a limb pulled a little squeaks once and is sewn
// back on when let go; pulled far it tears off even while held, for good; every doll served
// without a video counts toward the model offer, the first one included, and a new doll comes
// whole.
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/transform.h"
#include "game/app/offers/model_offer_control.h"
#include "game/toys/destruction/rag_doll/body_doll.h"
#include "game/toys/destruction/rag_doll/doll_toy_controller.h"
#include "tests/game/toys/toy_fixture.h"

#include <string>

namespace calmora {
namespace {

class RagDollTest : public testing::ToyFixture {
 protected:
  void openDoll() {
    start();
    ASSERT_NE(open("XEBUPBE"), nullptr);
    app->step(30);
    controller = component<DollToyController>();
    ASSERT_NE(controller, nullptr);
  }
  BodyDoll* limb(const std::string& name) {
    eng::GameObject* o = find(name);
    return o ? o->getComponent<BodyDoll>() : nullptr;
  }
  // A finger takes the limb and moves it by `by` pixels, still held.
  void pull(const std::string& name, eng::Vec2 by, int finger = 0) {
    const eng::Vec2 from = onScreen(*find(name));
    app->input().drag(from, from + by, 30, finger);
    app->step(45);
  }
  long long figure(const char* name) { return figures().value(name, 0LL); }

  DollToyController* controller = nullptr;
};

TEST_F(RagDollTest, APulledLimbSpringsBackOrTearsOffForGood) {
  openDoll();
  ASSERT_FALSE(HasFatalFailure());
  BodyDoll* arm = limb("ArmRight");
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(arm->sewn());
  EXPECT_LT(arm->distance(), 0.1f);

  // A short pull: the weld lets go, one squeak, and it comes home when released.
  pull("ArmRight", {300, -120});
  EXPECT_TRUE(arm->held());
  EXPECT_FALSE(arm->sewn());
  EXPECT_GE(arm->distance(), BodyDoll::kStretch);
  EXPECT_LT(arm->distance(), arm->maxDisCut);
  EXPECT_EQ(figure("stretches"), 1);
  app->input().touchUp(0);
  app->runFor(2);
  EXPECT_FALSE(arm->isCutWire);
  EXPECT_TRUE(arm->sewn());
  EXPECT_LT(arm->distance(), 0.1f);

  // A long pull tears it off while the finger still holds it.
  BodyDoll* leg = limb("LegLeft");
  ASSERT_NE(leg, nullptr);
  pull("LegLeft", {-700, -900}, 1);
  EXPECT_TRUE(leg->held());
  EXPECT_TRUE(leg->isCutWire);
  EXPECT_FALSE(leg->fixed->enabled());
  EXPECT_FALSE(leg->spring->enabled());
  EXPECT_FALSE(leg->posCheckCutWire->gameObject().activeSelf());
  EXPECT_EQ(figure("tears"), 1);
  app->input().touchUp(1);
  app->runFor(1);
  // Torn off, it ignores the fingers: a new press and release join nothing again.
  tapObject(*find("LegLeft"));
  app->runFor(1);
  EXPECT_FALSE(leg->fixed->enabled());
  EXPECT_FALSE(leg->spring->enabled());
  EXPECT_EQ(figure("tears"), 1);
}

TEST_F(RagDollTest, DollsServedWithoutAVideoCountTowardTheModelOfferAndComeWhole) {
  openDoll();
  ASSERT_FALSE(HasFatalFailure());
  auto* offer = eng::service<ModelOfferControl>();
  ASSERT_NE(offer, nullptr);
  const int first = offer->countIntQuota;
  EXPECT_EQ(first, 1);  // the start doll counts
  pull("ArmLeft", {-800, -800});
  app->input().touchUp(0);
  app->step(5);
  ASSERT_TRUE(limb("ArmLeft")->isCutWire);

  ASSERT_TRUE(press("Design1"));  // locked: a video first
  ASSERT_TRUE(watchVideo());
  app->step(5);
  EXPECT_EQ(controller->design(), 1);
  EXPECT_EQ(offer->countIntQuota, first);
  EXPECT_FALSE(limb("ArmLeft")->isCutWire);  // the new doll is whole
  ASSERT_TRUE(press("Design0"));
  app->step(5);
  EXPECT_EQ(offer->countIntQuota, first + 1);
  ASSERT_TRUE(press("Design1"));  // unlocked now
  app->step(5);
  EXPECT_EQ(offer->countIntQuota, first + 2);
  int dolls = 0;
  for (auto* d : app->world().findObjectsOfType<BodyDoll>())
    if (d->gameObject().name() == "Head") ++dolls;
  EXPECT_EQ(dolls, 1);
}

}  // namespace
}  // namespace calmora
