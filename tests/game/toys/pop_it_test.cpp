#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/design_picker.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/fidget/popit/pop_it_controller.h"
#include "game/toys/fidget/popit/pop_it_designs.h"
#include "tests/support/source_dir.h"
#include "toy_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace calmora {
namespace {

class PopItTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("POPIT"));
    app->step(10);  // armed
  }
  static PopItController* controller() { return component<PopItController>(); }
  static DesignPicker* picker() { return component<DesignPicker>(); }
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
    return app->runUntil([] { return !controller()->turnPending() && !controller()->isDisableClick; }, 400) &&
           (app->step(5), true);
  }
};

TEST_F(PopItTest, SlidingAcrossARowPopsEachBubbleOnceAndSlidingBackDoesNothing) {
  play();
  auto row = middleRow();
  ASSERT_GE(row.size(), 4u);
  const float relaxBefore = eng::service<CanvasProcessRelax>()->value();
  const int pulsesBefore = eng::service<VibrationController>()->pulses();
  eng::Vec2 left = onScreen(row.front()->gameObject()), right = onScreen(row.back()->gameObject());
  const float pad = 0.6f * (right.x - left.x) / static_cast<float>(row.size() - 1);
  slide({left.x - pad, left.y}, {right.x + pad, right.y}, 40);

  const int n = static_cast<int>(row.size());
  EXPECT_EQ(popped(row), n);
  EXPECT_EQ(popped(face(1)), n);  // nothing beside the row
  EXPECT_EQ(figures()["popped"], n);
  EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulsesBefore, n);
  app->runFor(0.6);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), relaxBefore);
  for (auto* b : row) EXPECT_FLOAT_EQ(b->transform().localScale().z, -b->valueScale);  // mirrored through its base

  slide({right.x + pad, right.y}, {left.x - pad, left.y}, 40);
  EXPECT_EQ(figures()["popped"], n);
  EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulsesBefore, n);
}

TEST_F(PopItTest, APopupCoveringTheToyKeepsEveryBubble) {
  play();
  hub()->isGamePause = true;  // as the continue popup or the model offer sets it
  auto row = middleRow();
  slide(onScreen(row.front()->gameObject()), onScreen(row.back()->gameObject()));
  EXPECT_EQ(popped(face(1)), 0);
  EXPECT_EQ(figures()["popped"], 0);
  hub()->isGamePause = false;
  tapObject(row.front()->gameObject());
  EXPECT_EQ(popped(face(1)), 1);
}

TEST_F(PopItTest, ClearedFaceTurnsAfterHalfASecondAndEveryBubbleOfBothFacesComesBack) {
  play();
  auto front = face(1), backFace = face(2);
  ASSERT_EQ(front.size(), backFace.size());
  ASSERT_TRUE(collidersOn(front, true));
  ASSERT_TRUE(collidersOn(backFace, false));
  tapAll(front);
  EXPECT_EQ(popped(front), static_cast<int>(front.size()));
  EXPECT_TRUE(controller()->isDisableClick);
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

TEST_F(PopItTest, TheFaceTurnedAwayNeverPops) {
  play();
  // From behind, a ray meets a bubble of the hidden face first: it must pass through.
  auto hiddenHit = [](const std::vector<NodePopIt*>& hidden, float side) {
    for (NodePopIt* b : hidden) {
      eng::Vec3 p = b->transform().position();
      eng::RaycastHit hit;
      if (eng::Physics::raycast(eng::Vec3{p.x, p.y, side * 5}, eng::Vec3{0, 0, -side}, hit, 20))
        for (NodePopIt* other : hidden)
          if (&hit.collider->gameObject() == &other->gameObject()) return true;
    }
    return false;
  };
  EXPECT_FALSE(hiddenHit(face(2), 1));
  for (NodePopIt* b : face(2)) tapObject(b->gameObject());  // on screen they sit behind face 1
  EXPECT_EQ(popped(face(2)), 0);

  tapAll(face(1));
  ASSERT_TRUE(settle());
  EXPECT_FALSE(hiddenHit(face(1), -1));
  EXPECT_EQ(popped(face(1)), 0);
}

TEST_F(PopItTest, DesignZeroAndUnlockedDesignsNeverAskForAVideoAndTheFourthIsNamedWithFour) {
  play();
  ASSERT_TRUE(picker());
  EXPECT_EQ(figures()["design"], 0);
  ItemPopItController* first = board();
  ASSERT_TRUE(press("Design0"));
  EXPECT_FALSE(videoOnScreen());
  EXPECT_NE(board(), first);  // chosen again: a fresh board
  EXPECT_EQ(figures()["design"], 0);

  ASSERT_TRUE(press("Design3"));
  ASSERT_TRUE(videoOnScreen());
  EXPECT_EQ(figures()["design"], 0);  // nothing changes before the reward
  ASSERT_TRUE(watchVideo());
  // A copy held here: events() returns a temporary, and its members die with it.
  const auto models = events("model_POPIT");
  ASSERT_FALSE(models.empty());
  const auto& params = models.back().params;
  ASSERT_FALSE(params.empty());
  EXPECT_EQ(std::get<std::string>(params.front().value), "POPIT_4");
  EXPECT_EQ(figures()["design"], 3);
  EXPECT_EQ(board()->countNode, static_cast<int>(popit::designs()[3].bubbles.size()));

  ASSERT_TRUE(press("Design0"));
  ASSERT_TRUE(press("Design3"));  // unlocked now
  EXPECT_FALSE(videoOnScreen());
  EXPECT_EQ(figures()["design"], 3);
}

TEST_F(PopItTest, WithoutAVideoTheBoardInPlayStays) {
  start(0);
  ASSERT_TRUE(open("POPIT"));
  app->step(10);
  ItemPopItController* before = board();
  tapObject(face(1).front()->gameObject());
  ASSERT_TRUE(press("Design2"));
  app->step(5);
  EXPECT_FALSE(videoOnScreen());
  EXPECT_EQ(board(), before);
  EXPECT_EQ(popped(face(1)), 1);
  EXPECT_EQ(figures()["design"], 0);
}

TEST_F(PopItTest, TapsOnTheNoVideoNoticeNeverReachTheBubblesUnderIt) {
  start(0);
  ASSERT_TRUE(open("POPIT"));
  app->step(10);
  ASSERT_TRUE(press("Design2"));  // no video to unlock it: the notice comes up over the board
  app->step(20);
  auto* notice = app->world().find("PopupNoAds");
  ASSERT_TRUE(notice && notice->activeInHierarchy());
  // Every bubble of the board, tapped where it shows through the notice and its dimming; not
  // those under the notice's own button, which would close it.
  auto& ok = eng::ui::rectOf(*app->world().find("BtnCloseNoAds"));
  const float scale = ok.gameObject().getComponentInParent<eng::ui::Canvas>()->rootCanvas()->scaleFactor();
  eng::CameraMath math;
  ASSERT_TRUE(ok.gameObject().getComponentInParent<eng::ui::Canvas>()->rootCanvas()->eventMath(math));
  const eng::Vec3 okAt = math.worldToScreenPoint(ok.worldCenter());
  int tapped = 0;
  for (auto* b : face(1)) {
    eng::Vec2 px = onScreen(b->gameObject());
    if (std::fabs(px.x - okAt.x) < ok.rect().width * scale / 2 + 8 && std::fabs(px.y - okAt.y) < ok.rect().height * scale / 2 + 8)
      continue;
    tapObject(b->gameObject());
    ++tapped;
  }
  ASSERT_GT(tapped, 20);
  EXPECT_TRUE(notice->activeInHierarchy());
  EXPECT_EQ(popped(face(1)), 0);
  EXPECT_EQ(figures()["popped"], 0);
  ASSERT_TRUE(press("BtnCloseNoAds"));
  app->step(5);
  tapObject(face(1).front()->gameObject());
  EXPECT_EQ(popped(face(1)), 1);  // the board plays again once it is gone
}

// A design chosen while the cleared face waits to turn, or while it turns, replaces the board:
// the old board's turn must not go on with the new one, so its front face is the one armed.
TEST_F(PopItTest, ChoosingADesignBeforeOrDuringTheTurnArmsTheNewBoardsFrontFace) {
  for (double after : {0.2, 0.9}) {
    SCOPED_TRACE(after);
    play();
    tapAll(face(1));
    ASSERT_TRUE(controller()->isDisableClick);
    app->runFor(after);
    ASSERT_TRUE(press("Design0"));
    EXPECT_FALSE(controller()->turnPending());
    app->runFor(2.5);
    EXPECT_NEAR(board()->transform().localEulerAngles().y, 0, 0.5f);
    EXPECT_FALSE(controller()->isFace2);
    EXPECT_FALSE(controller()->isDisableClick);
    EXPECT_TRUE(collidersOn(face(1), true));
    EXPECT_TRUE(collidersOn(face(2), false));
    EXPECT_EQ(figures()["faceTurns"], after < 0.5 ? 0 : 1);
    tapObject(face(1).front()->gameObject());
    EXPECT_EQ(popped(face(1)), 1);
    TearDown();
    SetUp();
  }
}

// Each cleared face counts once toward the model offer, as the turn starts; the offer's reward
// brings its design into play.
TEST_F(PopItTest, EachClearedFaceCountsOnceTowardTheModelOfferWhoseRewardChangesTheBoard) {
  play();
  auto& offer = DesignPicker::modelOffer();
  auto saved = offer.byCount;
  int counted = 0, turnsSeen = -1;
  std::function<void(int)> reward;
  offer.byCount = [&](const DesignPicker::Badges& badges, std::function<void()>, std::function<void(int)> callSs) {
    ++counted;
    turnsSeen = figures()["faceTurns"];
    EXPECT_EQ(badges.size(), popit::designs().size());
    reward = std::move(callSs);
  };
  tapAll(face(1));
  EXPECT_EQ(counted, 0);  // not before the turn starts
  app->runFor(0.6);
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(turnsSeen, 1);
  ASSERT_TRUE(settle());
  EXPECT_EQ(counted, 1);
  ASSERT_TRUE(reward);
  reward(2);
  app->step(2);
  offer.byCount = saved;
  EXPECT_EQ(figures()["design"], 2);
  EXPECT_FALSE(picker()->isLocked(2));
  EXPECT_TRUE(collidersOn(face(1), true));
}

// Scripts press scene objects by name; a wrong line fails and says why.
TEST_F(PopItTest, ObjectScriptCommandsRefuseWhatTheyCannotPress) {
  play();
  struct Case {
    const char* line;
    const char* why;
  };
  const Case cases[] = {
      {"tap-object", "needs the name of a scene object"},
      {"tap-object NoSuchThing", "no active object 'NoSuchThing'"},
      {"tap-object Model1", "no active object 'Model1'"},  // a design's template, kept inactive
      {"tap-object Main Camera", "'Main Camera' is not on screen"},
      {"drag-object Bubble1_0 1.5 0.5 0.2", "outside the viewport"},
      {"drag-object Bubble1_0 0.5 0.5 -1", "cannot be negative"},
      {"drag-object Bubble1_0 0.5 0.5", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto r = app->runScript(c.line);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find(c.why), std::string::npos) << r.message;
  }
  EXPECT_EQ(figures()["popped"], 0);
}

// The shipped script plays through the menu with tap-object and drag-object; the report written
// after going back shows the visit's figures.
TEST_F(PopItTest, TheHeadlessScriptPlaysAndTheReportShowsTheFigures) {
  start();
  std::ifstream in(testing::sourcePath("scripts/toys/popit.txt"));
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  script(text.str());
  EXPECT_EQ(toy(), nullptr);
  EXPECT_TRUE(figures().is_null());  // no toy runs now
  auto f = state("lastToy");
  ASSERT_TRUE(f.is_object()) << f;
  EXPECT_EQ(f["id"], "POPIT");
  EXPECT_EQ(f["faceTurns"], 1);
  EXPECT_EQ(f["design"], 0);
  // The whole first face, a tap and at least one more bubble on the slide.
  EXPECT_GE(f["popped"], static_cast<int>(popit::designs()[0].bubbles.size()) + 2) << f;
}

}  // namespace
}  // namespace calmora
