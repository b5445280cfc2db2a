// The update panel, fed by the real SDK from the emulator's backend over 127.0.0.1.
#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/net/curl_transport.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_access.h"
#include "engine/scene/world.h"
#include "engine/storage/persistent_path.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/zrk_controller.h"
#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_core.h"
#include "game/sdk/zrk_platform.h"
#include "tools/services/sdk_backend_feature.h"
#include "tools/services/services_emulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <thread>

namespace calmora {
namespace {

// Runs the SDK against a local emulator over a real socket, while game time comes from fake
// clocks. That mix is why the tests wait through pumpUntil() instead of stepping a fixed number of
// frames.
class UpdatePanel : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::init(eng::log::Level::Critical);
    // The random suffix gives each test its own storage directory, so saved SDK state does not
    // pass from one run to the next.
    dir = std::filesystem::temp_directory_path() / ("calmora-update-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    eng::PersistentPath::set(dir);
    platform.setDeviceId("dev-u");
    platform.setAppVersion("1.0.0");
    platform.setPackageName("com.calmora.update");
    ZRKPlatform::Install(&platform);
    ASSERT_TRUE(emulator.start());
    backend = emulator.feature<services::SdkBackendFeature>();
    ZRKOrigins o;
    // All four origins point at the emulator, whichever environment is selected below.
    o.productionZRK = o.productionGame = o.productionAds = o.development = emulator.baseUrl();
    ASSERT_TRUE(DomainHelper::SetOrigins(o));
    DomainHelper::SetDomain(Environment::Production);
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    eng::installPlatform(&platform);
  }
  void TearDown() override {
    // The context goes first because its objects may still use the platform, which is only
    // borrowed by pointer. The error_code overload then keeps a failed directory removal from
    // throwing.
    ctx.reset();
    eng::installPlatform(nullptr);
    ZRKPlatform::Install(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // The deadline is real time, but each pass moves the fake clock by 0.05 seconds. With at least 2
  // ms of sleep per pass, ten seconds allow at most 5000 passes, or 250 seconds of game time. The
  // sleep gives the emulator time to answer. Returns false on timeout, and the condition is tested
  // before the deadline.
  bool pumpUntil(const std::function<bool()>& done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      transport.poll();
      clock.advance(1.0 / 20);
      ctx->step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // A logged-in SDK, then the panel, which asks for the update when it starts.
  ZRKController& launch() {
    ZRKSettings s;
    s.appId = "app-update";
    s.transport = &transport;
    ZRKCore& core = ctx->world().createObject("ZRKObject").addComponent<ZRKCore>(s);
    // Login has to finish before the panel is built, since the panel sends its query as soon as it
    // starts.
    EXPECT_TRUE(pumpUntil([&] { return core.IsLoggedIn(); }));
    ZRKController& c = buildUpdatePanel(ctx->world().createObject("Root").transform());
    // Without this wait the next one could succeed at once, because nothing is in flight until the
    // panel has started. The result is not checked.
    pumpUntil([&] { return core.RequestsInFlight() > 0; }, 1);  // the query goes out at start
    EXPECT_TRUE(pumpUntil([&] { return core.RequestsInFlight() == 0; }));
    return c;
  }

  std::filesystem::path dir;
  services::ServicesEmulator emulator;
  // Borrowed from the emulator, which owns it.
  services::SdkBackendFeature* backend = nullptr;
  eng::FakePlatform platform;
  eng::net::CurlTransport transport;
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  // Declared last so that it is destroyed before the transport, clocks and platform it points to.
  std::unique_ptr<eng::Context> ctx;
};

TEST_F(UpdatePanel, NoOfferShowsNothing) {
  ZRKController& c = launch();
  // The condition is never true, so this simply runs the loop for 0.2 seconds, giving an unwanted
  // panel the chance to appear.
  pumpUntil([] { return false; }, 0.2);
  EXPECT_EQ(backend->updateQueryCount(), 1u);
  EXPECT_FALSE(c.panelUpdateGame->activeSelf());
}

TEST_F(UpdatePanel, AnOfferShowsVersionAndMessageAndTheButtonsAct) {
  struct Case {
    int forceUpdate;
    bool skipShown;
  };
  for (Case k : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(k.forceUpdate);
    // A fresh world for each round, so the panel and SDK object of the previous round are gone.
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    // The answer must be set before launch(), because the query is sent and answered inside it.
    backend->setUpdateAnswer(R"({"forceUpdate":)" + std::to_string(k.forceUpdate) +
                             R"(,"version":"2.1.0","message":"New toys inside","link":"https://calmora.app/get"})");
    ZRKController& c = launch();
    ASSERT_TRUE(pumpUntil([&] { return c.panelUpdateGame->activeSelf(); }));
    EXPECT_EQ(c.txtVer->text(), "New Version \n2.1.0");
    EXPECT_EQ(c.txtMes->text(), "New toys inside");
    EXPECT_EQ(c.btnSkipUpdate->gameObject().activeSelf(), k.skipShown);

    // The platform lives through both rounds and keeps its list of opened links, so the check is
    // for one more than before, not for a total of one.
    std::size_t opened = platform.openedUrls().size();
    c.btnOkUpdate->onClick.invoke();
    ASSERT_EQ(platform.openedUrls().size(), opened + 1);
    EXPECT_EQ(platform.openedUrls().back(), "https://calmora.app/get");
    EXPECT_TRUE(c.panelUpdateGame->activeSelf());  // back from the store, the offer is still there
    // Invoking onClick bypasses visibility, so the skip handler is exercised even in the forced
    // round, where the button is hidden.
    c.btnSkipUpdate->onClick.invoke();
    EXPECT_FALSE(c.panelUpdateGame->activeSelf());
  }
}

}  // namespace
}  // namespace calmora
