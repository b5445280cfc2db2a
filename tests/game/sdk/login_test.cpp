/*
 * Drives the SDK's login cycle against the loopback server: the first login, its retries, logins
 * after a refused token, errors passed to callers, and the choice of core object and server
 * origin. Making a core with autoLogin sends the first login at once, but its answer is handled
 * only when the transport is polled in settle() or frame(). Later logins are started by frames, so
 * tests advance the fake clock and then count the requests the server recorded. The server
 * outlives newContext(), so its counts and token numbers run on across restarts within a test.
 */
#include "game/sdk/zrk_app.h"
#include "sdk_fixture.h"

namespace calmora {
namespace {

using testing::Answer;
using testing::BackendServer;
using testing::kEventsPath;
using testing::kLoginPath;

class SdkLoginTest : public testing::SdkFixture {};

TEST_F(SdkLoginTest, SuccessfulLoginStoresTheAnswer) {
  // The spaces inside the token are deliberate: the stored token must come out as "token".
  server.setLoginAnswer([](int) {
    return Answer{200, R"({"accessToken":" to k en ","utcTime":638000000000000000,"userId":"user-7",)"
                       R"("logBatchSize":5,"delayTimeSendScore":0})"};
  });
  clock.set(0);
  ZRKCore& core = makeCore(settings());
  int raised = 0;
  // Adding the listener after the core is made is early enough, since no answer is read before
  // settle() polls.
  core.OnLoginSuccess.addListener([&](ZRKBehaviour* sender) {
    EXPECT_EQ(sender, &core);
    ++raised;
  });
  clock.set(42.7);  // the answer arrives 42.7 s after start
  settle();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(core.zrkToken, "token");
  EXPECT_EQ(core.UserId, "user-7");
  // A tick is 100 ns, so a second is 10,000,000 ticks. The 42.7 s since start count as 42 whole
  // seconds, which puts start-up 420,000,000 ticks before the server's time.
  EXPECT_EQ(core.utcTimeFromStartUp, 638000000000000000 - 42 * 10'000'000LL);
  EXPECT_EQ(Constants::LogBatchSize, 5);
  EXPECT_EQ(Constants::DelayTimeSendScore, 20);  // 0 keeps the old value
  EXPECT_EQ(core.retryCount, 3);

  // An hour later the server-aligned clock still moves by whole seconds, with no wrap-around.
  clock.set(42.7 + 3600);
  // 3642.7 s is cut to 3642, and taking off the earlier 42 leaves exactly 3600 s. That is
  // 36,000,000,000 ticks, more than 32 bits can hold.
  EXPECT_EQ(core.GetUTCTimeInTicks(), 638000000000000000 + 3600 * 10'000'000LL);
}

TEST_F(SdkLoginTest, LoginBudgetAgainstAServerThatAlwaysAnswers401) {
  server.setLoginAnswer([](int) { return Answer{401, ""}; });
  ZRKCore& core = makeCore(settings());
  settle();
  frames(40);  // 2 s: nothing may follow once the budget is spent
  // The budget counts every login sent, the first included: three requests, not one plus three
  // retries.
  EXPECT_EQ(server.count(kLoginPath), 3u);
  EXPECT_FALSE(core.IsLoggedIn());
  EXPECT_EQ(core.retryCount, 0);
}

TEST_F(SdkLoginTest, EmptyTokenIsRetriedEverySecondWithoutEnd) {
  server.setLoginAnswer([](int) { return Answer{200, BackendServer::tokenBody("")}; });
  auto s = settings();
  // A zero budget shows that retries after an empty token do not draw on it.
  s.loginRetry = 0;
  makeCore(s);
  settle();
  // Starts with the time of the first answer, so the first gap is measured as well.
  std::vector<double> at{ctx->time().time};
  // 6 s of game time in 50 ms frames; a login goes out about one second after each answer.
  for (int i = 0; i < 120; ++i) {
    std::size_t before = server.count(kLoginPath);
    frame();
    settle();
    if (server.count(kLoginPath) > before) at.push_back(ctx->time().time);
  }
  // Frames are 50 ms apart, so a retry may come up to 1.05 s after the last. Five of them still
  // fit in 6 s, which makes six with the starting entry.
  ASSERT_GE(at.size(), 6u);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 1.0, 0.051) << i;
  EXPECT_FALSE(ZRKBehaviour::GetInstance()->IsLoggedIn());
}

TEST_F(SdkLoginTest, A401OnTheMainThreadPathClearsTheTokenAndLogsInOnce) {
  ZRKCore& core = loggedIn(settings());
  server.setAnswer("/api/app/getUpdate", {401, R"({"Message":"expired"})"});
  bool errorCalled = false, successCalled = false;
  // A 401 is handled by logging in again, so neither callback hears of it, even though the body
  // carries a message.
  ZRKApp::GetUpdate("en", [&](const UpdateInfo&) { successCalled = true; },
                    [&](int64_t, const std::string&) { errorCalled = true; });
  settle();
  frames(5);
  EXPECT_FALSE(errorCalled);
  EXPECT_FALSE(successCalled);
  EXPECT_EQ(server.count(kLoginPath), 2u);
  // The server numbers its tokens by login, so "tok-2" shows that the second login's answer was
  // stored.
  EXPECT_EQ(core.zrkToken, "tok-2");
}

// A server that takes every login but refuses every token: each login is followed by one refused
// call, as the game asks for its campaign after each login. Logins space out instead of
// following each other as fast as the answers come.
TEST_F(SdkLoginTest, RefusedTokensBackOffExponentiallyWithOneLoginAtATime) {
  ZRKCore& core = loggedIn(settings());
  server.setAnswer("/api/app/getUpdate", {401, ""});
  auto ask = [] { ZRKApp::GetUpdate("en", {}, {}); };
  core.OnLoginSuccess.addListener([&](ZRKBehaviour*) { ask(); });
  // The first login succeeded before the listener was added, so the chain has to be started by
  // hand.
  ask();
  std::vector<double> loginsAt;
  for (int i = 0; i < 800; ++i) {  // 40 s of game time
    std::size_t before = server.count(kLoginPath);
    frame();
    settle();
    if (server.count(kLoginPath) > before) loginsAt.push_back(ctx->time().time);
  }
  // Answered at once, then after 1, 2, 4, 8 and 16 s.
  ASSERT_EQ(loginsAt.size(), 6u);
  // The gap before entry i is 2^(i-1) s: 1 s for i = 1, 16 s for i = 5. The gaps add up to 31 s,
  // and the next wait of 32 s ends beyond the 40 s loop.
  for (std::size_t i = 1; i < loginsAt.size(); ++i)
    EXPECT_NEAR(loginsAt[i] - loginsAt[i - 1], std::ldexp(1.0, static_cast<int>(i) - 1), 0.11) << i;
  // One call made by hand and one after each of the six logins. A successful login alone does not
  // reset the streak, otherwise it could not reach 7.
  EXPECT_EQ(server.count("/api/app/getUpdate"), 7u);
  EXPECT_EQ(core.RefusedTokenStreak(), 7);

  // A call answered with the token ends the streak.
  server.setAnswer("/api/app/getUpdate", {200, ""});
  frames(700);  // the pending login, 32 s after the last one
  settle();
  EXPECT_EQ(core.RefusedTokenStreak(), 0);

  struct Case {
    int refused;
    double wait;
  };
  // From the second refusal on, the wait is 2^(n-2) s, capped at 600: 11 gives 512, while 12 would
  // give 1024 and is cut. The case of 1000 checks that a huge count stays at the cap.
  const Case waits[] = {{1, 0}, {2, 1}, {3, 2}, {11, 512}, {12, 600}, {1000, 600}};
  for (const auto& w : waits) EXPECT_EQ(ZRKBehaviour::ReloginBackoffSeconds(w.refused), w.wait) << w.refused;
}

TEST_F(SdkLoginTest, FailingStatusesReachTheErrorCallback) {
  struct Case {
    const char* what;
    Answer answer;
    int64_t status;
    const char* message;
  };
  const Case cases[] = {
      {"empty body: the engine's text", {500, ""}, 500, "HTTP/1.1 500 Internal Server Error"},
      {"a Message body: its text", {400, R"({"Message":"bad app id"})"}, 400, "bad app id"},
      {"a body that is not JSON: the engine's text", {503, "<html>down</html>"}, 503, "HTTP/1.1 503 Service Unavailable"},
  };
  ZRKCore& core = loggedIn(settings());
  for (const auto& c : cases) {
    server.setAnswer("/api/app/getUpdate", c.answer);
    std::vector<std::pair<int64_t, std::string>> errors;
    ZRKApp::GetUpdate("en", {}, [&](int64_t st, const std::string& m) { errors.emplace_back(st, m); });
    settle();
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0].first, c.status) << c.what;
    EXPECT_EQ(errors[0].second, c.message) << c.what;
  }
  // Unlike a 401, these statuses leave the token in place.
  EXPECT_TRUE(core.IsLoggedIn());

  // No server at all: status 0 and the transport's text.
  ZRKOrigins o = DomainHelper::Origins();
  o.productionZRK = "http://127.0.0.1:1";
  ASSERT_TRUE(DomainHelper::SetOrigins(o));
  // Called after SetOrigins so that the domain is taken from the new table.
  DomainHelper::SetDomain(Environment::Production);
  std::vector<std::pair<int64_t, std::string>> errors;
  ZRKApp::GetUpdate("en", {}, [&](int64_t st, const std::string& m) { errors.emplace_back(st, m); });
  settle();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (std::pair<int64_t, std::string>{0, "Cannot connect to destination host"}));
}

TEST_F(SdkLoginTest, Background401RaisesOneReloginThatSpendsNoBudget) {
  auto s = settings();
  s.loginRetry = 1;
  ZRKCore& core = loggedIn(s);
  server.setAnswer(kEventsPath, {401, ""});
  RequestInfo batch(DomainHelper::GetLogEventUrl(), "POST");
  batch.SetBodyRaw("[  ]");
  // A background send is waited for through its future; the flag it raises is acted on only by
  // later frames.
  core.SendRequestAsync(batch).wait();
  EXPECT_TRUE(core.shouldRelogin.load());
  EXPECT_EQ(core.zrkToken, "tok-1");  // the background path keeps the token

  frames(4);  // the loop looks every 0.1 s of real time
  EXPECT_EQ(server.count(kLoginPath), 2u);
  EXPECT_FALSE(core.shouldRelogin.load());
  EXPECT_EQ(core.zrkToken, "tok-2");

  // Within 5 s of the last one, another 401 does not ask again.
  core.SendRequestAsync(batch).wait();
  EXPECT_FALSE(core.shouldRelogin.load());
}

TEST_F(SdkLoginTest, AFailingReloginRepeatsUntilOneSucceedsWithoutABudget) {
  auto s = settings();
  s.loginRetry = 1;
  ZRKCore& core = loggedIn(s);
  // The server counts logins from the first, which loggedIn() has already used. Logins 2 and 3
  // therefore fail and the fourth succeeds, although loginRetry is 1.
  server.setLoginAnswer([](int n) { return n < 4 ? Answer{500, ""} : Answer{200, BackendServer::tokenBody("fresh")}; });
  core.shouldRelogin = true;
  frames(20);
  EXPECT_EQ(server.count(kLoginPath), 4u);
  EXPECT_EQ(core.zrkToken, "fresh");
  EXPECT_FALSE(core.shouldRelogin.load());
}

TEST_F(SdkLoginTest, InvalidDeviceRecordSendsNothing) {
  platform.setDeviceId("");
  ZRKCore& core = makeCore(settings());
  // Even an explicit wish to log in again must not get a request out without a device id.
  core.shouldRelogin = true;
  frames(10);
  EXPECT_EQ(server.count(kLoginPath), 0u);
  // The log line shows that the core did start, so the zero above is not for want of running.
  EXPECT_TRUE(eng::log::capture().contains("ZRK Environment: Production"));
}

TEST_F(SdkLoginTest, InitByHandOnlyWithoutAutoLogin) {
  auto s = settings();
  s.logRuntime = true;
  ZRKCore& core = loggedIn(s);
  core.Init(Environment::Production, "other-device");
  EXPECT_TRUE(eng::log::capture().contains("autoLogin=true so can't call Init method"));
  EXPECT_TRUE(core.IsLoggedIn());

  newContext();
  s.autoLogin = false;
  ZRKCore& manual = makeCore(s);
  settle();
  // Still the one login of the first core; the manual core has sent nothing.
  EXPECT_EQ(server.count(kLoginPath), 1u);
  manual.Init(Environment::Production, "other-device");
  EXPECT_FALSE(manual.IsLoggedIn());  // Init clears the token until the answer
  settle();
  ASSERT_EQ(server.count(kLoginPath), 2u);
  EXPECT_NE(server.seen(kLoginPath)[1].body.find("\"deviceId\":\"other-device\""), std::string::npos);
  EXPECT_TRUE(manual.IsLoggedIn());
}

TEST_F(SdkLoginTest, TwoCoreObjectsAndTheDecoy) {
  // With no core in the world, Instance() makes a decoy instead of returning null, and later calls
  // return the same one until a real core appears.
  ZRKCore* decoy = ZRKCore::Instance();
  ASSERT_NE(decoy, nullptr);
  EXPECT_TRUE(decoy->isDecoy);
  EXPECT_EQ(decoy->gameObject().name(), "ZRK Decoy");
  EXPECT_TRUE(eng::log::capture().contains("ZRK is NOT set up!!!"));
  EXPECT_EQ(ZRKCore::Instance(), decoy);

  ZRKCore& real = makeCore(settings());
  makeCore(settings(), "Another");
  EXPECT_EQ(ZRKCore::Instance(), &real);
  EXPECT_EQ(ZRKBehaviour::GetInstance(), &real);
  settle();
  // The decoy and the duplicate are looked for only after further frames, by which time both
  // objects have left the world.
  frames(2);
  EXPECT_EQ(ctx->world().find("ZRK Decoy"), nullptr);
  EXPECT_EQ(ctx->world().find("Another"), nullptr);
  EXPECT_NE(ctx->world().find("ZRKObject"), nullptr);
  EXPECT_EQ(server.count(kLoginPath), 1u);  // neither the decoy nor the second one logged in
  EXPECT_EQ(ZRKCore::Instance(), &real);
}

TEST_F(SdkLoginTest, DevelopmentAndOrigins) {
  ZRKOrigins o = DomainHelper::Origins();
  o.development = server.origin();
  // Production points at a host that cannot be reached, so a successful login proves that the
  // development origin was used.
  o.productionZRK = "https://unreachable.invalid";
  ASSERT_TRUE(DomainHelper::SetOrigins(o));
  auto s = settings();
  s.environment = Environment::Development;
  ZRKCore& core = loggedIn(s);
  EXPECT_EQ(DomainHelper::domainZRK, server.origin());
  EXPECT_EQ(DomainHelper::domainGame, server.origin());
  EXPECT_EQ(DomainHelper::domainAds, server.origin());
  EXPECT_TRUE(eng::log::capture().contains("ZRK Environment: Development"));
  (void)core;

  // Plain http only to this machine; nothing but an origin.
  struct Case {
    const char* origin;
    bool ok;
  };
  // Order matters: the accepted origins come first, so the last of them must survive the six
  // refusals that follow. The 127.0.0.1.evil.com case shows that starting with a loopback address
  // is not enough; the whole host has to match.
  const Case cases[] = {{"https://sdk.example.com", true}, {"https://sdk.example.com:8443/", true},
                        {"http://127.0.0.1:8080", true},   {"http://localhost", true},
                        {"http://[::1]:9", true},          {"http://sdk.example.com", false},
                        {"http://127.0.0.1.evil.com", false}, {"ftp://127.0.0.1", false},
                        {"https://a.com/path", false},     {"https://user@a.com", false},
                        {"https://", false}};
  for (const auto& c : cases) {
    ZRKOrigins w = DomainHelper::Origins();
    w.productionAds = c.origin;
    EXPECT_EQ(DomainHelper::SetOrigins(w), c.ok) << c.origin;
  }
  EXPECT_EQ(DomainHelper::Origins().productionAds, "http://[::1]:9") << "a refused origin keeps the last good one";
}

}  // namespace
}  // namespace calmora
