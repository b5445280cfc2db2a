/*
 * Checks how numbers become text and come back. Most cases compare one formatted value with an
 * exact string, then the parse cases check that accepted text gives the number and malformed text
 * gives an empty optional. The last test repeats a few calls under a comma-decimal locale to show
 * that the output does not follow the process-wide setting.
 */
#include "engine/core/text_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace eng;

TEST(TextFormat, ShortestRoundTrip) {
  EXPECT_EQ(formatFloat(3.5), "3.5");
  EXPECT_EQ(formatFloat(0.1), "0.1");
  EXPECT_EQ(formatFloat(2.0), "2");
  EXPECT_EQ(formatFloat(-0.0), "0");
  EXPECT_EQ(formatFloat(-12.25), "-12.25");
  EXPECT_EQ(formatFloat(1234567.0), "1234567");  // no grouping
  EXPECT_EQ(formatFloat(0.1f), "0.1");            // float overload: shortest for the float
  EXPECT_EQ(formatFloat(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(formatFloat(1e20), "1e+20");
  EXPECT_EQ(formatFloat(0.00001), "1e-05");
  EXPECT_EQ(formatFloat(0.0001), "0.0001");
  EXPECT_EQ(formatFloat(NAN), "NaN");
  EXPECT_EQ(formatFloat(-INFINITY), "-Infinity");
  for (double v : {0.1, 1.0 / 3.0, 123.456, 6.02e23, 1e-300, 5e-324}) EXPECT_EQ(*parseDouble(formatFloat(v)), v);
}

TEST(TextFormat, Rounded) {
  EXPECT_EQ(formatRounded(3.504, 2), "3.5");
  EXPECT_EQ(formatRounded(3.456, 2), "3.46");
  // A half goes away from zero here, so 2.5 gives 3 and -2.5 gives -3, where round-half-to-even
  // would give 2 and -2.
  EXPECT_EQ(formatRounded(2.5, 0), "3");
  EXPECT_EQ(formatRounded(-2.5, 0), "-3");
  EXPECT_EQ(formatRounded(-0.001, 2), "0");
  EXPECT_EQ(formatRounded(7.0, 2), "7");
  EXPECT_EQ(formatRounded(0.1f + 0.2f, 2), "0.3");
}

TEST(TextFormat, VectorsAndIntegers) {
  EXPECT_EQ(formatVec3({0.12f, 0.5f, 0}), "(0.12, 0.50, 0.00)");
  // The float nearest 1.005 lies slightly below it, so two decimals give 1.00. A component that
  // rounds to zero also loses its minus sign.
  EXPECT_EQ(formatVec3({-0.001f, 1.005f, -3}), "(0.00, 1.00, -3.00)");
  EXPECT_EQ(formatVec2({1, -2.5f}), "(1.00, -2.50)");
  EXPECT_EQ(formatVec3({1, 2, 3}, 1), "(1.0, 2.0, 3.0)");
  EXPECT_EQ(formatFixed(3.5, 2), "3.50");
  EXPECT_EQ(formatInt(-1234567), "-1234567");
  EXPECT_EQ(formatUInt(18446744073709551615ull), "18446744073709551615");
  EXPECT_EQ(parseInt("42"), 42);
  EXPECT_EQ(parseInt("+42"), 42);
  EXPECT_FALSE(parseInt("4 2").has_value());
  EXPECT_FALSE(parseDouble("1,5").has_value());
  EXPECT_FALSE(parseDouble("+-1").has_value());
}

TEST(TextFormat, IgnoresLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied because a later setlocale call may overwrite the string it returned.
  std::string saved = old ? old : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_ALL, "C");
  EXPECT_EQ(formatFloat(3.5), "3.5");
  EXPECT_EQ(formatVec2({0.5f, 1}), "(0.50, 1.00)");
  EXPECT_EQ(*parseDouble("3.5"), 3.5);
  std::setlocale(LC_ALL, saved.c_str());
}
