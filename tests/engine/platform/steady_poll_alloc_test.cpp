// The engine polls the platform every frame; with no permission answer waiting, that poll must
// not touch the heap.
#include "engine/platform/desktop_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>

namespace {
thread_local bool tCounting = false;
thread_local long tAllocations = 0;
}  // namespace

// Replaced as a pair so sanitizers see matching calls. GCC flags free() inside a replaced
// delete as a mismatch, which it is not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (tCounting) ++tAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(DesktopPlatformPoll, AnIdlePollAllocatesNothingBeforeOrAfterAnAnswer) {
  eng::DesktopPlatformOptions o;
  o.dataFolder = std::filesystem::temp_directory_path();
  eng::DesktopPlatform p(o);
  auto polls = [&] {
    tAllocations = 0;
    tCounting = true;
    for (int i = 0; i < 50; ++i) p.poll();
    tCounting = false;
    return tAllocations;
  };
  EXPECT_EQ(polls(), 0);
  int answers = 0;
  p.requestPermission(eng::Permission::Camera, [&](bool) { ++answers; });
  p.poll();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(polls(), 0);
}

}  // namespace
