#include "engine/core/log.h"

#include "tests/support/heap_watch.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(Log, CaptureDropsTheOldestLinesWhenFull) {
  eng::log::init(eng::log::Level::Critical);
  auto& cap = eng::log::capture();
  cap.clear();
  const int written = 45000;  // more than two full rings
  for (int i = 0; i < written; ++i) eng::log::info("line {}", i);
  auto lines = cap.lines();
  ASSERT_FALSE(lines.empty());
  ASSERT_LT(lines.size(), static_cast<size_t>(written));
  EXPECT_EQ(lines.back().text, "line 44999");
  // What is kept is the newest run, in order, with no line cut or repeated.
  int first = std::stoi(lines.front().text.substr(5));
  for (size_t k = 0; k < lines.size(); ++k) ASSERT_EQ(lines[k].text, "line " + std::to_string(first + static_cast<int>(k)));
  // A line too long for the ring is kept cut, and the lines before it survive it.
  std::string huge(200000, 'x');
  eng::log::info("{}", huge);
  EXPECT_TRUE(cap.contains("line 44999"));
  EXPECT_EQ(cap.lines().back().text.size(), 65536u);
}

TEST(Log, SteadyLoggingTakesNoHeapMemory) {
  eng::log::init(eng::log::Level::Critical);
  eng::log::capture().clear();
  for (int i = 0; i < 30000; ++i) eng::log::info("warm-up line {} of the ring", i);  // the ring has wrapped
  calmora::testing::HeapWatch watch;
  for (int i = 0; i < 1000; ++i) eng::log::info("Haptic pulse: {} ms, amplitude {}", 40, i);
  EXPECT_EQ(watch.allocations(), 0);
}
