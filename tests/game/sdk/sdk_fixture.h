#pragma once
// A context on fake clocks, a temporary data folder, a fake device, the real curl transport and
// the loopback backend. frame() is one frame of the loop; settle() waits (in real time) until the
// SDK's main-thread requests are answered, so a count read afterwards is final.
#include "backend_server.h"
#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/net/curl_transport.h"
#include "engine/platform/fake_platform.h"
#include "engine/storage/persistent_path.h"
#include "engine/time/clock.h"
#include "game/sdk/constants.h"
#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_core.h"
#include "game/sdk/zrk_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

namespace calmora::testing {

inline constexpr const char* kLoginPath = "/api/auth/login";
inline constexpr const char* kEventsPath = "/api/analytic/log/eventbatch";

class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::init(eng::log::Level::Critical);
    eng::log::capture().clear();
    dir = std::filesystem::temp_directory_path() /
          ("calmora-sdk-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(dir);
    eng::PersistentPath::set(dir);
    platform.setDeviceId("dev-1");
    platform.setAppVersion("2.3.4");
    platform.setPackageName("com.calmora.test");
    ZRKPlatform::Install(&platform);
    ZRKOrigins o;
    o.productionZRK = o.productionGame = o.productionAds = server.origin();
    o.development = server.origin() + "/dev";  // refused: an origin has no path
    ASSERT_FALSE(DomainHelper::SetOrigins(o));
    o.development = "http://localhost:1";
    ASSERT_TRUE(DomainHelper::SetOrigins(o));
    DomainHelper::SetDomain(Environment::Production);
    Constants::LogBatchSize = Constants::kDefaultLogBatchSize;
    Constants::DelayTimeSendScore = Constants::kDefaultDelayTimeSendScore;
    newContext();
  }
  void TearDown() override {
    ctx.reset();
    ZRKPlatform::Install(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // A restart: a new world on a clock that starts again at zero.
  void newContext() {
    ctx.reset();
    clock.set(0);
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
  }

  ZRKSettings settings(std::string appId = "app-1") {
    ZRKSettings s;
    s.appId = std::move(appId);
    s.transport = &transport;
    return s;
  }
  ZRKCore& makeCore(const ZRKSettings& s, const std::string& name = "ZRKObject") {
    return ctx->world().createObject(name).addComponent<ZRKCore>(s);
  }
  // Creates the core and waits for its first login to be answered.
  ZRKCore& loggedIn(ZRKSettings s) {
    ZRKCore& core = makeCore(s);
    settle();
    frame();
    EXPECT_TRUE(core.IsLoggedIn());
    return core;
  }

  void frame(double dt = 1.0 / 20) {
    transport.poll();
    clock.advance(dt);
    ctx->step();
  }
  void frames(int n, double dt = 1.0 / 20) {
    for (int i = 0; i < n; ++i) {
      frame(dt);
      settle();
    }
  }
  void settle() {
    ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (sdk && sdk->RequestsInFlight() > 0 && std::chrono::steady_clock::now() < end) {
      transport.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(sdk && sdk->RequestsInFlight() > 0) << "a request was never answered";
  }

  static int& counter() {
    static int c = 0;
    return c;
  }

  std::filesystem::path dir;
  eng::FakePlatform platform;
  BackendServer server;
  eng::net::CurlTransport transport;
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;  // last: the world goes before the transport and server
};

}  // namespace calmora::testing
