// A process killed in the middle of saving never leaves a broken save behind.
#include "engine/core/log.h"
#include "game/services/data_controller.h"
#include "services_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace calmora {
namespace {

class SaveCrashTest : public testing::ServicesFixture {};

TEST_F(SaveCrashTest, KillDuringSavesLeavesTheLastCompleteSave) {
  for (int round = 0; round < 5; ++round) {
    newContext();
    auto& first = ctx->world().createObject("Data").addComponent<DataController>();
    first.gameData = GameData{};
    first.gameData.countAds = 1000 + round;
    ASSERT_TRUE(first.SaveData());

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Save big states in a loop until killed.
      auto& dc = *eng::service<DataController>();
      for (int i = 0; i < 200; ++i) dc.gameData.favouriteDatas.emplace_back("TOY" + std::to_string(i));
      for (int n = 0;; ++n) {
        dc.gameData.countAds = n;
        dc.SaveData();
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The next start reads a complete save: the first one or one the child finished.
    newContext();
    eng::log::capture().clear();
    auto& again = ctx->world().createObject("Data").addComponent<DataController>();
    bool isFirst = again.gameData.countAds == 1000 + round && again.gameData.favouriteDatas.empty();
    bool isChilds = again.gameData.favouriteDatas.size() == 200 && again.gameData.countAds < 1000;
    EXPECT_TRUE(isFirst || isChilds) << "countAds " << again.gameData.countAds << " favourites "
                                     << again.gameData.favouriteDatas.size();
    EXPECT_FALSE(eng::log::capture().contains("JSON parse error"));
  }
}

}  // namespace
}  // namespace calmora
