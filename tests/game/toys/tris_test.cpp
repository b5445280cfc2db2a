// Tic-tac-toe: the opponent's block table as a table of boards, then games played through the
// headless game with taps on the cells where the camera shows them.
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "game/toys/chance/tris/tris_controller.h"
#include "game/toys/chance/tris/tris_rules.h"
#include "toy_fixture.h"

#include <string>

namespace calmora {
namespace {

// A board from a picture such as "XX. .O. ...".
tris::Board board(std::string_view s) {
  tris::Board b{};
  int i = 0;
  for (char c : s) {
    if (c == ' ') continue;
    b[static_cast<std::size_t>(i++)] = c == 'X' ? tris::kPlayer : c == 'O' ? tris::kOpponent : tris::kEmpty;
  }
  return b;
}

TEST(TrisRules, TheOpponentAnswersWithTheFirstRuleOfItsTableThatApplies) {
  struct Case {
    const char* board;
    int cell;  // -1: no rule applies, a random move
  };
  const Case cases[] = {
      {"XX. ... ...", 2},  {"... XX. ...", 5},  {"... ... XX.", 8},  {".XX ... ...", 0},  {"... .XX ...", 3},
      {"... ... .XX", 6},  {"X.. X.. ...", 6},  {".X. .X. ...", 7},  {"..X ..X ...", 8},  {"... X.. X..", 0},
      {"... .X. .X.", 1},  {"... ..X ..X", 2},  {"X.. .X. ...", 8},  {"... .X. ..X", 0},  {"..X .X. ...", 6},
      {"... .X. X..", 2},
      // Split pairs and taken cells are not blocked.
      {"X.X ... ...", -1}, {"X.. ... X..", -1}, {"XXO ... ...", -1}, {"X.. .X. ..O", -1},
      // Earlier rows win: 0-1 (answer 2) comes before 1-4 (answer 7).
      {"XX. .X. ...", 2},
      // The opponent never looks for its own line.
      {"OO. ... X..", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    auto cell = tris::blockingCell(board(c.board));
    EXPECT_EQ(cell.value_or(-1), c.cell);
  }
  // Without a rule the draw is repeated until it lands on a free cell.
  int draws[] = {0, 1, 8, 2};
  int n = 0;
  EXPECT_EQ(tris::opponentMove(board("XO. ... ..X"), [&] { return draws[n++]; }), 2);
  EXPECT_EQ(tris::opponentMove(board("XOX XOO OXX"), [] { return 0; }), -1);
}

TEST(TrisRules, TheLastLineWinsAndANoughtLineBeatsACrossLine) {
  EXPECT_FALSE(tris::winningLine(board("XX. OO. ...")));
  auto w = tris::winningLine(board("XXX ... ..."));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->line, 0);
  EXPECT_EQ(w->winner, tris::kPlayer);
  w = tris::winningLine(board("XXX X.. X.."));  // row 0 and column 0: the column comes later
  EXPECT_EQ(w->line, 3);
  w = tris::winningLine(board("XXX OOO ..."));
  EXPECT_EQ(w->winner, tris::kOpponent);
  EXPECT_EQ(w->line, 1);
  EXPECT_TRUE(tris::full(board("XOX XOO OXX")));
  EXPECT_FALSE(tris::full(board("XOX XOO OX.")));
}

class TrisTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("TRIS"));
    auto all = app->world().findObjectsOfType<TrisController>();
    ASSERT_EQ(all.size(), 1u);
    c = all.front();
  }
  // What the cell shows: 'X', 'O' or '.'.
  char shown(int i) {
    if (c->xObj[static_cast<std::size_t>(i)]->gameObject().activeInHierarchy()) return 'X';
    if (c->oObj[static_cast<std::size_t>(i)]->gameObject().activeInHierarchy()) return 'O';
    return '.';
  }
  int count(char mark) {
    int n = 0;
    for (int i = 0; i < 9; ++i) n += shown(i) == mark;
    return n;
  }
  void tapCell(int i) { tapObject(*find("Cell" + std::to_string(i))); }
  bool canTap() const { return c->tuoTurno && !c->cantTouch && !c->vinto; }
  eng::MeshRenderer* shownLine() {
    for (auto& l : c->lineeVittoria)
      if (l->gameObject().activeInHierarchy()) return l.get();
    return nullptr;
  }
  int results() const { return c->pointW + c->pointD + c->pointL; }

  TrisController* c = nullptr;
};

TEST_F(TrisTest, ACrossFadesInThenTheOpponentBlocksTheAdjacentPairAcrossTheCentre) {
  play();
  tapCell(4);
  EXPECT_EQ(shown(4), 'X');
  const float alpha = c->xObj[4]->material().color.a;
  EXPECT_LT(alpha, 1.0f) << "fading in";
  EXPECT_EQ(count('O'), 0) << "the opponent waits for the cross";
  tapCell(0);  // taps wait for the opponent
  EXPECT_EQ(count('X'), 1);
  ASSERT_TRUE(app->runUntil([&] { return canTap(); }, 120));
  EXPECT_FLOAT_EQ(c->xObj[4]->material().color.a, 1.0f);
  ASSERT_EQ(count('O'), 1);

  // The pairs through the centre and the cell each one is blocked at.
  const int partner[] = {3, 5, 1, 7, 0, 8, 2, 6}, block[] = {5, 3, 7, 1, 8, 0, 6, 2};
  int k = 0;
  while (shown(partner[k]) != '.' || shown(block[k]) != '.') ++k;
  tapCell(partner[k]);
  ASSERT_TRUE(app->runUntil([&] { return canTap(); }, 120));
  EXPECT_EQ(shown(block[k]), 'O');
  EXPECT_EQ(c->doveMetteNemico, block[k]);
  EXPECT_EQ(count('O'), 2);
}

TEST_F(TrisTest, WinsLossesAndDrawsAreCountedShownAndClearTheBoardTheirOwnWay) {
  play();
  int seen[3] = {0, 0, 0};  // wins, draws, losses
  for (int move = 0; move < 400 && (!seen[0] || !seen[1] || !seen[2]); ++move) {
    ASSERT_TRUE(app->runUntil([&] { return canTap(); }, 300));
    int before[3] = {c->pointW, c->pointD, c->pointL};
    int cell = 0;
    while (shown(cell) != '.') ++cell;
    tapCell(cell);
    app->runUntil([&] { return canTap() || results() != before[0] + before[1] + before[2]; }, 120);
    const int got[3] = {c->pointW - before[0], c->pointD - before[1], c->pointL - before[2]};
    if (got[0] + got[1] + got[2] == 0) continue;
    ASSERT_EQ(got[0] + got[1] + got[2], 1);
    if (got[1]) {
      ++seen[1];
      EXPECT_EQ(count('X') + count('O'), 0) << "a draw clears at once";
      EXPECT_EQ(shownLine(), nullptr);
      // The last cross's fade ends after the reset and hands the new game to the opponent.
      ASSERT_TRUE(app->runUntil([&] { return count('O') == 1; }, 120));
      EXPECT_EQ(count('X'), 0);
    } else {
      const int winner = got[0] ? tris::kPlayer : tris::kOpponent;
      ++seen[got[0] ? 0 : 2];
      eng::MeshRenderer* line = shownLine();
      ASSERT_NE(line, nullptr);
      const eng::Color want = c->colori[static_cast<std::size_t>(winner)];
      EXPECT_FLOAT_EQ(line->material().color.r, want.r);
      EXPECT_FLOAT_EQ(line->material().color.g, want.g);
      EXPECT_LT(line->material().color.a, 1.0f);
      tapCell(cell == 8 ? 7 : 8);  // the board waits for the line
      EXPECT_TRUE(c->vinto);
      app->runFor(TrisController::kLineFade + 0.1);
      EXPECT_EQ(count('X') + count('O'), 0);
      EXPECT_EQ(shownLine(), nullptr);
    }
    app->step();
    EXPECT_EQ(c->textW->text, std::to_string(c->pointW));
    EXPECT_EQ(c->textD->text, std::to_string(c->pointD));
    EXPECT_EQ(c->textL->text, std::to_string(c->pointL));
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << seen[0] << " " << seen[1] << " " << seen[2];
  EXPECT_EQ(figures()["wins"], c->pointW);
  EXPECT_EQ(figures()["losses"], c->pointL);

  // Counters belong to the visit.
  back();
  ASSERT_TRUE(open("TRIS"));
  c = app->world().findObjectsOfType<TrisController>().front();
  EXPECT_EQ(results(), 0);
  EXPECT_EQ(c->textW->text, "0");
}

}  // namespace
}  // namespace calmora
