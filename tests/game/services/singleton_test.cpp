/*
 * Checks that Instance() makes the component on first demand, keeps returning it, gives null once
 * it was destroyed, and in a new context takes one already placed.
 */
#include "engine/core/log.h"
#include "game/services/singleton.h"
#include "services_fixture.h"

namespace calmora {
namespace {

struct Jukebox : Singleton<Jukebox> {
  ENG_COMPONENT(Jukebox)
};

class SingletonTest : public testing::ServicesFixture {};

TEST_F(SingletonTest, MadeOnceFoundAfterwardsAndNeverRemadeOnceDestroyedUntilANewContext) {
  Jukebox* made = Jukebox::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "(singleton) Jukebox");
  EXPECT_EQ(Jukebox::Instance(), made);
  EXPECT_EQ(ctx->world().findObjectsOfType<Jukebox>().size(), 1u);

  ctx->world().destroy(made->gameObject());
  frame();
  // Cleared so that the message found below can come only from the following call.
  eng::log::capture().clear();
  EXPECT_EQ(Jukebox::Instance(), nullptr);
  EXPECT_TRUE(eng::log::capture().contains("already destroyed"));

  // A new engine starts afresh, and one already in its scene is the instance.
  newContext();
  auto& placed = ctx->world().createObject("Placed").addComponent<Jukebox>();
  EXPECT_EQ(Jukebox::Instance(), &placed);
}

}  // namespace
}  // namespace calmora
