/*
 * Checks the update query, the ad campaign calls and the ad store. The network tests script the
 * loopback server's answer for a path, make the call, then run settle() so that the callbacks have
 * fired before anything is counted. The store test makes no requests: it feeds items to the store
 * by hand and creates or deletes the creative files itself, because a lookup needs both a stored
 * item and its file on disk.
 */
#include "engine/storage/files.h"
#include "game/sdk/zrk_ads.h"
#include "game/sdk/zrk_ads_store.h"
#include "game/sdk/zrk_app.h"
#include "sdk_fixture.h"

namespace calmora {
namespace {

using testing::Answer;

class SdkAppsAndAdsTest : public testing::SdkFixture {
 protected:
  // Only the file's presence matters to the lookups, so the bytes are not a real image. A failed
  // ASSERT here returns from this helper alone; the calling test carries on.
  void creative(const std::string& name) {
    ASSERT_TRUE(eng::files::createDirectories(dir / kAdsFolderName));
    ASSERT_TRUE(eng::files::writeAtomic(dir / kAdsFolderName / name, "png"));
  }
};

TEST_F(SdkAppsAndAdsTest, UpdateQueryAnswers) {
  struct Case {
    const char* what;
    Answer answer;
    bool success;
  };
  const Case cases[] = {
      {"an offer", {200, R"({"forceUpdate":1,"version":"2.0.0","message":"New toys!","link":"market://x"})"}, true},
      {"an empty body calls neither callback", {200, ""}, false},
      {"a body that does not parse calls neither callback", {200, "not json"}, false},
  };
  loggedIn(settings());
  for (const auto& c : cases) {
    server.setAnswer("/api/app/getUpdate", c.answer);
    std::vector<UpdateInfo> got;
    int errors = 0;
    // Both lambdas hold references to locals of this loop pass, so settle() has to finish the
    // request before the pass ends.
    ZRKApp::GetUpdate("en", [&](const UpdateInfo& u) { got.push_back(u); }, [&](int64_t, const std::string&) { ++errors; });
    settle();
    EXPECT_EQ(errors, 0) << c.what;
    ASSERT_EQ(got.size(), c.success ? 1u : 0u) << c.what;
    if (c.success) {
      EXPECT_EQ(got[0].forceUpdate, 1);
      EXPECT_EQ(got[0].version, "2.0.0");
      EXPECT_EQ(got[0].message, "New toys!");
      EXPECT_EQ(got[0].link, "market://x");
    }
  }
}

TEST_F(SdkAppsAndAdsTest, AdsCallsNeedALogin) {
  server.setAnswer("/api/ads", {200, R"({"id":"c1","targetUrl":"https://t","ads":[{"type":1,"url":"u","name":"i.png"}]})"});
  auto s = settings();
  s.autoLogin = false;
  makeCore(s);
  int calls = 0;
  ZRKAds::RequestAdsCampaign([&](const std::optional<Campaign>&) { ++calls; });
  ZRKAds::ActionAds(1, 1, "c1", [&] { ++calls; });
  settle();
  EXPECT_EQ(calls, 0);
  // With no path given, seen() returns requests of every kind, so this also proves that no login
  // went out.
  EXPECT_EQ(server.seen().size(), 0u);

  // The first core has to go before the second is made: while one is alive, a further core is
  // dropped as a duplicate.
  newContext();
  loggedIn(settings());
  std::optional<Campaign> campaign;
  bool acted = false;
  ZRKAds::RequestAdsCampaign([&](const std::optional<Campaign>& c) { campaign = c; });
  // No answer is scripted for the action path, so the server sends 200 with an empty body, which
  // is enough for the callback to run.
  ZRKAds::ActionAds(1, 1, "c1", [&] { acted = true; });
  settle();
  ASSERT_TRUE(campaign);
  EXPECT_EQ(campaign->id, "c1");
  ASSERT_EQ(campaign->ads.size(), 1u);
  EXPECT_EQ(campaign->ads[0].name, "i.png");
  EXPECT_TRUE(acted);

  server.setAnswer("/api/ads", {200, ""});
  // Unlike the update query, an empty body still calls back, with no campaign. The flag is needed
  // because the check inside the lambda would pass unnoticed if it never ran.
  bool called = false;
  ZRKAds::RequestAdsCampaign([&](const std::optional<Campaign>& c) {
    called = true;
    EXPECT_FALSE(c.has_value());
  });
  settle();
  EXPECT_TRUE(called);
}

TEST_F(SdkAppsAndAdsTest, StoreLookups) {
  Campaign camp{"camp", {}, "https://target"};
  ZRKAdsStore store;
  // Each kind gets a file named after its number, so a file name in the checks below tells which
  // slot answered.
  for (int type = 1; type <= 7; ++type) {
    std::string name = "c" + std::to_string(type) + ".png";
    creative(name);
    store.UpdateAdsData(camp, AdsItem{type, "https://cdn/" + name, name});
  }
  store.UpdateAdsData(camp, AdsItem{8, "u", "c8.png"});  // unknown kind: no slot
  // The file appears only after this call, yet the lookup finds it: presence is tested at lookup,
  // not when the item is stored.
  store.UpdateAdsData(camp, AdsItem{2, "u", "later.png"});
  creative("later.png");

  ASSERT_TRUE(store.GetIconAd());
  EXPECT_EQ(store.GetIconAd()->id, "camp");
  EXPECT_EQ(store.GetIconAd()->urlRedirect, "https://target");
  EXPECT_EQ(store.GetIconAd()->GetAdsPath(), dir / kAdsFolderName / "c1.png");
  EXPECT_EQ(store.GetBannerAd()->fileName, "later.png");  // the later item of a kind wins
  EXPECT_EQ(store.GetSquareAd()->type, 3);

  struct Case {
    eng::Orientation orientation;
    const char* interstitial;  // nullptr: none
    const char* video;
  };
  const Case cases[] = {
      {eng::Orientation::Portrait, "c4.png", "c6.png"},
      {eng::Orientation::LandscapeLeft, "c5.png", "c7.png"},
      {eng::Orientation::LandscapeRight, nullptr, nullptr},
      {eng::Orientation::PortraitUpsideDown, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    auto i = store.GetInterstitialAd(c.orientation);
    auto v = store.GetVideoAd(c.orientation);
    // The std::string on the right makes this compare text rather than pointers.
    EXPECT_EQ(i ? i->fileName.c_str() : "none", std::string(c.interstitial ? c.interstitial : "none"));
    EXPECT_EQ(v ? v->fileName.c_str() : "none", std::string(c.video ? c.video : "none"));
  }
  EXPECT_EQ(store.GetAdsData(7)->fileName, "c7.png");
  EXPECT_FALSE(store.GetAdsData(0));
  EXPECT_FALSE(store.GetAdsData(8));

  // A deleted creative counts as absent everywhere.
  ASSERT_TRUE(eng::files::remove(dir / kAdsFolderName / "c5.png"));
  EXPECT_FALSE(store.GetInterstitialAd(eng::Orientation::LandscapeLeft));
  EXPECT_FALSE(store.GetAdsData(5));

  // Names come from the server: only a plain file name can be available.
  creative("x");
  for (const char* bad : {"../x", "/etc/x", "a/b", "", ".."}) {
    ZRKAdsData d("camp", 1, bad, "");
    EXPECT_FALSE(d.IsAdsAvaiable()) << bad;
    EXPECT_TRUE(d.GetAdsPath().empty()) << bad;
    EXPECT_FALSE((AdsItem{1, "u", bad}.IsAdsAvaiable())) << bad;
  }
}

}  // namespace
}  // namespace calmora
