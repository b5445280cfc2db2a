/*
 * Checks what happens around a toy: when a start or a return asks for an interstitial, what a
 * return puts back in the engine, how long a toy's template is kept, and that a connection check
 * is ignored while another runs. Most tests open a toy with CreaScena() and leave it with
 * BackMenuFromToy(), with a few frames after each call. The ad gates are part of the
 * configuration, so they are set after start(), and a gate of 1000 keeps that kind of ad out of
 * the way.
 */
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics.h"
#include "engine/time/time_state.h"
#include "hub_fixture.h"

#include <map>
#include <string>

namespace calmora {
namespace {

class LauncherTest : public testing::HubFixture {
 protected:
  // Boots the game afresh, so a test that loops over cases has to set its gates again after each
  // call.
  void start(double fill) {
    eng::Templates::add("Scene/TOY", [](eng::GameObject&) {});
    boot(fill);
    openMenu();
    if (hub()->PopUpContinueToyVideo) hub()->HideAllPopUp();
  }
  bool toyOpen() { return launcher()->scenaAttiva.alive(); }
};

TEST_F(LauncherTest, EveryThirdStartAsksForAnInterstitialAndAMissingOneKeepsAsking) {
  struct Case {
    int gate;  // StartToyCount
    double fill;
    std::vector<int> shownAt;  // starts (1-based) that showed an interstitial
  };
  // With a gate of 3 the ads come at starts 3 and 6, because a shown ad sets the count back to 0.
  // A gate of 0 acts like a gate of 1.
  for (const Case& c : {Case{3, 1, {3, 6}}, Case{3, 0, {}}, Case{1, 1, {1, 2, 3, 4, 5, 6}},
                        Case{0, 1, {1, 2, 3, 4, 5, 6}}}) {
    start(c.fill);
    rc()->configAds.StartToyCount = c.gate;
    rc()->configAds.HomeCount = 1000;
    std::vector<int> shown;
    for (int i = 1; i <= 6; ++i) {
      launcher()->CreaScena("TOY");
      app->step(2);
      if (net().player().onScreen()) {
        shown.push_back(i);
        EXPECT_FALSE(toyOpen()) << "the toy waits for the ad";
        ASSERT_TRUE(closeAd());
      }
      ASSERT_TRUE(toyOpen()) << "start " << i;
      hub()->BackMenuFromToy();
      app->step(2);
    }
    EXPECT_EQ(shown, c.shownAt) << c.gate << " " << c.fill;
    // Without ads the count is never reset, so every start from the third one asks.
    EXPECT_EQ(launcher()->countStartToy, c.fill > 0 ? 0 : 6);
  }
}

TEST_F(LauncherTest, EverySecondReturnAsksForAnInterstitial) {
  struct Case {
    double fill;
    std::vector<int> shownAt;
  };
  for (const Case& c : {Case{1, {2, 4, 6}}, Case{0, {}}}) {
    start(c.fill);
    rc()->configAds.StartToyCount = 1000;
    rc()->configAds.HomeCount = 2;
    std::vector<int> shown;
    for (int i = 1; i <= 6; ++i) {
      launcher()->CreaScena("TOY");
      app->step(2);
      hub()->BackMenuFromToy();
      app->step(2);
      if (net().player().onScreen()) {
        shown.push_back(i);
        ASSERT_TRUE(closeAd());
      }
      EXPECT_TRUE(hub()->isHome) << "return " << i;
      EXPECT_FALSE(toyOpen());
    }
    EXPECT_EQ(shown, c.shownAt) << c.fill;
    // The sixth return shows an ad and leaves the count at 0; without ads nothing resets it and it
    // reaches 6.
    EXPECT_EQ(launcher()->countHome, c.fill > 0 ? 0 : 6);
  }
}

TEST_F(LauncherTest, ReturningFromAToyRestoresGravityAndTimeScale) {
  start(-1);
  launcher()->CreaScena("TOY");
  app->step();
  eng::Physics2D::setGravity({0, -20});
  // The sideways part makes a reset of the vertical axis alone fail.
  eng::Physics::setGravity({3, -30, 0});
  // Closed in the middle of a real-time hit-stop, whose routine dies with the toy.
  eng::Time::setTimeScale(0);
  hub()->BackMenuFromToy();
  app->step();
  EXPECT_EQ(eng::Physics2D::gravity(), (eng::Vec2{0, -9.81f}));
  EXPECT_EQ(eng::Physics::gravity(), (eng::Vec3{0, -9.81f, 0}));
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  double before = eng::Time::time();
  // With the time scale still at 0, game time would stand still over these frames.
  app->step(6);
  EXPECT_GT(eng::Time::time(), before + 0.05) << "the menu runs on game time again";
}

TEST_F(LauncherTest, OnlyTheLastToysTemplateStaysBuilt) {
  std::map<std::string, int> builds;
  // The id is captured by value because the builder runs long after the loop variable is gone.
  for (const char* id : {"Scene/TOYA", "Scene/TOYB"})
    eng::Templates::add(id, [&builds, id](eng::GameObject&) { ++builds[id]; });
  start(-1);
  rc()->configAds.StartToyCount = 1000;
  rc()->configAds.HomeCount = 1000;
  auto visit = [&](const std::string& id) {
    launcher()->CreaScena(id);
    app->step(2);
    ASSERT_TRUE(toyOpen()) << id;
    hub()->BackMenuFromToy();
    app->step(2);
  };
  visit("TOYA");
  visit("TOYA");  // the same toy again: its template is reused
  EXPECT_EQ(builds["Scene/TOYA"], 1);
  visit("TOYB");  // another toy: A's template goes
  visit("TOYA");
  // The visits were A, A, B, A: the second used the kept template, and the last had to build A
  // again because B had taken its place.
  EXPECT_EQ(builds["Scene/TOYA"], 2);
  EXPECT_EQ(builds["Scene/TOYB"], 1);
}

TEST_F(LauncherTest, ACheckWhileAnotherRunsSendsNothingAndDropsItsCallbacks) {
  start(-1);
  eng::net::FakeResponse slow;
  // Keeps the first check open while the second one is made.
  slow.latencySeconds = 2;
  transport.addRule("HEAD", "*", slow);
  // Earlier requests stay in the list, so the test counts from here.
  size_t before = transport.requests().size();
  int first = 0, second = 0, failed = 0;
  hub()->CheckConnectionGame(false, [&] { ++first; }, [&] { ++failed; });
  EXPECT_TRUE(hub()->isCheckCn);
  hub()->CheckConnectionGame(false, [&] { ++second; }, [&] { ++failed; });
  EXPECT_EQ(transport.requests().size(), before + 1);
  // Goes past the 2 s latency; the frames after it let the hub handle the answer.
  transport.advance(2.1);
  app->step(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(hub()->isCheckCn);
}

}  // namespace
}  // namespace calmora
