// The skin toys' model change: a fresh copy of the chosen template where it sits, the old copy
// hidden at once and gone at the end of the frame, and references inside the copy its own.
#include "engine/scene/world.h"
#include "engine/testing/headless_app.h"
#include "game/toys/common/item_swap.h"

#include <gtest/gtest.h>

namespace calmora {
namespace {

// A model part that points at its own child, as a toy's item does (its lid, its bubbles).
struct Lid : eng::Component {
  ENG_COMPONENT(Lid)
 public:
  eng::Ref<eng::GameObject> lid;
};

struct ItemSwapTest : ::testing::Test {
  eng::testing::HeadlessApp app;
  eng::World& world() { return app.world(); }
  ItemSwap swap;
  eng::GameObject* toy = nullptr;

  void SetUp() override {
    toy = &world().createObject("Toy");
    auto& holder = world().createObject("Models", &toy->transform());
    for (int i = 0; i < 3; ++i) {
      auto& m = world().createObject("Model" + std::to_string(i), &holder.transform());
      m.transform().setLocalPosition({static_cast<float>(i), 2, 0});
      auto& lid = world().createObject("Lid", &m.transform());
      m.addComponent<Lid>().lid = eng::Ref<eng::GameObject>(&lid);
      m.setActive(false);
      swap.templates.emplace_back(&m);
    }
    app.step();
  }
};

TEST_F(ItemSwapTest, ShowsACopyWhereTheTemplateSitsAndDropsTheOldOneAtTheEndOfTheFrame) {
  eng::GameObject* first = swap.swapTo(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().parent(), swap.templates[1]->transform().parent());
  EXPECT_EQ(first->transform().localPosition(), (eng::Vec3{1, 2, 0}));
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->name(), "Item");
  EXPECT_FALSE(swap.templates[1]->activeSelf()) << "the template stays hidden";
  Lid* lid = swap.currentComponent<Lid>();
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(&lid->gameObject(), first);
  EXPECT_EQ(&lid->lid->transform().parent()->gameObject(), first) << "the copy's lid, not the template's";
  app.step();

  eng::Ref<eng::GameObject> old(first);
  eng::GameObject* second = swap.swapTo(2);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(old->activeSelf()) << "hidden in the frame it still lives";
  EXPECT_EQ(swap.current(), second);
  EXPECT_EQ(swap.index(), 2);
  app.step();
  EXPECT_FALSE(old.alive());
  EXPECT_EQ(world().find("Item"), second);

  // The same model again starts over with a fresh copy.
  eng::Ref<eng::GameObject> before(second);
  ASSERT_NE(swap.swapTo(2), nullptr);
  app.step();
  EXPECT_FALSE(before.alive());
  EXPECT_TRUE(swap.current() != nullptr);
}

TEST_F(ItemSwapTest, AMissingTemplateKeepsTheModelShown) {
  ASSERT_NE(swap.swapTo(0), nullptr);
  eng::GameObject* shown = swap.current();
  world().destroy(*swap.templates[2]);
  app.step();
  for (int bad : {-1, 3, 2}) {
    EXPECT_EQ(swap.swapTo(bad), nullptr) << bad;
    EXPECT_EQ(swap.current(), shown) << bad;
    EXPECT_EQ(swap.index(), 0) << bad;
  }
  // The model destroyed with its toy leaves the swap empty, not dangling.
  world().destroy(*toy);
  app.step();
  EXPECT_EQ(swap.current(), nullptr);
  EXPECT_EQ(swap.index(), -1);
  EXPECT_EQ(swap.currentComponent<Lid>(), nullptr);
}

}  // namespace
}  // namespace calmora
