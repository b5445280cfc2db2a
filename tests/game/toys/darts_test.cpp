// Darts through the headless game (a 1080 x 1920 screen): flicks from the dart, the score shown,
// the dart's return and the quota, the flicks that must not throw, and the board's scoring.
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/toys/throwing/darts/darts.h"
#include "game/toys/throwing/darts/darts_scoring.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

namespace scoring = darts_scoring;

// Drives the darts toy with simulated finger slides and reads the outcome back from its published
// figures, its scene objects and the aim point. The flick tests open the toy first, because
// opening also records where the resting dart shows on screen, and the slides are measured from
// that point. The scoring functions are checked apart from the game, by calling them directly with
// angles and distances.
class DartsTest : public testing::ToyFixture {
 protected:
  // The default quota of 1000 is far more plays than a test makes, so the continue popup stays out
  // of the way unless a test passes a small quota.
  void play(int quota = 1000) {
    start();
    rc()->popupContinueDatas = {{"DARTS", quota, quota}};
    ASSERT_TRUE(open("DARTS"));
    app->runFor(0.5);
    darts = component<Darts>();
    ASSERT_NE(darts, nullptr);
    dart = onScreen(*find("Dart"));
  }
  // A quick flick from the dart, `up` pixels up the screen (600 reaches the middle of the board).
  void flick(float up, float across = 0, int frames = 6) { slide(dart, dart + eng::Vec2{across, up}, frames); }
  long long figure(const char* name) { return figures()[name].get<long long>(); }
  // A popup object that is not found counts as not shown, the same as one that is inactive.
  bool popupShown() {
    auto* o = app->world().find("PopUpContinueToyVideo");
    return o && o->activeInHierarchy();
  }

  Darts* darts = nullptr;
  eng::Vec2 dart;
};

TEST_F(DartsTest, AFlickScoresShowsTheScoreAndTheDartComesBackASecondLater) {
  play(2);
  // Taken before the first throw, so the later distances tell a stuck dart (over 1 unit away) from
  // a returned one (within 1e-4).
  const eng::Vec3 rest = darts->darts->transform().position();
  flick(600);
  EXPECT_EQ(figure("throws"), 1);
  app->runFor(0.3);
  flick(600);
  EXPECT_EQ(figure("throws"), 1) << "touches are ignored until the dart is back";
  app->runFor(0.6);
  EXPECT_EQ(figure("hits"), 1);
  EXPECT_GT(figure("score"), 0);
  EXPECT_EQ(darts->txtScore->text, std::to_string(figure("score")));
  EXPECT_TRUE(find("DartShadow")) << "the stuck dart casts its shadow";
  EXPECT_GT((darts->darts->transform().position() - rest).length(), 1) << "still in the board";
  app->runFor(1.1);
  EXPECT_LT((darts->darts->transform().position() - rest).length(), 1e-4f);
  EXPECT_FALSE(find("DartShadow"));
  EXPECT_FALSE(popupShown());
  flick(600);
  app->runFor(2.2);
  EXPECT_EQ(figure("throws"), 2);
  EXPECT_TRUE(popupShown()) << "each return counts one play toward the quota of 2";
  flick(600);
  EXPECT_EQ(figure("throws"), 2) << "no throw under the popup";
}

TEST_F(DartsTest, FlicksThatAreSlowShortDownwardOffTheDartOrTwoFingeredThrowNothing) {
  play();
  struct Case {
    const char* what;
    eng::Vec2 from, to;
    int frames;
  };
  // Each row breaks one condition of a good throw. At 60 frames a second, 32 frames last about
  // 0.53 s, just past the half second, while the 6 frames of the others last 0.1 s.
  const Case cases[] = {
      {"held 0.5 s or longer", dart, dart + eng::Vec2{0, 600}, 32},
      {"under one unit up", dart, dart + eng::Vec2{0, 120}, 6},
      {"downward", dart + eng::Vec2{0, 150}, dart - eng::Vec2{0, 300}, 6},
      {"pressed off the dart", {150, 500}, {150, 1100}, 6},
  };
  for (const Case& c : cases) {
    slide(c.from, c.to, c.frames);
    app->runFor(0.1);
    EXPECT_EQ(figure("throws"), 0) << c.what;
    EXPECT_FALSE(darts->emotion) << c.what << ": the release disarms";
  }
  auto& in = app->engine().scriptedInput();
  // The extra finger goes down before the flick and lifts only after it, so two fingers are on the
  // screen for the whole slide.
  in.touchDown(1, {900, 1000});
  app->step(2);
  slide(dart, dart + eng::Vec2{0, 600}, 6);
  in.touchUp(1);
  app->step(2);
  EXPECT_EQ(figure("throws"), 0) << "a second finger on the screen stops all reading";
}

TEST_F(DartsTest, AVeryStrongFlickStaysInsideTheAimRectangle) {
  play();
  slide(dart, dart + eng::Vec2{-900, 1500}, 4);
  const eng::Vec3 aim = darts->target->position();
  EXPECT_NEAR(aim.x, darts->left->position().x, 1e-3f) << "clamped to the left edge";
  EXPECT_NEAR(aim.y, darts->top->position().y, 1e-3f) << "and to the top";
  app->runFor(1);
  EXPECT_EQ(figure("score"), 0) << "off the board";
}

TEST(DartsScoring, SectorsStartAtTheirLowerBoundRoundTheWholeBoard) {
  struct Row {
    float angle;
    int sector;
  };
  // Neighbouring rows pin the edges: 9.99 is still 11 while 10 is already 14. Sector 6 runs across
  // the seam where 180 meets -180, from 172 up to just short of -170.
  const Row rows[] = {{0, 11},    {-8, 11},   {10, 14},   {9.99f, 11}, {91, 20},   {82, 20},   {100, 1},
                      {171.9f, 13}, {172, 6},  {180, 6},   {-180, 6},   {-170.01f, 6}, {-170, 10}, {-152, 15},
                      {-134, 2},  {-116, 17}, {-98, 3},   {-90, 3},    {-80, 19},  {-62, 7},   {-44, 16},
                      {-26, 8},   {-8.01f, 8}, {28, 9},   {46, 12},    {64, 5},    {118, 18},  {136, 4}, {154, 13}};
  for (const Row& r : rows) EXPECT_EQ(scoring::sector(r.angle), r.sector) << "angle " << r.angle;
}

TEST(DartsScoring, RingsFromTheBullOut) {
  struct Row {
    float distance;
    int score;
    bool bull;
  };
  // In the 20 sector (straight up).
  const Row rows[] = {{0, 50, true},     {0.099f, 50, true}, {0.1f, 25, false}, {0.21f, 25, false},
                      {0.22f, 20, false}, {1.0f, 20, false},  {1.2f, 60, false}, {1.12f, 20, false},
                      {1.29f, 20, false}, {1.9f, 40, false},  {2.03f, 20, false}, {2.04f, 0, false}};
  for (const Row& r : rows) {
    // The angle stays at 91, so only the distance changes the score: 1.2 pays 3 x 20 = 60 and 1.9
    // pays 2 x 20 = 40. Just the 50 counts as a bull, not the 25 around it.
    const scoring::Hit h = scoring::score(91, r.distance);
    EXPECT_EQ(h.score, r.score) << "distance " << r.distance;
    EXPECT_EQ(h.bull, r.bull) << "distance " << r.distance;
  }
}

}  // namespace
}  // namespace calmora
