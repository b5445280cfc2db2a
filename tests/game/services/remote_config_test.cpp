/*
 * Plays whole game starts of the remote configuration controller against a scripted service, then
 * feeds raw answers to the HTTP parser. A test sets the fake's status and documents before boot(),
 * because the fetch runs inside the frames that boot() steps. Afterwards it compares three places:
 * the controller's parsed fields, the text cached in Settings and the captured log. Settings
 * survive a second boot() within a test, which is how a later launch is played.
 */
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "game/services/analytics_recorder.h"
#include "game/services/default_documents.h"
#include "game/services/fake_remote_config_service.h"
#include "game/services/http_remote_config_service.h"
#include "game/services/hub_bridge.h"
#include "game/services/remote_config_controller.h"
#include "services_fixture.h"

namespace calmora {
namespace {

class RemoteConfigTest : public testing::ServicesFixture {
 protected:
  // The raw pointer has to be read before the move, which leaves f null; ownership goes to the
  // installer, so the fixture must not delete it.
  void SetUp() override {
    ServicesFixture::SetUp();
    auto f = std::make_unique<FakeRemoteConfigService>();
    fake = f.get();
    installRemoteConfigService(std::move(f));
  }
  void TearDown() override {
    installRemoteConfigService(nullptr);
    ServicesFixture::TearDown();
  }
  RemoteConfigController& boot() {
    newContext();
    // The lambda reads the member at each call, so a test can change selected after boot() and the
    // next lookup sees it.
    eng::service<HubBridge>()->selectedToy = [this] { return selected; };
    auto& rc = ctx->world().createObject("RC").addComponent<RemoteConfigController>();
    for (int i = 0; i < 3; ++i) frame();  // start, dependency check, fetch
    return rc;
  }
  FakeRemoteConfigService* fake = nullptr;
  std::string selected = "POPIT";
};

TEST_F(RemoteConfigTest, FirstLaunchOfflineFillsCachesFromDefaults) {
  fake->status = DependencyStatus::UnavailableOther;
  auto& rc = boot();
  EXPECT_FALSE(rc.isFetchComplete);
  EXPECT_EQ(fake->fetchCount, 0);
  for (const char* key : {"CONFIGADS_data", "GAME_ID_data", "FORTUNE_COOKIES_data", "OPTIMIZE_data", "RELAX_data",
                          "MODELOFFERDATA_data"})
    EXPECT_FALSE(eng::Settings::instance().getString(key).empty()) << key;
  // An offline start leaves no key at all for this document, so the check is for the key and not
  // for an empty value.
  EXPECT_FALSE(eng::Settings::instance().hasKey("DEVICEID_TEST_ADSMAXDEBUG_data"));
  EXPECT_EQ(rc.toyDatas.size(), builtInCatalogue().size());
  EXPECT_GE(rc.fortuneCookiesDatas.size(), 30u);
  EXPECT_EQ(rc.configAds.StartToyCount, 3);
  EXPECT_TRUE(rc.deviceidTestAdsmaxdebugs.empty());
  EXPECT_TRUE(eng::log::capture().contains("UnavailableOther"));
}

TEST_F(RemoteConfigTest, FetchedDocumentsReplaceMemoryAndCacheButEmptyOrBrokenOnesDoNot) {
  // The field "extra" must not make parsing fail. The cache is later compared with this exact
  // text, so the document is stored as it was fetched.
  fake->fetched["Game_ID"] = R"([{"id":"POPIT","tag":2},{"id":"SLIME","tag":1,"extra":5}])";
  fake->fetched["Relax"] = "";                        // empty keeps the cache
  fake->fetched["ConfigAds"] = "{not json";           // broken keeps the cache
  fake->fetched["deviceid_test_adsmaxdebug"] = R"([{"id":"abc"}])";
  std::string relaxBefore = *defaultDocument("Relax");
  auto& rc = boot();
  EXPECT_TRUE(rc.isFetchComplete);
  EXPECT_EQ(fake->lastCacheExpiry, 0.0);
  ASSERT_EQ(rc.toyDatas.size(), 2u);
  EXPECT_EQ(rc.toyDatas[1].id, "SLIME");
  EXPECT_EQ(rc.toyDatas[1].tag, 1);
  EXPECT_EQ(eng::Settings::instance().getString("GAME_ID_data"), fake->fetched["Game_ID"]);
  EXPECT_EQ(eng::Settings::instance().getString("RELAX_data"), relaxBefore);
  EXPECT_EQ(eng::Settings::instance().getString("CONFIGADS_data"), *defaultDocument("ConfigAds"));
  EXPECT_EQ(rc.configAds.StartToyCount, 3);
  ASSERT_EQ(rc.deviceidTestAdsmaxdebugs.size(), 1u);
  EXPECT_TRUE(eng::log::capture().contains("complete fetch remote config"));
  EXPECT_TRUE(eng::log::capture().contains("No Relax_data"));

  // Next launch without network reads the fetched catalogue from the cache.
  fake->status = DependencyStatus::UnavailableMissing;
  // A cached document goes before the built-in default, so the two fetched toys are back instead
  // of the whole catalogue.
  auto& again = boot();
  EXPECT_EQ(again.toyDatas.size(), 2u);
}

TEST_F(RemoteConfigTest, BrokenCacheFallsBackToDefault) {
  // Planted before boot(), since the cache is read during the start. The default then serves in
  // memory and also overwrites the broken entry.
  eng::Settings::instance().setString("OPTIMIZE_data", "[oops");
  fake->status = DependencyStatus::UnavailableOther;
  auto& rc = boot();
  EXPECT_EQ(rc.popupContinueDatas.size(), builtInCatalogue().size());
  EXPECT_EQ(eng::Settings::instance().getString("OPTIMIZE_data"), *defaultDocument("Optimize"));
}

TEST_F(RemoteConfigTest, PerToyLookupsReturnIndependentCopies) {
  fake->status = DependencyStatus::UnavailableOther;
  auto& rc = boot();
  auto q = rc.GetQuotaContinue();
  EXPECT_EQ(q.ID_Game, "POPIT");
  int before = q.Quota_Before;
  EXPECT_GT(before, 0);
  q.Quota_Before = 999;
  EXPECT_EQ(rc.GetQuotaContinue().Quota_Before, before);
  // An id outside the tables gives a blank record that carries the id asked for, with zero quotas,
  // instead of failing.
  selected = "NOT_A_TOY";
  auto missing = rc.GetModelOfferData();
  EXPECT_EQ(missing.ID_Game, "NOT_A_TOY");
  EXPECT_EQ(missing.Quota_Model, 0);
  EXPECT_EQ(rc.GetDataProcessRelax().Score, 0);
}

TEST_F(RemoteConfigTest, InitCallbackRunsOnceFetchEndsAndAtOnceAfterwards) {
  auto& rc = boot();
  int calls = 0;
  rc.InitRemoteConfig([&] { ++calls; });
  EXPECT_EQ(calls, 1);  // already complete
  fake->fetchResult = {true, false, "boom"};
  // With the flag still set the callback would run at once, as above; clearing it sends the call
  // through a new fetch, which now fails. The callback must run even so, or whoever waits for it
  // would be stuck.
  rc.isFetchComplete = false;
  rc.InitRemoteConfig([&] { ++calls; });
  frame();
  frame();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(eng::log::capture().contains("cant fetch remote config"));
}

TEST_F(RemoteConfigTest, AnalyticsEventsAreRecordedAndWrittenAsJsonLines) {
  // The recorder is shared by the whole process, so events of earlier tests would otherwise be
  // counted below.
  AnalyticsRecorder::instance().clear();
  auto& rc = boot();
  rc.FASetEvent("level_start_id", {{"id", "POPIT"}, {"count", 2}});
  auto events = AnalyticsRecorder::instance().events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "level_start_id");
  auto lines = eng::files::readAll(dir / "analytics.jsonl");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, "{\"name\":\"level_start_id\",\"params\":{\"id\":\"POPIT\",\"count\":2}}\n");
}

TEST(HttpRemoteConfig, ParsesDocumentsGivenAsTextOrJson) {
  std::map<std::string, std::string, std::less<>> out;
  std::string error;
  // A value given as a string is taken by its contents, while a JSON value is written back as
  // compact text. The top level must be an object: an array or empty text is refused.
  ASSERT_TRUE(HttpRemoteConfigService::parseDocuments(R"({"A":"[1]","B":{"x":1}})", out, error));
  EXPECT_EQ(out["A"], "[1]");
  EXPECT_EQ(out["B"], "{\"x\":1}");
  EXPECT_FALSE(HttpRemoteConfigService::parseDocuments("[1,2]", out, error));
  EXPECT_FALSE(HttpRemoteConfigService::parseDocuments("", out, error));
}

TEST(HttpRemoteConfig, DeepOrHugeDocumentsAreRefusedAndTheRestKept) {
  std::map<std::string, std::string, std::less<>> out{{"Kept", "[]"}};
  std::string error;
  // 100000 nested arrays: a parser that recursed once per level could run out of stack.
  const std::string bomb = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(HttpRemoteConfigService::parseDocuments(R"({"A":)" + bomb + "}", out, error));
  EXPECT_EQ(error, "the remote configuration answer is nested too deep");
  EXPECT_FALSE(HttpRemoteConfigService::parseDocuments(R"({"A":")" + std::string(1 << 20, 'x') + "\"}", out, error));
  EXPECT_EQ(out.size(), 1u);
  // Each document parser refuses the same on its own, leaving what it had.
  std::vector<ToyData> toys(1);
  EXPECT_FALSE(parseToyDatas("[" + bomb + "]", toys, error));
  EXPECT_EQ(error, "nested too deep");
  EXPECT_EQ(toys.size(), 1u);
  ConfigAds ads;
  ads.HomeCount = 9;
  // HomeCount stands before the deep part, so finding 9 and not 1 shows that nothing is assigned
  // until the whole document is accepted.
  EXPECT_FALSE(parseConfigAds(R"({"HomeCount":1,"x":)" + bomb + "}", ads, error));
  EXPECT_EQ(ads.HomeCount, 9);
}

}  // namespace
}  // namespace calmora
