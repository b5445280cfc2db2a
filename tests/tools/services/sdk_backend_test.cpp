// The real SDK against the emulator's backend over 127.0.0.1.
#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/net/curl_transport.h"
#include "engine/platform/fake_platform.h"
#include "engine/storage/persistent_path.h"
#include "engine/time/clock.h"
#include "game/sdk/constants.h"
#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_ads.h"
#include "game/sdk/zrk_analytics.h"
#include "game/sdk/zrk_app.h"
#include "game/sdk/zrk_core.h"
#include "game/sdk/zrk_platform.h"
#include "temp_folder.h"
#include "token_request.h"
#include "tools/services/sdk_backend_feature.h"
#include "tools/services/services_emulator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace calmora::services {
namespace {

// Runs ZRKCore over a curl transport against a ServicesEmulator in the same process, then compares
// what the client reports with what the backend recorded. SetUp starts the emulator and points the
// SDK's origins at its address before a test creates the core. Tests drive the client with
// pumpUntil(), which polls the transport, advances the fake clock and steps the context until a
// condition holds. Results are read back through the backend pointer or the listing routes. The
// last test calls the routes directly and needs neither a client nor a started server.
class SdkBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::init(eng::log::Level::Critical);
    eng::PersistentPath::set(folder.path());
    platform.setDeviceId("dev-9");
    platform.setAppVersion("1.0.0");
    platform.setPackageName("com.calmora.emu");
    ZRKPlatform::Install(&platform);
    // The origins below are built from the server's address, so it has to be listening first. A
    // failed ASSERT here keeps the test body from running.
    ASSERT_TRUE(emulator.start());
    backend = emulator.feature<SdkBackendFeature>();
    ASSERT_NE(backend, nullptr);
    ZRKOrigins o;
    o.productionZRK = o.productionGame = o.productionAds = o.development = emulator.baseUrl();
    ASSERT_TRUE(DomainHelper::SetOrigins(o));
    DomainHelper::SetDomain(Environment::Production);
    // This value is static and a login answer overwrites it, so the 4 of the batch test would
    // otherwise carry over into the next test.
    Constants::LogBatchSize = Constants::kDefaultLogBatchSize;
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
  }
  void TearDown() override {
    // The context owns the core, which holds settings pointing at the transport, so it goes while
    // the transport, clocks and platform still exist.
    ctx.reset();
    ZRKPlatform::Install(nullptr);
  }

  ZRKCore& makeCore(int loginRetry = 3) {
    ZRKSettings s;
    s.appId = "app-emu";
    s.loginRetry = loginRetry;
    s.logRuntime = true;
    s.transport = &transport;
    return ctx->world().createObject("ZRKObject").addComponent<ZRKCore>(s);
  }
  // Frames of the loop in real time until `done`; the bound only keeps a broken build from hanging.
  bool pumpUntil(const std::function<bool()>& done, double seconds = 10) {
    // The deadline is real time while the SDK sees the fake clock. A frame adds 0.05 simulated
    // seconds and sleeps at least 2 ms, so 10 real seconds give at most about 5000 frames, or 250
    // simulated seconds.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // stepping a frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      transport.poll();
      clock.advance(1.0 / 20);
      ctx->step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Calls the route handler in-process, so reading a list needs no frames of the loop. A body that
  // is not JSON throws and fails the test.
  nlohmann::json listed(const char* path) { return nlohmann::json::parse(emulator.handle("GET", path).body); }

  testing::TempFolder folder;
  ServicesEmulator emulator;
  SdkBackendFeature* backend = nullptr;
  eng::FakePlatform platform;
  eng::net::CurlTransport transport;
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;
};

TEST_F(SdkBackend, LoginThenATenEventBatchCarryingTheIssuedToken) {
  // Set before the core exists, so that the login answer can carry it. At 4 per batch, the eight
  // events below fill two batches.
  backend->setLogBatchSize(4);
  ZRKCore& core = makeCore();
  ASSERT_TRUE(pumpUntil([&] { return core.IsLoggedIn(); }));
  EXPECT_EQ(core.UserId, "emu-user-1");
  EXPECT_EQ(Constants::LogBatchSize, 4);  // handed out by the login answer

  auto logins = listed("/sdk/logins");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_TRUE(logins[0]["parsed"].get<bool>());
  EXPECT_NE(logins[0]["login"].dump().find("dev-9"), std::string::npos) << logins[0].dump();

  // The play-time report may go before, between or after the two batches, and the two
  // batches may arrive in either order: the pool sends them side by side.
  for (int i = 0; i < 8; ++i) ZRKAnalytics::LogEvent("emu_event", {Parameter("i", i)});
  std::vector<int> seen;
  auto collect = [&] {
    // Every poll lists all batches from the start, so the result is rebuilt; appending would count
    // the first batch again on the next frame.
    seen.clear();
    for (const auto& batch : listed("/sdk/events")) {
      EXPECT_EQ(batch["token"], "issued");
      std::vector<int> inBatch;
      for (const auto& e : batch["events"])
        if (e["eventName"] == "emu_event")  // the SDK sends values as text
          inBatch.push_back(std::stoi(e["parameters"]["i"].get<std::string>()));
      // Order is promised inside one batch but not between batches, which is why the merged list
      // is sorted before the final comparison.
      EXPECT_TRUE(std::is_sorted(inBatch.begin(), inBatch.end())) << batch.dump();
      seen.insert(seen.end(), inBatch.begin(), inBatch.end());
    }
    return seen.size() >= 8;
  };
  ASSERT_TRUE(pumpUntil(collect));
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SdkBackend, LoginModesTheSdkMustSurvive) {
  struct Case {
    const char* what;
    LoginMode mode;
    int loginRetry;
    bool loggedIn;
    std::size_t logins;  // this many logins reach the server
    bool exact;          // and no more
  };
  // The budget counts attempts, not extra tries: a loginRetry of 3 gives three logins in total.
  // The empty-token row has no upper limit, so it waits for three logins and leaves the count
  // open.
  const Case cases[] = {
      {"401 spends the budget of three", LoginMode::Unauthorized, 3, false, 3, true},
      {"an error with a Message is reported, not retried", LoginMode::Error, 3, false, 1, true},
      {"an empty token is retried without end", LoginMode::EmptyToken, 0, false, 3, false},
      {"a slow answer inside the timeout still logs in", LoginMode::Slow, 3, true, 1, true},
  };
  backend->setLoginError(503, "down for tea");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::log::capture().clear();
    backend->clear();
    backend->setLoginMode(c.mode);
    backend->setSlowDelay(std::chrono::milliseconds(300));
    // A new context per row gives a new core with its own retry count. The old context is
    // destroyed by this assignment, after the new one is built.
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    ZRKCore& core = makeCore(c.loginRetry);
    // Reaching the login count is not enough for the slow row: the server may have counted the
    // request while its delayed answer is still on the way, so a row that expects success also
    // waits for IsLoggedIn().
    EXPECT_TRUE(pumpUntil([&] { return backend->loginCount() >= c.logins && (!c.loggedIn || core.IsLoggedIn()); }));
    // A little longer: a spent budget sends nothing more.
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(core.IsLoggedIn(), c.loggedIn);
    if (c.exact) {
      EXPECT_EQ(backend->loginCount(), c.logins);
    }
    // Compares two booleans, so the message must appear in the error row and must be absent in the
    // other three.
    EXPECT_EQ(eng::log::capture().contains("Fail to login: down for tea"), c.mode == LoginMode::Error);
  }
}

TEST_F(SdkBackend, UpdateQueryAnswersNothingUntilAnUpdateIsOffered) {
  ZRKCore& core = makeCore();
  ASSERT_TRUE(pumpUntil([&] { return core.IsLoggedIn(); }));
  int answers = 0;
  UpdateInfo got;
  bool failed = false;
  auto ask = [&] {
    ZRKApp::GetUpdate("en", [&](const UpdateInfo& u) {
      // These locals are captured by reference, so ask() waits until no request is in flight
      // before the test reads them.
      got = u;
      ++answers;
    },
                      [&](int64_t, const std::string&) { failed = true; });
    // Main-thread requests are counted in flight until answered.
    EXPECT_TRUE(pumpUntil([&] { return core.RequestsInFlight() == 0; }));
  };
  // With no update set, neither callback may run. The failed flag is checked after the second call
  // and covers both.
  ask();
  EXPECT_EQ(answers, 0);
  backend->setUpdateAnswer(R"({"forceUpdate":1,"version":"2.0.0","message":"New toys","link":"https://calmora.app"})");
  ask();
  EXPECT_FALSE(failed);
  ASSERT_EQ(answers, 1);
  EXPECT_EQ(got.version, "2.0.0");
  EXPECT_EQ(got.message, "New toys");
  EXPECT_EQ(got.forceUpdate, 1);
}

TEST_F(SdkBackend, AdActionsAreStoredAndListed) {
  ZRKCore& core = makeCore();
  ASSERT_TRUE(pumpUntil([&] { return core.IsLoggedIn(); }));
  bool completed = false;
  ZRKAds::ActionAds(1, 2, "camp-5", [&] { completed = true; });
  // The server stores the action before the client has handled the answer, so the wait also covers
  // the request in flight; otherwise completed could still be false.
  ASSERT_TRUE(pumpUntil([&] { return backend->actionCount() == 1 && core.RequestsInFlight() == 0; }));
  auto actions = listed("/sdk/actions");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["token"], "issued");
  EXPECT_NE(actions[0]["action"].dump().find("camp-5"), std::string::npos) << actions[0].dump();
  EXPECT_TRUE(completed);
}

TEST(SdkBackendRoutes, LoginModeAndUpdateAreSettableOverHttp) {
  ServicesEmulator emulator;
  auto* backend = emulator.feature<SdkBackendFeature>();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(testing::withToken(emulator, "PUT", "/sdk/login-mode", "401").status, 200);
  EXPECT_EQ(backend->loginMode(), LoginMode::Unauthorized);
  // The mode set over HTTP applies to the very next login.
  EXPECT_EQ(emulator.handle("POST", SdkBackendFeature::kLoginPath, "{}").status, 401);
  EXPECT_EQ(testing::withToken(emulator, "PUT", "/sdk/login-mode", "sometimes").status, 400);
  EXPECT_EQ(testing::withToken(emulator, "PUT", "/sdk/update", "[1]").status, 400);
  EXPECT_EQ(emulator.handle("POST", SdkBackendFeature::kEventsPath, "not json").status, 400);
  // The refused body above must leave no batch behind.
  EXPECT_EQ(backend->batchCount(), 0u);
  backend->setLoginMode(LoginMode::EmptyToken);
  auto answer = nlohmann::json::parse(emulator.handle("POST", SdkBackendFeature::kLoginPath, "{}").body);
  EXPECT_EQ(answer["accessToken"], "");
  backend->setLoginMode(LoginMode::Error);
  backend->setLoginError(503, "down for tea");
  auto error = emulator.handle("POST", SdkBackendFeature::kLoginPath, "{}");
  EXPECT_EQ(error.status, 503);
  EXPECT_EQ(nlohmann::json::parse(error.body)["Message"], "down for tea");
}

}  // namespace
}  // namespace calmora::services
