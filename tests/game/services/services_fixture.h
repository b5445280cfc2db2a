/*
 * Gives each test its own folder, settings file and engine context, with both clocks under the
 * test's control. SetUp puts the path and settings in place before the first context is built, and
 * TearDown takes them away in the opposite order. Tests call newContext() to imitate a restart and
 * frame() to advance by a sixtieth of a second.
 */
#pragma once
// A context with a fake wall clock, a temporary data folder and fresh settings.
#include "engine/loop/context.h"
#include "engine/storage/persistent_path.h"
#include "engine/storage/settings.h"
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

namespace calmora::testing {

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number separates test processes running at the same time, the counter the tests
    // within one process.
    dir = std::filesystem::temp_directory_path() /
          ("calmora-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(dir);
    eng::PersistentPath::set(dir);
    // The settings are global, so the previous ones are kept and handed back in TearDown.
    previousSettings = eng::Settings::install(std::make_unique<eng::Settings>(dir / "settings.json"));
    double utc;
    int off;
    eng::parseIso8601("2024-03-01T10:00:00", 0, utc, off);
    wall.set(utc);
    newContext();
  }
  void TearDown() override {
    // The context goes first, while its components can still reach the test's settings and folder.
    ctx.reset();
    eng::Settings::install(std::move(previousSettings));
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void newContext() {
    // The old context is destroyed before the new one is built, so the two do not exist side by
    // side.
    ctx.reset();
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
  }
  void frame() {
    clock.advance(1.0 / 60);
    ctx->step();
  }
  static int& counter() {
    static int c = 0;
    return c;
  }

  std::filesystem::path dir;
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;
  std::unique_ptr<eng::Settings> previousSettings;
};

}  // namespace calmora::testing
