/*
 * Runs the engine headless to check its clocks, pausing, saved settings, configuration checks and
 * random seeding. Tests step an app by fixed frames and read global access points such as Time,
 * Screen and Settings, which answer for the app alive at that moment. Where a test needs two apps,
 * the first is therefore destroyed before the second is built.
 */
#include "engine/core/random.h"
#include "engine/render/components/screen.h"
#include "engine/storage/settings.h"
#include "engine/testing/headless_app.h"
#include "engine/time/time_state.h"
#include "tests/engine/runtime/probe.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using eng::testing::HeadlessApp;

// The process id and test name keep parallel runs apart. The folder is removed on entry as well,
// so leftovers of a crashed run are not read, and it is not created here: the engine starts
// without it.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("calmora_engine_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::remove_all(path); }
  ~TempDir() { fs::remove_all(path); }
};

TEST(Engine, HeadlessClocksStartWhereAskedAndFramesUseTheFixedTime) {
  HeadlessApp app({.frameDt = 0.05, .localNow = "2024-03-01T23:59:00", .utcOffsetMinutes = 420,
                   .screen = {1080, 1920}});
  // 23:59 local at UTC+7 is 16:59 UTC.
  EXPECT_DOUBLE_EQ(std::fmod(eng::Time::utcNow(), 86400.0), 16 * 3600 + 59 * 60);
  EXPECT_DOUBLE_EQ(eng::Time::localNow() - eng::Time::utcNow(), 420 * 60);
  EXPECT_EQ(eng::Screen::width(), 1080);
  EXPECT_EQ(eng::Screen::height(), 1920);
  app.step();
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.05f);  // the first frame is a whole frame, not 0
  app.runFor(1.0);
  // One step plus 1.0 / 0.05 = 20 more make 21 frames, and 21 * 0.05 is 1.05 s of game time.
  EXPECT_EQ(app.frame(), 21);
  EXPECT_NEAR(eng::Time::time(), 1.05, 1e-6);
  app.advanceWall(60);
  // One minute after 16:59 UTC is 17:00 exactly, so the 21 frames did not move the wall clock.
  EXPECT_DOUBLE_EQ(std::fmod(eng::Time::utcNow(), 86400.0), 17 * 3600);
}

TEST(Engine, PauseFreezesGameTimeAndResumeClampsTheFirstFrame) {
  HeadlessApp app;
  auto& probe = probe::add(app.world());
  app.step(10);
  const double before = eng::Time::time();
  app.pause();
  EXPECT_EQ(probe.pauses, 1);
  app.step(120);  // in the background: no frames
  EXPECT_EQ(app.frame(), 10);
  EXPECT_EQ(eng::Time::time(), before);
  app.resume();
  EXPECT_EQ(probe.resumes, 1);
  app.step();
  // The 120 paused steps took 2 s of real time, yet the first frame after them is only one normal
  // frame long.
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 1.0f / 60);
  EXPECT_GT(eng::Time::realtimeSinceStartup(), 2.1);  // real time went on
}

TEST(Engine, SettingsLiveInTheDataFolderAndFlushAtFrameEndPauseAndQuit) {
  TempDir dir;
  const fs::path file = dir.path / eng::Settings::kFileName;
  {
    HeadlessApp app({.dataDir = dir.path});
    eng::Settings::instance().setInt("Coins", 5);
    // Setting a value changes memory only; the file appears once the frame ends.
    EXPECT_FALSE(fs::exists(file));
    app.step();
    ASSERT_TRUE(fs::exists(file));
    eng::Settings::instance().setInt("Coins", 6);
    app.pause();  // the OS may kill a paused app: nothing may wait for the next frame
    // A separate Settings object reads the file afresh, so the check sees what is on disk and not
    // the live instance.
    EXPECT_EQ(eng::Settings(file).getInt("Coins"), 6);
    app.resume();
    eng::Settings::instance().setInt("Coins", 7);
    app.quit();
    EXPECT_EQ(eng::Settings(file).getInt("Coins"), 7);
  }
  // The previous store is back once the engine is gone; a new engine reads the folder again.
  EXPECT_FALSE(eng::Settings::instance().hasKey("Coins"));
  HeadlessApp again({.dataDir = dir.path});
  EXPECT_EQ(eng::Settings::instance().getInt("Coins"), 7);
}

TEST(Engine, BadConfigurationIsRefused) {
  eng::EngineConfig c;
  c.now = "yesterday";
  EXPECT_THROW(eng::Engine e(c), std::invalid_argument);
  // The bad time is removed again, so the second throw can only come from the zero frame time.
  c.now.clear();
  c.frameDt = 0;
  EXPECT_THROW(eng::Engine e(c), std::invalid_argument);
}

TEST(Engine, SameSeedSameRandomStream) {
  auto draw = [](uint64_t seed) {
    HeadlessApp app({.seed = seed});
    return eng::Random::global().range(0, 1000000);
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

}  // namespace
