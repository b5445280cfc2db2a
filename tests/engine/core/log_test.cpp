/*
 * Checks that log lines are formatted and recorded in the shared capture buffer, which is cleared
 * first, and can be filtered by level.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureKeepsLinesWithLevels) {
  eng::log::init(eng::log::Level::Critical);
  eng::log::capture().clear();
  eng::log::info("hello {}", 42);
  eng::log::warn("careful");
  EXPECT_TRUE(eng::log::capture().contains("hello 42"));
  auto warnings = eng::log::capture().linesAtLeast(eng::log::Level::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].text, "careful");
}
