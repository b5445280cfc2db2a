/*
 * Table and value checks for the small helpers: XOR scrambling and its trip through UTF-8, the
 * clock counted from 2000, linear mapping, clearing one axis, and booleans kept as integers in the
 * settings. Only the last group needs the fixture, because it writes to the installed settings.
 */
#include "engine/core/utf.h"
#include "game/services/bool_settings.h"
#include "game/services/brask_framework.h"
#include "game/services/utils.h"
#include "services_fixture.h"

namespace calmora {
namespace {

TEST(XOROperator, IsItsOwnInverseAndKeepsLength) {
  struct Case {
    std::u16string input, key;
  };
  // The cases cover empty input, keys longer than the input, and a one-character key that has to
  // repeat over four UTF-16 units, two of which form a surrogate pair.
  const Case cases[] = {{u"", u"key"}, {u"{\"a\":1}", u"c4lm0r4Key!"}, {u"ab", u"longer key than input"},
                        {u"\u00e9\U0001F600x", u"k"}};
  for (const auto& c : cases) {
    auto once = Utils::XOROperator(c.input, c.key);
    EXPECT_EQ(once.size(), c.input.size());
    EXPECT_EQ(Utils::XOROperator(once, c.key), c.input);
  }
  // Only the first characters of a long key are used.
  EXPECT_EQ(Utils::XOROperator(u"\x01\x02", u"\x01\x02\x7f"), (std::u16string{0, 0}));
}

TEST(XOROperator, ScrambledTextSurvivesUtf8) {
  std::u16string text = u"{\"idF\":\"POPIT\"}";
  auto scrambled = Utils::XOROperator(text, u"c4lm0r4Key!");
  EXPECT_EQ(eng::utf8ToUtf16(eng::utf16ToUtf8(scrambled)), scrambled);
  // A lone surrogate is not valid Unicode text, but the conversions must carry it both ways, or
  // scrambled text holding one could not be restored.
  std::u16string lone{0xD800, u'a'};
  EXPECT_EQ(eng::utf8ToUtf16(eng::utf16ToUtf8(lone)), lone);
}

TEST(Clocks, DayClockFromYear2000) {
  EXPECT_DOUBLE_EQ(Utils::ConvertToUnixTime({2000, 1, 1, 0, 0, 0}), 0);
  EXPECT_DOUBLE_EQ(Utils::ConvertToUnixTime({2000, 1, 2, 0, 0, 0}), 86400);
  // A leap day with a fractional second goes to seconds since 1970 and back, so both calendar
  // directions are checked at once.
  DateTime d = DateTime::fromSecondsSince1970(DateTime{2024, 2, 29, 23, 59, 30.5}.secondsSince1970());
  EXPECT_EQ(d.year, 2024);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 29);
  EXPECT_EQ(d.hour, 23);
  EXPECT_EQ(d.minute, 59);
  EXPECT_DOUBLE_EQ(d.second, 30.5);
}

TEST(BraskFramework, MapAndAxis) {
  EXPECT_FLOAT_EQ(BraskFramework::Map(5, 0, 10, 100, 200), 150);
  // Values outside the source range are extrapolated, not clamped: 100 + 20/10 * 100 = 300.
  EXPECT_FLOAT_EQ(BraskFramework::Map(20, 0, 10, 100, 200), 300);
  eng::Vec3 v{1, 2, 3};
  EXPECT_EQ(BraskFramework::AzzeraAsse(v, 1).y, 0);
  // Axis 1 is y; an index that names no axis leaves y as it was.
  EXPECT_EQ(BraskFramework::AzzeraAsse(v, 5).y, 2);
}

using BoolSettingsTest = testing::ServicesFixture;

TEST_F(BoolSettingsTest, OnlyOneIsTrue) {
  EXPECT_FALSE(BoolSettings::GetBool("x"));
  EXPECT_TRUE(BoolSettings::GetBool("x", true));
  BoolSettings::SetBool("x", true);
  EXPECT_EQ(eng::Settings::instance().getInt("x"), 1);
  eng::Settings::instance().setInt("x", 2);
  // Only a stored 1 reads as true, so 2 counts as false although it is not zero.
  EXPECT_FALSE(BoolSettings::GetBool("x"));
}

}  // namespace
}  // namespace calmora
