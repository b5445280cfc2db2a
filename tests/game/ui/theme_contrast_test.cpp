// Every text colour the theme puts on one of its grounds reads: 4.5:1 for body text, 3:1 for
// large text.
#include "game/ui/theme.h"

#include <gtest/gtest.h>

namespace calmora::theme {
namespace {

TEST(ThemeContrast, TheRatioRunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  EXPECT_NEAR(contrastRatio(Color::white(), Color{0, 0, 0, 1}), 21.0f, 0.01f);
  EXPECT_NEAR(contrastRatio(Color{0, 0, 0, 1}, Color::white()), 21.0f, 0.01f);  // either order
  EXPECT_NEAR(contrastRatio(palette().accent, palette().accent), 1.0f, 1e-5f);
  // Mid grey on white sits just under the body bar: the curve is not linear in the channels.
  EXPECT_NEAR(contrastRatio(Color{0.467f, 0.467f, 0.467f, 1}, Color::white()), 4.48f, 0.03f);
}

TEST(ThemeContrast, EveryTextPairOfTheThemeClearsItsBar) {
  const auto pairs = textPairs();
  ASSERT_FALSE(pairs.empty());
  for (const TextPair& p : pairs) {
    float bar = p.large ? kLargeContrast : kBodyContrast;
    EXPECT_GE(contrastRatio(p.ink, p.ground), bar)
        << p.name << ": ink (" << p.ink.r << ", " << p.ink.g << ", " << p.ink.b << ")";
  }
}

}  // namespace
}  // namespace calmora::theme
