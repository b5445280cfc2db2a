#pragma once
// The whole game in a headless engine (see HubBoot) with every toy registered and ads that fill
// at once: runs the loading screen to the menu (no interstitials between toys, no fortune cookie), opens a toy
// by id the way the catalogue does, and presses scene objects where the main camera shows them.
//
//   class MyToyTest : public calmora::testing::ToyFixture {};
//   TEST_F(MyToyTest, Plays) {
//     start();
//     ASSERT_TRUE(open("POPIT"));
//     tapObject(*find("Bubble0"));
//     EXPECT_EQ(figures()["popped"], 1);
//   }
#include "engine/render/components/camera.h"
#include "engine/render/components/renderer.h"
#include "engine/scene/world.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/game_boot.h"
#include "game/toys/toys.h"
#include "tests/support/hub_boot.h"

#include <string>
#include <vector>

namespace calmora::testing {

// The game and its helpers; ToyFixture makes one per test, the contract suite one per toy.
class ToyGame : public HubBoot {
 public:
  void setUp();
  void tearDown();

  // Boots the game with every toy and runs it to the menu. `fill` is the ads' fill rate (0: no
  // video is ever available).
  void start(double fill = 1, eng::testing::ScreenSize screen = {});
  void boot(double fill = 1, eng::testing::ScreenSize screen = {});
  void openMenu();

  // Opens the toy as a catalogue tile does; its scene root, or none.
  // An expanded banner is folded first, as a player does: it takes the touches it covers.
  eng::GameObject* open(const std::string& id);
  void back();
  eng::GameObject* toy() { return launcher()->scenaAttiva.get(); }
  // The running toy's first component of type T (toys have no global accessors).
  template <typename T>
  static T* component() {
    eng::GameObject* root = launcher() ? launcher()->scenaAttiva.get() : nullptr;
    return root ? root->getComponentInChildren<T>() : nullptr;
  }

  // The first active object of that name inside the running toy.
  eng::GameObject* find(const std::string& name);
  static eng::GameObject* findIn(eng::GameObject& o, const std::string& name);

  // Where the main camera shows the object (the centre of its drawn bounds), in pixels.
  static eng::Vec2 onScreen(const eng::GameObject& o);
  // Folds away the tall banner the ads open with, as a player does, so the bottom of the toy
  // takes fingers.
  void foldBanner();
  // A finger down on the object and up again; runs until the tap has been seen.
  void tapObject(const eng::GameObject& o);
  // A finger pressed at `from`, slid over `frames` frames to `to`, then lifted.
  void slide(eng::Vec2 from, eng::Vec2 to, int frames = 30);

  // The running toy's figures (the report's "toy" state).
  nlohmann::json figures() { return state("toy"); }

  // Taps a UI button by its object's name where it shows on screen, as a finger would, so the
  // touch also meets whatever lies beneath; false when no such button shows.
  bool tapButton(const std::string& name);
  // Whether a pixel lies on a UI button that a tap there would press.
  bool overButton(eng::Vec2 px);
  static bool videoOnScreen() { return LocalAdNetworks::current().player().onScreen().has_value(); }
  static std::vector<AnalyticsEvent> events(const std::string& name);


  double fill_ = 1;
};

class ToyFixture : public ::testing::Test, public ToyGame {
 protected:
  void SetUp() override { setUp(); }
  void TearDown() override { tearDown(); }
};

}  // namespace calmora::testing
