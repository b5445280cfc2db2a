// The emulator's in-house ads campaign, fetched by the real SDK and downloaded over HTTP.
#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/net/curl_transport.h"
#include "engine/net/web_request.h"
#include "engine/platform/fake_platform.h"
#include "engine/render/texture2d.h"
#include "engine/storage/persistent_path.h"
#include "engine/time/clock.h"
#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_ads.h"
#include "game/sdk/zrk_core.h"
#include "game/sdk/zrk_platform.h"
#include "temp_folder.h"
#include "tools/services/ads_campaign_feature.h"
#include "token_request.h"
#include "tools/services/services_emulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace calmora::services {
namespace {

// Joins the game's SDK to a running emulator over real HTTP, while the game's own clocks are fake.
// Neither the SDK nor a download gets further unless pumpUntil is turning the loop.
class AdsCampaign : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::init(eng::log::Level::Critical);
    // Storage, device and origins are process-wide settings, so they are in place before ZRKCore
    // is created and starts to log in.
    eng::PersistentPath::set(folder.path());
    platform.setDeviceId("dev-ads");
    ZRKPlatform::Install(&platform);
    ASSERT_TRUE(emulator.start());
    ads = emulator.feature<AdsCampaignFeature>();
    ASSERT_NE(ads, nullptr);
    ZRKOrigins o;
    // All four origins point at the emulator, so no choice of environment sends a request
    // elsewhere. The address is read after start().
    o.productionZRK = o.productionGame = o.productionAds = o.development = emulator.baseUrl();
    ASSERT_TRUE(DomainHelper::SetOrigins(o));
    DomainHelper::SetDomain(Environment::Production);
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    ZRKSettings s;
    s.appId = "app-ads";
    s.transport = &transport;
    core = &ctx->world().createObject("ZRKObject").addComponent<ZRKCore>(s);
    // Tests begin logged in; the login needs several rounds of transport and frames to finish.
    ASSERT_TRUE(pumpUntil([&] { return core->IsLoggedIn(); }));
  }
  // The context goes first because its world holds the core, which uses the platform. Only then is
  // the platform pointer withdrawn, before the member it points to is destroyed.
  void TearDown() override {
    ctx.reset();
    ZRKPlatform::Install(nullptr);
  }
  // The bound only keeps a broken build from hanging: a thread sanitizer build on a busy machine
  // takes more than 10 s to draw and serve the creatives.
  bool pumpUntil(const std::function<bool()>& done, double seconds = 60) {
    // The limit is real time: the fake clock moves only inside this loop and could not measure a
    // stuck server.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // One round collects network results, moves game time by 0.05 s and runs a frame. The 2 ms
      // sleep leaves the server time to answer, so a second of game time takes 20 rounds, at least
      // 40 ms.
      transport.poll();
      clock.advance(1.0 / 20);
      ctx->step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // A plain GET over the same transport, as the game downloads creatives.
  std::pair<int, std::string> download(const std::string& url) {
    auto request = eng::net::WebRequest::get(url);
    request.send(transport);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(pumpUntil([&] { return request.isDone(); }));
    return {request.responseCode(), request.text()};
  }
  // Asks for the campaign and waits for the callback. An empty result can mean that the answer
  // held no campaign or that none came in time; the EXPECT fails in the second case.
  std::optional<Campaign> fetch() {
    std::optional<Campaign> got;
    bool answered = false;
    ZRKAds::RequestAdsCampaign([&](const std::optional<Campaign>& c) {
      got = c;
      answered = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return answered; }));
    return got;
  }

  // Members are destroyed in reverse order, so the context goes before the clocks, transport and
  // platform it uses, and the folder outlives the emulator. `core` belongs to the context's world
  // and dangles once that is reset.
  testing::TempFolder folder;
  ServicesEmulator emulator;
  AdsCampaignFeature* ads = nullptr;
  eng::FakePlatform platform;
  eng::net::CurlTransport transport;
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;
  ZRKCore* core = nullptr;
};

TEST_F(AdsCampaign, OneCreativePerKindServedByTheEmulatorAsPictures) {
  auto campaign = fetch();
  ASSERT_TRUE(campaign);
  EXPECT_EQ(campaign->id, AdsCampaignFeature::kCampaignId);
  EXPECT_EQ(campaign->targetUrl, AdsCampaignFeature::kTargetUrl);
  ASSERT_EQ(campaign->ads.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    const AdsItem& item = campaign->ads[i];
    SCOPED_TRACE(item.name);
    // Kinds are numbered from 1 in list order, so the first ad has type 1 and the seventh type 7.
    EXPECT_EQ(item.type, i + 1);
    ASSERT_EQ(item.url, emulator.baseUrl() + AdsCampaignFeature::kCreativesPrefix + item.name);
    auto [status, body] = download(item.url);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(body, ads->creative(item.name).value_or(""));
    eng::Texture2D picture;
    // Decoding the bytes shows that they are a picture and gives the size for the checks below.
    // The span only views `body`, which must stay alive during the call.
    ASSERT_TRUE(picture.loadImage(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size())));
    // Portrait kinds are taller than wide, landscape ones wider.
    if (item.type == 4 || item.type == 6) {
      EXPECT_GT(picture.height(), picture.width());
    }
    if (item.type == 5 || item.type == 7 || item.type == 2) {
      EXPECT_GT(picture.width(), picture.height());
    }
  }
  // One download for each ad so far. The missing picture answers 404 and must leave the count at
  // 7, so only creatives really served are counted.
  EXPECT_EQ(ads->creativeDownloads(), 7u);
  EXPECT_EQ(download(emulator.baseUrl() + "/ads/creatives/missing.png").first, 404);
  EXPECT_EQ(ads->creativeDownloads(), 7u);
}

TEST_F(AdsCampaign, TheAnswerCanBeReplacedEmptiedAndRestored) {
  // A campaign with no ads is still a campaign: the callback gets a value whose list is empty.
  ads->setCampaignAnswer(R"({"id":"other","targetUrl":"market://details?id=x","ads":[]})");
  auto other = fetch();
  ASSERT_TRUE(other);
  EXPECT_EQ(other->id, "other");
  EXPECT_TRUE(other->ads.empty());

  ads->setCampaignAnswer("");
  bool answered = false;
  // Starts filled, so that finding it empty proves the callback passed no campaign. fetch() starts
  // from empty and could not show the difference.
  std::optional<Campaign> none{Campaign{}};
  ZRKAds::RequestAdsCampaign([&](const std::optional<Campaign>& c) {
    none = c;
    answered = true;
  });
  ASSERT_TRUE(pumpUntil([&] { return answered; }));
  EXPECT_FALSE(none.has_value());

  // Deleting the replacement brings back the built-in campaign; this change goes through the
  // control interface and needs the token.
  EXPECT_EQ(testing::withToken(emulator, "DELETE", "/ads/campaign").status, 200);
  auto back = fetch();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id, AdsCampaignFeature::kCampaignId);
  // The three fetches count; setting the answer and deleting it do not.
  EXPECT_EQ(ads->campaignRequests(), 3u);
}

}  // namespace
}  // namespace calmora::services
