/*
 * Checks when logged analytics events leave the device, in which groups and with what content.
 * Events named e0, e1 and so on go through ZRKAnalytics::LogEvent into the core's queue, the core
 * cuts batches from it, and the tests read the bodies the loopback backend recorded back into
 * lists of names. Batches normally travel on background workers, so their arrival is awaited with
 * server.waitFor, while settle() covers only main-thread requests such as the login. What has not
 * been sent is checked through the queue's count.
 */
#include "game/sdk/zrk_analytics.h"
#include "sdk_fixture.h"

#include <nlohmann/json.hpp>

namespace calmora {
namespace {

using testing::Answer;
using testing::BackendServer;
using testing::kEventsPath;

// Event names of one batch body, in order.
std::vector<std::string> names(const std::string& body) {
  std::vector<std::string> out;
  for (const auto& e : nlohmann::json::parse(body)) out.push_back(e.at("eventName").get<std::string>());
  return out;
}
// Half-open like logEvents, so range(0, 3) is e0, e1, e2 and matches what logEvents(0, 3) logs.
std::vector<std::string> range(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i < to; ++i) out.push_back("e" + std::to_string(i));
  return out;
}
void logEvents(int from, int to) {
  for (int i = from; i < to; ++i) ZRKAnalytics::LogEvent("e" + std::to_string(i), {Parameter("i", i)});
}

class SdkEventsTest : public testing::SdkFixture {
 protected:
  // One entry per request in order of arrival. The server outlives newContext(), so batches from
  // earlier contexts of the same test are included.
  std::vector<std::vector<std::string>> batches() {
    std::vector<std::vector<std::string>> out;
    for (const auto& s : server.seen(kEventsPath)) out.push_back(names(s.body));
    return out;
  }
};

TEST_F(SdkEventsTest, BatchesGoOutWhenTheQueueReachesTheBatchSize) {
  struct Case {
    const char* what;
    const char* loginExtra;
    int events;
    std::vector<int> batchEnds;  // each batch holds the events up to this index
  };
  const Case cases[] = {
      {"nine events stay queued", "", 9, {}},
      {"the tenth sends a batch of ten", "", 10, {10}},
      {"logBatchSize 3 from the login: every third event", R"(,"logBatchSize":3)", 8, {3, 6}},
  };
  for (const auto& c : cases) {
    newContext();
    // This static outlives a context and a login answer can overwrite it; without the reset one
    // case's batch size would carry over into the next.
    Constants::LogBatchSize = Constants::kDefaultLogBatchSize;
    std::size_t sentBefore = server.count(kEventsPath);
    server.setLoginAnswer([&](int) { return Answer{200, BackendServer::tokenBody("tok", c.loginExtra)}; });
    ZRKCore& core = loggedIn(settings());
    // Logged only after the login, so a logBatchSize in its answer already applies.
    logEvents(0, c.events);
    std::size_t want = sentBefore + c.batchEnds.size();
    // With no batch expected this returns at once; the queue count below then shows that nothing
    // left early.
    ASSERT_TRUE(server.waitFor([&] { return server.count(kEventsPath) >= want; })) << c.what;
    auto all = batches();
    ASSERT_EQ(all.size(), want) << c.what;
    // Batches are sent side by side, so they may arrive in any order.
    std::vector<std::vector<std::string>> got(all.begin() + static_cast<std::ptrdiff_t>(sentBefore), all.end()), expected;
    int from = 0;
    for (int end : c.batchEnds) {
      expected.push_back(range(from, end));
      from = end;
    }
    // Only the order of the batches is evened out. The names inside each batch keep their order,
    // so a shuffled batch still fails.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << c.what;
    // After the loop, from is the end of the last batch: with size 3 and 8 events it is 6, so 2
    // must remain.
    EXPECT_EQ(core.requestQueue.Count(), static_cast<std::size_t>(c.events - from)) << c.what;
    auto sent = server.seen(kEventsPath);
    for (std::size_t i = sentBefore; i < sent.size(); ++i) {
      EXPECT_EQ(sent[i].authorization, "Bearer tok");
      EXPECT_EQ(sent[i].contentType, "application/json");
    }
  }
}

TEST_F(SdkEventsTest, PauseFlushSendsTenTenThreeInOrder) {
  ZRKCore& core = makeCore(settings());
  logEvents(0, 23);  // before the login answer: they wait in the queue
  EXPECT_EQ(server.count(kEventsPath), 0u);
  settle();
  ASSERT_TRUE(core.IsLoggedIn());
  // The login alone does not drain the backlog, although 23 is more than two full batches.
  EXPECT_EQ(core.requestQueue.Count(), 23u);

  ctx->setPaused(true);
  ASSERT_TRUE(server.waitFor([&] { return server.count(kEventsPath) == 3; }));
  auto all = batches();
  ASSERT_EQ(all.size(), 3u);
  // Unlike batches triggered by size, those of a pause flush must arrive in queue order, so
  // nothing is sorted here.
  EXPECT_EQ(all[0], range(0, 10));
  EXPECT_EQ(all[1], range(10, 20));
  EXPECT_EQ(all[2], range(20, 23));
  EXPECT_EQ(core.requestQueue.Count(), 0u);

  // Resuming sends nothing.
  ctx->setPaused(false);
  // The queue is empty at this point. Two events are below the batch size of ten, so only a flush
  // after the resume could send them.
  logEvents(23, 25);
  frames(3);
  EXPECT_EQ(server.count(kEventsPath), 3u);
}

TEST_F(SdkEventsTest, WithoutATokenEventsStayQueuedUntilTheLogin) {
  server.setLoginAnswer([](int n) { return n == 1 ? Answer{500, ""} : Answer{200, BackendServer::tokenBody("tok")}; });
  auto s = settings();
  s.autoLogin = false;
  ZRKCore& core = makeCore(s);
  core.Init(Environment::Production);
  settle();
  ASSERT_FALSE(core.IsLoggedIn());
  // Twelve events exceed the batch size, so both triggers, the size and the pause, are tried
  // without a token.
  logEvents(0, 12);
  ctx->setPaused(true);
  ctx->setPaused(false);
  frames(2);
  EXPECT_EQ(server.count(kEventsPath), 0u);
  EXPECT_EQ(core.requestQueue.Count(), 12u);

  core.shouldRelogin = true;  // any later login will do
  frames(4);
  ASSERT_TRUE(core.IsLoggedIn());
  // One more event makes 13 queued; a single batch takes the oldest ten and three stay behind.
  logEvents(12, 13);
  ASSERT_TRUE(server.waitFor([&] { return server.count(kEventsPath) == 1; }));
  EXPECT_EQ(batches()[0], range(0, 10));
  EXPECT_EQ(core.requestQueue.Count(), 3u);
}

TEST_F(SdkEventsTest, EventRecordRules) {
  ZRKCore& core = makeCore(settings());  // answer not read yet: logged out, offset 0
  clock.set(12.9);
  for (const char* blank : {"", "   ", "\t\n"}) {
    eng::log::capture().clear();
    ZRKAnalytics::LogEvent(blank);
    EXPECT_TRUE(eng::log::capture().contains("eventName is null or empty!!")) << '"' << blank << '"';
  }
  EXPECT_EQ(core.requestQueue.Count(), 0u);

  // The nameless parameter is left out but the event is kept, and a utcTime given by the caller is
  // not overwritten.
  ZRKAnalytics::LogEvent("kept", {Parameter("", "x"), Parameter("level", 3), Parameter("utcTime", "mine")});
  EXPECT_TRUE(eng::log::capture().contains("Parameter name is null or empty!!"));
  ZRKAnalytics::LogEvent("stamped");
  auto a = core.requestQueue.TryDequeue(), b = core.requestQueue.TryDequeue();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->ToJson(), R"({"eventName":"kept", "parameters":{"utcTime":"mine", "level":"3"}})");
  // The stamp counts whole seconds in ticks of 100 ns: 12.9 s is cut to 12, times 10,000,000, with
  // a server offset of 0.
  EXPECT_EQ(b->ToJson(), R"({"eventName":"stamped", "parameters":{"utcTime":"120000000"}})");

  platform.setReachability(eng::Reachability::Offline);
  ZRKAnalytics::LogEvent("dropped");
  EXPECT_EQ(core.requestQueue.Count(), 0u);
  settle();
}

TEST_F(SdkEventsTest, WebPlayerSendsFromTheMainThreadAndNeverFlushes) {
  platform.setKind(eng::PlatformKind::Web);
  server.setLoginAnswer([](int) { return Answer{200, BackendServer::tokenBody("tok", R"(,"logBatchSize":2)")}; });
  ZRKCore& core = loggedIn(settings());
  EXPECT_NE(server.seen(testing::kLoginPath)[0].body.find(R"("os":1,"pkName":"com.calmora.test")"), std::string::npos);
  logEvents(0, 3);
  EXPECT_EQ(core.requestQueue.Count(), 0u);
  // Three events at batch size 2 give one request in flight and one event left over, in the
  // main-thread queue instead of the usual one.
  EXPECT_EQ(core.requestQueueMainThread.size(), 1u);
  EXPECT_EQ(core.RequestsInFlight(), 1u);
  settle();
  ctx->setPaused(true);
  frames(2);
  // settle() has already waited for main-thread sends, so this count is final; the third event
  // stays unsent despite the pause.
  ASSERT_EQ(server.count(kEventsPath), 1u);
  EXPECT_EQ(batches()[0], range(0, 2));
}

TEST_F(SdkEventsTest, ScorePacingFollowsThePhysicsStep) {
  ZRKCore& core = loggedIn(settings());
  core.ResetTimeSendScore();
  for (int i = 0; i < 390; ++i) frame();  // 19.5 s
  EXPECT_FALSE(core.IsAllowSendScore());
  // Twelve more frames of 0.05 s bring the total to 20.1 s, just past the default delay of 20 s.
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_TRUE(core.IsAllowSendScore());
  core.ResetTimeSendScore();
  EXPECT_FALSE(core.IsAllowSendScore());
}

// Run under the thread sanitizer too: many batches share two workers while some answers are
// 401s that raise the relogin flags, and the object goes away with sends still in flight.
TEST_F(SdkEventsTest, BackgroundSenderUnderLoad) {
  server.setLoginAnswer([](int) { return Answer{200, BackendServer::tokenBody("tok", R"(,"logBatchSize":1)")}; });
  ZRKCore& core = loggedIn(settings());
  constexpr int kEvents = 120;
  logEvents(0, kEvents / 2);
  ASSERT_TRUE(server.waitFor([&] { return server.count(kEventsPath) == kEvents / 2; }));
  EXPECT_FALSE(core.shouldRelogin.load());  // successes never raise it

  server.setAnswer(kEventsPath, {401, ""});
  bool raised = false;
  for (int i = kEvents / 2; i < kEvents; ++i) {
    logEvents(i, i + 1);
    raised = raised || core.shouldRelogin.load();  // read while workers may write it
  }
  ASSERT_TRUE(server.waitFor([&] { return server.count(kEventsPath) == kEvents; }));
  // The server records a request before it answers, so the full count can be reached while a
  // worker has yet to read its 401.
  EXPECT_TRUE(server.waitFor([&] { return raised || core.shouldRelogin.load(); }));
  frames(4);
  EXPECT_FALSE(core.shouldRelogin.load());
  // Sixty 401s add up to one extra login.
  EXPECT_EQ(server.count(testing::kLoginPath), 2u);

  server.setAnswer(kEventsPath, {200, ""});
  logEvents(0, 40);
  newContext();  // destroyed with sends in flight: workers are joined, nothing dangles
}

}  // namespace
}  // namespace calmora
