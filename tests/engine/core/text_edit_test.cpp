/*
 * Checks deletion at the end of UTF-8 text that carries a trailing cursor mark. deleteBeforeCursor
 * removes the code point in front of the mark and keeps the mark; popBack does the same for text
 * without one. Both return false when there is nothing to take.
 */
#include "engine/core/text_edit.h"
#include "engine/core/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextEdit, DeleteBeforeTheCursorTakesAWholeCodePoint) {
  struct Case {
    const char* name;
    std::string text, after;
    bool changed;
  };
  const Case cases[] = {
      {"ascii", "ab|", "a|", true},
      {"two bytes", "caf\xC3\xA9|", "caf|", true},
      {"three bytes", "\xE6\x97\xA5\xE6\x9C\xAC|", "\xE6\x97\xA5|", true},
      {"four bytes", "hi\xF0\x9F\x98\x80|", "hi|", true},
      {"a combining accent goes on its own", "e\xCC\x81|", "e|", true},
      {"a line break", "a\n|", "a|", true},
      {"the cursor alone", "|", "|", false},
      {"empty", "", "", false},
      {"no cursor at the end", "ab", "ab", false},
      {"a cut sequence goes byte by byte", "a\xE6\x97|", "a\xE6|", true},
      {"a stray continuation byte", "a\x80\x80|", "a\x80|", true},
  };
  for (const Case& c : cases) {
    // The edit happens in place, so each case works on a copy.
    std::string s = c.text;
    EXPECT_EQ(eng::text::deleteBeforeCursor(s, "|"), c.changed) << c.name;
    EXPECT_EQ(s, c.after) << c.name;
  }
}

TEST(TextEdit, DeletingToTheStartAlwaysLeavesValidText) {
  std::string s = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80z|";
  EXPECT_EQ(eng::text::codePointCount(s), 6u);
  int deletes = 0;
  while (eng::text::deleteBeforeCursor(s, "|")) {
    ++deletes;
    // Each step leaves text that survives a UTF-16 round trip unchanged.
    EXPECT_EQ(eng::utf16ToUtf8(eng::utf8ToUtf16(s)), s) << deletes;
  }
  // The text holds six code points with the cursor, which is never deleted. The sixth call
  // therefore returns false and ends the loop.
  EXPECT_EQ(deletes, 5);
  EXPECT_EQ(s, "|");
  std::string t = "\xE6\x97\xA5";
  EXPECT_TRUE(eng::text::popBack(t));
  EXPECT_EQ(t, "");
  EXPECT_FALSE(eng::text::popBack(t));
}

}  // namespace
