// The keyboard played through the headless game: keys type once per down travel (the mouse
// types too) and several fingers press several keys; the delete key takes whole UTF-8 code
// points and its repeat runs one at a time; two fingers on the screen make delete do nothing;
// the arrows step through the designs with exactly one keyboard in play.
#include "engine/render/components/text_mesh.h"
#include "engine/scene/transform.h"
#include "game/toys/fidget/keyboard/key_board.h"
#include "game/toys/fidget/keyboard/key_board_button_new.h"
#include "tests/game/toys/toy_fixture.h"

#include <string>

namespace calmora {
namespace {

class KeyboardTest : public testing::ToyFixture {
 protected:
  void openKeyboard(double fill = 1) {
    start(fill);
    ASSERT_NE(open("KEYBOARD"), nullptr);
    app->step(2);
    board = component<KeyBoard>();
    ASSERT_NE(board, nullptr);
  }
  void type(const std::string& name) { tapObject(*find("Key_" + name)); }
  // Active keyboards in the scene: the copy in play and any template left showing.
  int keyboardsShown() {
    int n = 0;
    for (auto* b : app->world().findObjectsOfType<KeyBoardButtonNew>())
      if (b->key == "q") ++n;
    return n;
  }

  KeyBoard* board = nullptr;
};

TEST_F(KeyboardTest, KeysTypeReturnBreaksTheLineAndDeleteTakesWholeCodePoints) {
  openKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(board->text, "|");
  type("delete");  // the cursor alone stays
  EXPECT_EQ(board->text, "|");
  for (const char* k : {"a", "b", "return", "c", "space", "period"}) type(k);
  EXPECT_EQ(board->text, "ab\nc .|");
  EXPECT_EQ(board->scritta->text, "ab\nc .|");
  EXPECT_EQ(figures().value("keys", 0LL), 6);
  type("delete");
  EXPECT_EQ(board->text, "ab\nc |");

  // Letters typed elsewhere (an accent, an emoji) go in one delete each, never half a character.
  board->text = "caf\xC3\xA9\xF0\x9F\x98\x80|";
  type("delete");
  EXPECT_EQ(board->text, "caf\xC3\xA9|");
  type("delete");
  EXPECT_EQ(board->text, "caf|");
  // The mouse types as a finger does.
  const eng::Vec2 b = onScreen(*find("Key_b"));
  app->input().setMousePresent(true);
  app->input().mouseMove(b);
  app->step();
  app->input().mouseDown(0, b);
  app->step(3);
  app->input().mouseUp(0, b);
  app->step(3);
  EXPECT_EQ(board->text, "cafb|");

  // A key goes down and comes back up.
  auto* key = find("Key_a")->getComponent<KeyBoardButtonNew>();
  const float rest = key->keyButton->localPosition().y;
  app->input().touchDown(0, onScreen(*find("Key_a")));
  app->step(8);
  EXPECT_LT(key->keyButton->localPosition().y, rest - 0.1f);
  app->input().touchUp(0);
  app->step(12);
  EXPECT_NEAR(key->keyButton->localPosition().y, rest, 1e-3f);
}

TEST_F(KeyboardTest, HoldingDeleteRepeatsEveryPointOneFiveSecondsAndOnlyOneRepeatRuns) {
  openKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  board->text = "abcdefghij|";
  app->input().touchDown(0, onScreen(*find("Key_delete")));
  app->step(2);
  EXPECT_EQ(board->text, "abcdefghi|");  // the press deletes once
  EXPECT_TRUE(board->repeating());
  app->runFor(0.46f);  // three more after 0.15, 0.30 and 0.45 s
  EXPECT_EQ(board->text, "abcdef|");
  // A second start stops the first, so the release still ends the only repeat.
  board->StartCancella();
  app->input().touchUp(0);
  app->step(2);
  EXPECT_FALSE(board->repeating());
  const std::string left = board->text;
  app->runFor(1);
  EXPECT_EQ(board->text, left);
}

TEST_F(KeyboardTest, TwoFingersPressTwoKeysAndMakeDeleteDoNothing) {
  openKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  app->input().touchDown(0, onScreen(*find("Key_q")));
  app->input().touchDown(1, onScreen(*find("Key_p")));
  app->step(3);
  EXPECT_TRUE(find("Key_q")->getComponent<KeyBoardButtonNew>()->down());
  EXPECT_TRUE(find("Key_p")->getComponent<KeyBoardButtonNew>()->down());
  EXPECT_EQ(board->text, "qp|");
  app->input().touchDown(2, onScreen(*find("Key_delete")));
  app->step(3);
  EXPECT_EQ(board->text, "qp|");
  EXPECT_FALSE(board->repeating());
  for (int f : {0, 1, 2}) app->input().touchUp(f);
  app->step(12);
  EXPECT_FALSE(find("Key_q")->getComponent<KeyBoardButtonNew>()->down());

  // One finger sliding along the row types each key it crosses.
  slide(onScreen(*find("Key_z")), onScreen(*find("Key_v")), 40);
  EXPECT_EQ(board->text, "qpzxcv|");
}

TEST_F(KeyboardTest, TheArrowsStepThroughTheUnlockedDesignsWithOneKeyboardShowing) {
  openKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(board->design(), 0);
  EXPECT_EQ(keyboardsShown(), 1);
  // Only the free design: the arrows bring it back in and offer no video.
  tapObject(*find("ArrowLeft"));
  EXPECT_FALSE(videoOnScreen());
  EXPECT_EQ(board->design(), 0);
  // Designs 1 and 3 unlocked through the picker.
  for (int d : {1, 3}) {
    ASSERT_TRUE(press("Design" + std::to_string(d)));
    ASSERT_TRUE(watchVideo());
  }
  ASSERT_TRUE(press("Design0"));
  app->step(2);
  EXPECT_EQ(board->design(), 0);
  // Left steps +1 (0, 1, 3, 0), the new keyboard sliding in from the right; right steps -1.
  for (int expected : {1, 3, 0}) {
    tapObject(*find("ArrowLeft"));
    EXPECT_EQ(board->design(), expected);
    EXPECT_GT(board->itemSp()->transform().localPosition().x, 0);
    EXPECT_EQ(keyboardsShown(), 1);
    app->step(30);
    EXPECT_NEAR(board->itemSp()->transform().localPosition().x, 0, 1e-3f);
  }
  for (int expected : {3, 1, 0}) {
    tapObject(*find("ArrowRight"));
    EXPECT_EQ(board->design(), expected);
    EXPECT_LT(board->itemSp()->transform().localPosition().x, 0);
    app->step(30);
    EXPECT_EQ(keyboardsShown(), 1);
  }
  EXPECT_FALSE(videoOnScreen());
  // The new keyboard types.
  type("k");
  EXPECT_EQ(board->text, "k|");
}

}  // namespace
}  // namespace calmora
