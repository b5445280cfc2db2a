#include "engine/storage/files.h"
#include "game/sdk/zrk_duration_file.h"
#include "game/sdk/zrk_durations.h"
#include "sdk_fixture.h"

#include <nlohmann/json.hpp>

namespace calmora {
namespace {

using testing::kEventsPath;
using testing::kLoginPath;

class SdkDurationsTest : public testing::SdkFixture {
 protected:
  // Advances the game clock without frames: the records only read it.
  void play(double seconds) {
    clock.advance(seconds);
    ctx->step();
  }
  std::optional<std::string> file(const char* name) { return eng::files::readAll(dir / name); }
  // The play-time report of the n-th event batch, or -1.
  int reported(std::size_t batch) {
    auto all = server.seen(kEventsPath);
    if (batch >= all.size()) return -1;
    for (const auto& e : nlohmann::json::parse(all[batch].body))
      if (e.at("eventName") == "time_play_log") return std::stoi(e.at("parameters").at("duration").get<std::string>());
    return -1;
  }
};

TEST_F(SdkDurationsTest, RoundingIsToTheEvenNeighbour) {
  struct Case {
    float stored;
    int whole;  // after 0.5 s of running time on top
  };
  const Case cases[] = {{-0.1f, 0}, {0.0f, 0}, {1.0f, 2}, {2.0f, 2}, {3.0f, 4}, {89.1f, 90}};
  auto& t = ZRKTimePlay::GetInstance();
  for (const auto& c : cases) {
    ZRKTimePlay::Start();
    t.duration[ZRKTimePlay::key] = c.stored;
    play(0.25);
    play(0.25);
    EXPECT_EQ(ZRKTimePlay::GetDuration(), c.whole) << c.stored << " + 0.5";
  }
  EXPECT_EQ(t.GetDuration("unknown"), 0);
}

TEST_F(SdkDurationsTest, PlayTimeSurvivesARestartAndIsReportedAtTheNextLogin) {
  Constants::LogBatchSize = 1;  // each report goes out at once
  ZRKCore* core = &loggedIn(settings());
  EXPECT_EQ(server.count(kEventsPath), 0u);  // first launch: nothing to report

  for (int i = 0; i < 300; ++i) play(0.3);  // 90 s of play
  ctx->setPaused(true);
  EXPECT_EQ(file(ZRKTimePlay::kFileName), R"({"time_play":90.0})");
  play(3);
  core->onAppPause(true);  // a second pause without a resume: the timers stood still
  EXPECT_EQ(file(ZRKTimePlay::kFileName), R"({"time_play":90.0})");
  EXPECT_EQ(file(ZRKLevelDuration::kFileName), "{}");
  EXPECT_EQ(file(ZRKTaskQuestDuration::kFileName), "{}");

  // A restart: the saved total runs on from load time and is reported by the next login.
  newContext();
  core = &makeCore(settings());
  play(0.3);  // start step, before any answer is read: the files are read
  for (int i = 0; i < 100; ++i) play(0.3);  // 30 s more before the answer is read
  settle();
  frame();
  ASSERT_TRUE(server.waitFor([&] { return server.count(kEventsPath) == 1; }));
  EXPECT_EQ(reported(0), 120);
  EXPECT_EQ(ZRKTimePlay::GetDuration(), 0);  // restarted

  // The next login covers only the time since the previous one.
  for (int i = 0; i < 20; ++i) play(0.3);
  core->shouldRelogin = true;
  frames(4);
  ASSERT_EQ(server.count(kLoginPath), 3u);
  ASSERT_TRUE(server.waitFor([&] { return server.count(kEventsPath) == 2; }));
  EXPECT_NEAR(reported(1), 6, 1);
}

TEST_F(SdkDurationsTest, DamagedFilesAreLoggedAndReplaced) {
  const char* bad[] = {"{not json", "[1,2]", R"({"time_play":"ten"})", R"({"time_play":1e39})"};
  for (const char* content : bad) {
    ASSERT_TRUE(eng::files::writeAtomic(dir / ZRKTimePlay::kFileName, content));
    ASSERT_TRUE(eng::files::writeAtomic(dir / ZRKLevelDuration::kFileName, R"({"3":12.0,"x":1})"));
    newContext();
    eng::log::capture().clear();
    auto& t = ZRKTimePlay::GetInstance();
    t.OnLoadGame();
    auto& level = ZRKLevelDuration::GetInstance();
    level.OnLoadGame();
    EXPECT_TRUE(eng::log::capture().contains("ZRKDuration GetDataFromFile: ")) << content;
    EXPECT_TRUE(t.keys.empty()) << content;
    EXPECT_TRUE(level.keys.empty()) << "a key that is not a level number";
    t.OnAppQuit();
    EXPECT_EQ(file(ZRKTimePlay::kFileName), "{}") << content;
  }
  // An empty file is simply an empty record.
  ASSERT_TRUE(eng::files::writeAtomic(dir / ZRKTimePlay::kFileName, ""));
  newContext();
  eng::log::capture().clear();
  ZRKTimePlay::GetInstance().OnLoadGame();
  EXPECT_FALSE(eng::log::capture().contains("ZRKDuration"));
}

TEST(DurationFile, MembersComeInFileOrderAndAnythingButFiniteNumbersIsRefused) {
  std::vector<std::pair<std::string, double>> out{{"kept", 1}};
  std::string error;
  ASSERT_TRUE(ZRKDurationFile::Parse(R"({"b":2,"a":1.5,"b":3,"c":-4})", out, error));
  // Repeated keys stay in the list; the loader keeps the first place and the last value.
  const std::vector<std::pair<std::string, double>> expected{{"b", 2}, {"a", 1.5}, {"b", 3}, {"c", -4}};
  EXPECT_EQ(out, expected);
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"{not json", "the file is not valid JSON"},
      {"", "the file is not valid JSON"},
      {"[1,2]", "the file does not hold a JSON object"},
      {"12", "the file does not hold a JSON object"},
      {R"({"a":1,"t":"ten"})", "the value of \"t\" is not a number"},
      {R"({"t":{"x":1}})", "the value of \"t\" is not a number"},
      {R"({"t":[1]})", "the value of \"t\" is not a number"},
      {R"({"t":null})", "the value of \"t\" is not a number"},
      {R"({"t":1e39})", "the value of \"t\" is out of range"},
      {R"({"t":1} x)", "the file is not valid JSON"},
  };
  for (const auto& c : cases) {
    error.clear();
    EXPECT_FALSE(ZRKDurationFile::Parse(c.text, out, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  EXPECT_EQ(out, expected);  // a refused file leaves the list alone
}

TEST_F(SdkDurationsTest, SingleAndMultipleKeyModes) {
  auto& level = ZRKLevelDuration::GetInstance();
  level.Start(2);
  play(0.3);
  level.Start(3);  // single key: level 2's time is gone
  play(0.3);
  EXPECT_EQ(level.keys, std::vector<int>{3});
  EXPECT_EQ(level.GetDuration(2), 0);

  auto& tasks = ZRKTaskQuestDuration::GetInstance();
  tasks.Start("quest-a");
  for (int i = 0; i < 10; ++i) play(0.3);
  tasks.Start("quest-b");
  for (int i = 0; i < 10; ++i) play(0.3);
  EXPECT_EQ(tasks.GetDuration("quest-a"), 6);
  EXPECT_EQ(tasks.GetDuration("quest-b"), 3);
  tasks.SaveAllData();
  EXPECT_EQ(file(ZRKTaskQuestDuration::kFileName), R"({"quest-a":6.0,"quest-b":3.0})");
  level.OnAppQuit();
  EXPECT_EQ(file(ZRKLevelDuration::kFileName), R"({"3":6.0})");

  newContext();
  auto& again = ZRKTaskQuestDuration::GetInstance();
  again.OnLoadGame();
  EXPECT_EQ(again.keys, (std::vector<std::string>{"quest-a", "quest-b"}));
  play(0.3);
  EXPECT_EQ(again.GetDuration("quest-a"), 6);
  again.RemoveKey("quest-a");
  EXPECT_EQ(again.GetDuration("quest-a"), 0);
}

}  // namespace
}  // namespace calmora
