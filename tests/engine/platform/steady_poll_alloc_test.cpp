// The engine polls the platform every frame; with no permission answer waiting, that poll must
// not touch the heap.
#include "tests/support/heap_watch.h"
#include "engine/platform/desktop_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>


namespace {

TEST(DesktopPlatformPoll, AnIdlePollAllocatesNothingBeforeOrAfterAnAnswer) {
  eng::DesktopPlatformOptions o;
  o.dataFolder = std::filesystem::temp_directory_path();
  eng::DesktopPlatform p(o);
  auto polls = [&] {
    calmora::testing::HeapWatch watch;
    for (int i = 0; i < 50; ++i) p.poll();
    return watch.allocations();
  };
  EXPECT_EQ(polls(), 0);
  int answers = 0;
  p.requestPermission(eng::Permission::Camera, [&](bool) { ++answers; });
  p.poll();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(polls(), 0);
}

}  // namespace
