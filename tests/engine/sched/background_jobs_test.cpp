#include "engine/loop/background_jobs.h"
#include "engine/loop/context.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace eng {
namespace {

TEST(BackgroundJobs, WorkRunsOffTheMainThreadAndDoneStepsOnItInOrder) {
  Context ctx;
  auto& jobs = ctx.system<BackgroundJobs>();
  const auto mainId = std::this_thread::get_id();
  std::atomic<int> offMain{0};
  std::vector<int> done;
  for (int i = 0; i < 5; ++i)
    jobs.run([&] { offMain += std::this_thread::get_id() != mainId; },
             [&, i] {
               EXPECT_EQ(std::this_thread::get_id(), mainId);
               done.push_back(i);
             });
  EXPECT_TRUE(jobs.busy());
  jobs.finishAll();
  EXPECT_EQ(offMain.load(), 5);
  EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(jobs.busy());
}

TEST(BackgroundJobs, DoneStepsArriveWithTheFramesAndAThrowingJobStillFinishes) {
  Context ctx;
  auto& jobs = ctx.system<BackgroundJobs>();
  bool landed = false;
  jobs.run([] { throw std::runtime_error("broken picture"); }, [&] { landed = true; });
  // Frames drain the main-thread queue; the done step comes once the work has ended, however
  // long a loaded machine takes to run it (the limit only keeps a broken build from hanging).
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!landed && std::chrono::steady_clock::now() < giveUp) {
    ctx.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(landed);
  EXPECT_FALSE(jobs.busy());
}

TEST(BackgroundJobs, ContextGoesWhileWorkIsQueued) {
  std::atomic<int> ran{0};
  {
    Context ctx;
    auto& jobs = ctx.system<BackgroundJobs>();
    for (int i = 0; i < 50; ++i)
      jobs.run([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++ran;
      }, [] {});
  }
  // The worker stopped with the context (which did not wait for the whole queue): whatever had
  // not started never runs.
  int after = ran.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ran.load(), after);
}

}  // namespace
}  // namespace eng
