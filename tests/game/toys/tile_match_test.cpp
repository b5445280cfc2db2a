// The tile match played through the headless game: taps land on the tiles where the camera
// shows them, as a player's would.
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/material.h"
#include "engine/storage/settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/audio_controller.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/chance/tile_match/tile_match.h"
#include "game/toys/chance/tile_match/tile_match_controller.h"
#include "game/toys/toys.h"
#include "tests/game/toys/toy_fixture.h"
#include "tests/support/source_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace calmora {
namespace {

class TileMatchTest : public testing::ToyFixture {
 protected:
  // Opens the toy from a running menu; `quota` games before the continue popup.
  void play(int quota = 100, eng::testing::ScreenSize screen = {}) {
    start(1, screen);
    rc()->popupContinueDatas = {{"TILEMATCH", quota, quota}};
    eng::Settings::instance().setInt(VibrationController::kSwitchKey, 1);
    ASSERT_NE(open("TILEMATCH"), nullptr);
    ASSERT_NE(game(), nullptr);
  }
  static TileMatchController* game() { return component<TileMatchController>(); }
  static TileMatch& tile(int n) { return *game()->tileMatches[static_cast<std::size_t>(n)]; }
  static std::string name(int n) { return "Tile" + std::to_string(n); }

  void tap(int n) { script("tap-object " + name(n)); }
  // Presses the tile without waiting for the release, so frames can be counted from the press.
  void press(int n) {
    eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(tile(n).transform().position());
    app->input().tap({s.x, s.y}, 0, 1);
    app->step();
  }
  int moves() { return game()->countDown; }
  std::string movesShown() { return game()->txtCountDown->text(); }
  std::vector<std::pair<float, float>> slots() {
    std::vector<std::pair<float, float>> out;
    for (int n = 0; n < TileMatchController::kTiles; ++n) {
      eng::Vec3 p = tile(n).transform().localPosition();
      out.emplace_back(p.x, p.z);
    }
    return out;
  }
  bool popupShown(const std::string& name) {
    auto* o = app->world().find(name);
    return o && o->activeInHierarchy();
  }
  bool allFaceDownAndFree() {
    for (int n = 0; n < TileMatchController::kTiles; ++n) {
      const TileMatch& t = tile(n);
      if (t.angle() != TileMatch::kFaceDown || t.isWaiting || t.isSusses || t.rotating) return false;
      if (std::abs(t.transform().localPosition().y) > 1e-4f) return false;
    }
    return true;
  }
};

TEST_F(TileMatchTest, FindsNinePairsThenReshufflesAndCountsOneActionPerGame) {
  play(2);
  ASSERT_TRUE(allFaceDownAndFree());
  std::vector<std::pair<float, float>> board;
  for (int n = 0; n < TileMatchController::kTiles; ++n) {
    eng::Vec3 s = TileMatchController::SlotOf(n);
    board.emplace_back(s.x, s.z);
  }
  auto dealt = slots();
  EXPECT_EQ(std::set(dealt.begin(), dealt.end()), std::set(board.begin(), board.end())) << "one tile per slot";
  std::set<const eng::Texture2D*> pictures;
  for (int n = 0; n < TileMatchController::kTiles; ++n) {
    EXPECT_EQ(tile(n).id, n / 2);
    ASSERT_NE(tile(n).picture(), nullptr);
    EXPECT_EQ(tile(n).picture(), tile(n ^ 1).picture()) << "tiles 2k and 2k + 1 show one picture";
    pictures.insert(tile(n).picture()->mainTexture.get());
  }
  EXPECT_EQ(pictures.size(), 9u) << "nine different pictures";
  const int sounds = state("sounds").get<int>();

  for (int game = 1; game <= 2; ++game) {
    for (int pair = 0; pair < TileMatchController::kPairs; ++pair) {
      tap(2 * pair);
      tap(2 * pair + 1);
      EXPECT_EQ(moves(), 2 * pair + 2);
      EXPECT_EQ(movesShown(), std::to_string(2 * pair + 2));
      if (pair == TileMatchController::kPairs - 1) break;
      app->runFor(1.5);
      EXPECT_TRUE(tile(2 * pair).isSusses && tile(2 * pair + 1).isSusses) << "pair " << pair;
      EXPECT_EQ(tile(2 * pair + 1).angle(), TileMatch::kFaceUp);
      EXPECT_EQ(this->game()->countFlipSusses, pair + 1);
    }
    EXPECT_EQ(movesShown(), "18") << "a perfect game shows 18";
    app->runFor(0.5);  // the last tile lands: a new game is dealt at once
    EXPECT_EQ(this->game()->countFlipSusses, 0);
    EXPECT_EQ(movesShown(), "0");
    EXPECT_EQ(state("toy"), (nlohmann::json{{"pairsFound", 9 * game}, {"gamesFinished", game}}));
    EXPECT_EQ(hub()->countIntQuota, game);
    if (game == 1) {
      EXPECT_FALSE(popupShown("PopUpContinueToyVideo"));
      // 18 knocks, 9 chimes and the jingle, beside the relax meter's own heart sounds.
      EXPECT_EQ(state("sounds").get<int>() - sounds, 18 + 9 + 1 + eng::service<CanvasProcessRelax>()->heartsShown());
      EXPECT_EQ(state("vibrations"), 9) << "one buzz per second pick";
      EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
    }
    app->runFor(1.5);  // turned down, lifted and jumped to the new slots
    EXPECT_TRUE(allFaceDownAndFree());
    auto reshuffled = slots();
    EXPECT_EQ(std::set(reshuffled.begin(), reshuffled.end()), std::set(board.begin(), board.end()));
    EXPECT_NE(reshuffled, dealt);
    dealt = reshuffled;
  }

  // The second game reached the quota of 2: while the continue popup covers the toy, taps do nothing.
  ASSERT_TRUE(popupShown("PopUpContinueToyVideo"));
  tap(0);
  EXPECT_EQ(moves(), 0);
  EXPECT_FALSE(tile(0).isWaiting);
}

TEST_F(TileMatchTest, ASecondTapRightAfterTheFirstFindsTheTileBehindTheLiftedOne) {
  for (auto screen : {eng::testing::ScreenSize{540, 960}, eng::testing::ScreenSize{1280, 720}}) {
    SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
    play(100, screen);
    ASSERT_FALSE(HasFatalFailure());
    auto onScreen = [](int n) { return eng::Camera::main()->worldToScreenPoint(tile(n).transform().position()); };
    // Each tile with the one right behind it in its column: the lift raises the first in front
    // of the second.
    std::vector<std::pair<int, int>> columns;
    for (int a = 0; a < TileMatchController::kTiles; ++a) {
      int behind = -1;
      for (int b = 0; b < TileMatchController::kTiles; ++b) {
        eng::Vec3 pa = onScreen(a), pb = onScreen(b);
        if (std::abs(pa.x - pb.x) > 8 || pb.y <= pa.y) continue;
        if (behind < 0 || pb.y < onScreen(behind).y) behind = b;
      }
      if (behind >= 0 && tile(a).id != tile(behind).id) columns.emplace_back(a, behind);
    }
    ASSERT_GE(columns.size(), 4u);
    for (auto [a, b] : columns) {
      press(a);
      app->runFor(0.15);  // near the top of its lift
      ASSERT_GT(tile(a).transform().localPosition().y, 1.0f);
      press(b);
      EXPECT_TRUE(tile(b).isWaiting) << "the tap meant for tile " << b << " was lost to lifted tile " << a;
      app->runFor(2.5);  // a wrong pair turns back down and frees the board
    }
    back();
  }
}

TEST_F(TileMatchTest, FoundPairsGlowGoldAndAWonGameBurstsIntoSparklesOverTheBoard) {
  play();
  ASSERT_FALSE(HasFatalFailure());
  auto look = [](int n) {
    return tile(n).transform().child(0)->gameObject().getComponent<eng::MeshRenderer>()->sharedMaterial();
  };
  ASSERT_NE(tile(0).foundLook, tile(0).bodyLook);
  tap(0);
  tap(1);
  app->runFor(1.6);
  EXPECT_EQ(look(0), tile(0).foundLook);
  EXPECT_EQ(look(1), tile(1).foundLook);
  EXPECT_EQ(look(2), tile(2).bodyLook);
  for (int pair = 1; pair < TileMatchController::kPairs - 1; ++pair) {
    tap(2 * pair);
    tap(2 * pair + 1);
    app->runFor(1.6);
  }
  auto* sparkles = game()->sparkles.get();
  ASSERT_NE(sparkles, nullptr);
  ASSERT_TRUE(app->runUntil([&] { return sparkles->particleCount() == 0; }, 120));
  tap(2 * TileMatchController::kPairs - 2);
  tap(2 * TileMatchController::kPairs - 1);
  ASSERT_TRUE(app->runUntil([this] { return figures().value("gamesFinished", 0LL) == 1; }, 120));
  // The win: sparkles over every tile at once, far more than a pair's.
  EXPECT_GE(sparkles->particleCount(), TileMatchController::kTiles * TileMatchController::kWinSparkles);
  app->runFor(2);
  for (int n = 0; n < TileMatchController::kTiles; ++n) EXPECT_EQ(look(n), tile(n).bodyLook) << n;  // dealt anew
}

TEST_F(TileMatchTest, SecondPickLocksTheBoardFor1point4Seconds) {
  play();
  tap(0);
  press(2);  // a wrong pair
  ASSERT_TRUE(game()->isFlipTwoObjects);
  const double locked = app->context().time().time;
  app->runFor(0.2);
  tap(4);  // while the two are shown
  EXPECT_EQ(moves(), 2);
  EXPECT_FALSE(tile(4).isWaiting);
  EXPECT_TRUE(app->runUntil([] { return !game()->isFlipTwoObjects; }, 200));
  EXPECT_NEAR(app->context().time().time - locked, 1.4, 1.5 / 60);
  // The wrong pair went back down before the lock ended.
  for (int n : {0, 2}) {
    EXPECT_EQ(tile(n).angle(), TileMatch::kFaceDown);
    EXPECT_FALSE(tile(n).isWaiting || tile(n).rotating);
  }
  EXPECT_EQ(game()->idOne, -1);
  tap(4);
  EXPECT_EQ(moves(), 3);
  EXPECT_TRUE(tile(4).isWaiting);

  // A found tile stays up and takes no taps; neither does the tile picked first.
  tap(5);
  app->runFor(1.5);
  ASSERT_TRUE(tile(4).isSusses && tile(5).isSusses);
  tap(4);
  tap(0);
  tap(0);
  EXPECT_EQ(moves(), 5);
  EXPECT_FALSE(game()->isFlipTwoObjects);
  EXPECT_EQ(tile(4).angle(), TileMatch::kFaceUp);
}

// The program's own play script: one perfect game, back to the menu, figures kept.
TEST_F(TileMatchTest, ThePlayScriptFinishesAGameAndTheReportKeepsItsFigures) {
  std::ifstream in(testing::sourcePath("scripts/toys/tilematch.txt"));
  std::stringstream text;
  text << in.rdbuf();
  ASSERT_FALSE(text.str().empty());
  start();
  auto r = app->runScript(text.str(), "tilematch.txt");
  ASSERT_EQ(r.exitCode, 0) << r.message;
  EXPECT_EQ(state("toy"), nullptr);
  EXPECT_EQ(state("lastToy"), (nlohmann::json{{"id", "TILEMATCH"}, {"pairsFound", 9}, {"gamesFinished", 1}}));
}

// The whole board shows between the cards at the top and the banner at the bottom, and fills
// that band in one direction, on a phone held upright and in a wide window.
TEST_F(TileMatchTest, TheBoardFillsTheFreeBandOnTallAndWideScreens) {
  for (eng::testing::ScreenSize screen : {eng::testing::ScreenSize{1080, 1920}, eng::testing::ScreenSize{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    play(100, screen);
    app->step(2);
    float top = static_cast<float>(screen.height), bottom = 0;
    for (const char* card : {"RelaxCard", "MovesCard"})
      for (const eng::Vec3& c : eng::ui::rectOf(*find(card)).worldCorners()) top = std::min(top, c.y);
    if (eng::GameObject* strip = app->world().find("Strip"); strip && strip->activeInHierarchy())
      for (const eng::Vec3& c : eng::ui::rectOf(*strip).worldCorners()) bottom = std::max(bottom, c.y);
    // The pointer hook on the tiles is not blocked by the UI: the back button must not lie over any.
    float bx0 = 1e9f, bx1 = -1e9f, by0 = 1e9f, by1 = -1e9f;
    for (const eng::Vec3& c : eng::ui::rectOf(*app->world().find("BtnBack")).worldCorners())
      bx0 = std::min(bx0, c.x), bx1 = std::max(bx1, c.x), by0 = std::min(by0, c.y), by1 = std::max(by1, c.y);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int n = 0; n < TileMatchController::kTiles; ++n) {
      eng::Vec3 p = tile(n).transform().position();
      float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
      for (float dx : {-0.68f, 0.68f})
        for (float dz : {-0.68f, 0.68f}) {
          eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(p + eng::Vec3{dx, 0.13f, dz});
          x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        }
      EXPECT_TRUE(bx1 < x0 || bx0 > x1 || by1 < y0 || by0 > y1) << "the back button lies over " << name(n);
      minX = std::min(minX, x0), maxX = std::max(maxX, x1), minY = std::min(minY, y0), maxY = std::max(maxY, y1);
    }
    EXPECT_GE(minX, 0);
    EXPECT_LE(maxX, screen.width);
    EXPECT_GE(minY, bottom);
    EXPECT_LE(maxY, top);
    EXPECT_TRUE(maxY - minY > 0.65f * (top - bottom) || maxX - minX > 0.65f * screen.width)
        << "tiles span " << maxX - minX << " x " << maxY - minY << " of a band " << top - bottom << " high";
  }
}

// Going back in the very frame the last tile of a game lands: the toy is being taken down, so
// its landing must not count a game, chime or open the continue popup over the menu.
TEST_F(TileMatchTest, LeavingAsTheLastTileLandsCountsNothing) {
  play(1);
  for (int pair = 0; pair < TileMatchController::kPairs - 1; ++pair) {
    tap(2 * pair);
    tap(2 * pair + 1);
    app->runFor(1.5);
  }
  tap(16);
  tap(17);
  // Step to the frame just before tile 17 lands from its lift.
  eng::Transform& lifted = tile(17).transform();
  float last = lifted.localPosition().y;
  bool falling = false;
  for (int i = 0; i < 60; ++i) {
    app->step();
    float y = lifted.localPosition().y;
    falling = falling || y < last;
    last = y;
    if (falling && y > 0 && y < 0.45f) break;
  }
  ASSERT_TRUE(falling && last > 0 && last < 0.45f) << "tile 17 at " << last;
  ASSERT_EQ(game()->countFlipSusses, 8);
  const int effects = eng::service<AudioController>()->effectsPlayed;
  const int buzzes = eng::service<VibrationController>()->pulses();

  back();
  app->runFor(1);
  EXPECT_EQ(game(), nullptr);
  EXPECT_EQ(state("toy"), nullptr);
  EXPECT_EQ(state("lastToy"), (nlohmann::json{{"id", "TILEMATCH"}, {"pairsFound", 8}, {"gamesFinished", 0}}));
  EXPECT_EQ(hub()->countIntQuota, 0);
  EXPECT_FALSE(popupShown("PopUpContinueToyVideo"));
  EXPECT_FALSE(hub()->isGamePause);
  EXPECT_EQ(eng::service<AudioController>()->effectsPlayed, effects);
  EXPECT_EQ(eng::service<VibrationController>()->pulses(), buzzes);
}

}  // namespace
}  // namespace calmora
