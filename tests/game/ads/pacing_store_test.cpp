/*
 * Checks the store that limits how often ads may be shown, and the binary frame around its saved
 * JSON. Each placement has a quota and a cooldown; completed ads raise a counter and set a
 * timestamp, both written to one file that is read back on the next start. A fake wall clock moves
 * time, so limits can be tested to the second. The store also passes shows on to provider
 * components below it, which the last test covers with fakes.
 */
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "game/ads/base_ads_controller.h"
#include "game/ads/nrbf_string_record.h"
#include "../services/services_fixture.h"

#include <gmock/gmock.h>

namespace calmora {
namespace {

// Takes ints because values such as 0xFF do not fit a signed char in a braced list, and builds the
// string bytewise because a C string would end at the first zero.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

TEST(NrbfStringRecord, WritesTheExactFraming) {
  std::string expected = bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                                0x00, 0x00, 0x00, 0x00,                            // header: root 1, id -1, v1.0
                                0x06, 0x01, 0x00, 0x00, 0x00, 0x03, 'a', 'b', 'c',  // string record, id 1
                                0x0B});
  EXPECT_EQ(nrbf::writeStringRecord("abc"), expected);

  // A 200-byte text takes a two-byte length prefix: 200 = 0x48 | 0x80, then 1.
  std::string longer = nrbf::writeStringRecord(std::string(200, 'x'));
  // 17 header bytes, 5 for the record type and id, 2 for the length, the text and the end byte.
  // The length therefore starts at offset 17 + 5 = 22.
  ASSERT_EQ(longer.size(), 17u + 5u + 2u + 200u + 1u);
  EXPECT_EQ(longer.substr(22, 2), bytes({0xC8, 0x01}));
  EXPECT_EQ(nrbf::parseStringRecord(longer), std::string(200, 'x'));
}

TEST(NrbfStringRecord, ReadsUpToTheEndRecordAndRefusesAnythingElse) {
  std::string good = nrbf::writeStringRecord("{\"k\":1}");
  EXPECT_EQ(nrbf::parseStringRecord(good + "stale tail of a longer old file"), "{\"k\":1}");
  EXPECT_EQ(nrbf::parseStringRecord(nrbf::writeStringRecord("")), "");

  struct Case {
    const char* name;
    std::string data;
  };
  std::string badVersion = good;
  // Offset 9 is the low byte of the major version, after the type byte and two four-byte ids.
  // Offset 17, changed next, is the type byte of the string record.
  badVersion[9] = 2;
  std::string notString = good;
  notString[17] = 0x07;
  // Five groups of seven set bits give 2^35 - 1, so the reader has to reject the length before
  // using it as a 32-bit size.
  std::string longPrefix = good.substr(0, 22) + bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F});  // above int32
  std::string noEnd = good.substr(0, good.size() - 1);
  // Removes the end byte and two of the seven text bytes, so the length promises more text than is
  // left.
  std::string tooShort = good.substr(0, good.size() - 3);
  for (const Case& c : {Case{"empty", ""}, Case{"header only", good.substr(0, 17)}, Case{"bad version", badVersion},
                        Case{"not a string record", notString}, Case{"length prefix too large", longPrefix},
                        Case{"no message end", noEnd}, Case{"text cut short", tooShort},
                        Case{"plain json", "{\"adsCollection\":[]}"}}) {
    std::string error;
    EXPECT_FALSE(nrbf::parseStringRecord(c.data, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

class PacingStoreTest : public testing::ServicesFixture {
 protected:
  BaseAdsController& store(std::vector<AdsSetting> rules) {
    auto& c = ctx->world().createObject("Ads").addComponent<BaseAdsController>();
    c.InitAds(rules);
    return c;
  }
  std::string fileBytes() { return eng::files::readAll(dir / BaseAdsController::kFileName).value_or(""); }
};

TEST_F(PacingStoreTest, QuotaWindowAndStrictCooldown) {
  auto& s = store({{"inter", 2, 60}});
  EXPECT_TRUE(s.CanShowAds("inter"));
  s.OnWatchAdsCompleted("inter");  // t = 0
  wall.advance(30);
  EXPECT_FALSE(s.CanShowAds("inter"));  // cooldown
  wall.advance(30);
  EXPECT_FALSE(s.CanShowAds("inter"));  // exactly the cooldown is still refused
  wall.advance(1);
  EXPECT_TRUE(s.CanShowAds("inter"));  // t = 61
  s.OnWatchAdsCompleted("inter");      // quota used up
  // 64800 s is 18 hours, counted from the second completed ad. The cooldown of 60 s is long over
  // by then, so the refusal comes from the quota alone. Half a second later the same question
  // clears the count, without a separate reset call.
  wall.advance(64800);
  EXPECT_FALSE(s.CanShowAds("inter"));  // exactly 18 hours keeps the count
  EXPECT_EQ(s.adsDataItemCollection.GetAdsDataByName("inter").adsCount, 2);
  wall.advance(0.5);
  EXPECT_TRUE(s.CanShowAds("inter"));
  EXPECT_EQ(s.adsDataItemCollection.GetAdsDataByName("inter").adsCount, 0);
}

TEST_F(PacingStoreTest, CooldownsNeverFallBelowOne) {
  auto& s = store({{"video", 5, 1800}});
  s.OnWatchAdsCompleted("video");
  wall.advance(10);
  EXPECT_EQ(s.GetAdsCooldownSecond("video"), 1790);
  // Minutes are rounded down: 1790 / 60 = 29.8 gives 29. Once the cooldown is over both functions
  // stay at 1, so use CanShowAds to learn whether an ad may be shown.
  EXPECT_EQ(s.GetAdsCooldown("video"), 29);
  wall.advance(5000);
  EXPECT_EQ(s.GetAdsCooldownSecond("video"), 1);
  EXPECT_EQ(s.GetAdsCooldown("video"), 1);
}

TEST_F(PacingStoreTest, CountersSurviveARestartAndANewRuleJoinsAtZero) {
  {
    auto& s = store({{"a", 3, 10}, {"b", 3, 10}});
    s.OnWatchAdsCompleted("a");
    wall.advance(20);
    s.OnWatchAdsCompleted("b");
    s.OnWatchAdsCompleted("b");
  }
  // The old world is gone after this, so the counters below can only have come from the file.
  newContext();
  auto& s = store({{"a", 3, 10}, {"b", 3, 10}, {"c", 1, 10}});
  auto& col = s.adsDataItemCollection.adsCollection;
  ASSERT_EQ(col.size(), 3u);
  EXPECT_EQ(col[0].adsName, "a");
  EXPECT_EQ(col[0].adsCount, 1);
  EXPECT_EQ(col[1].adsCount, 2);
  EXPECT_DOUBLE_EQ(col[1].adsTimeStamp - col[0].adsTimeStamp, 20);
  EXPECT_EQ(col[2].adsName, "c");
  EXPECT_EQ(col[2].adsCount, 0);
  // A zero timestamp lies far in the past, so a new placement has no cooldown to wait for.
  EXPECT_EQ(col[2].adsTimeStamp, 0);
}

TEST_F(PacingStoreTest, TheFileIsTheFramedJsonOfTheCounters) {
  auto& s = store({{"x", 1, 5}});
  EXPECT_EQ(fileBytes(), nrbf::writeStringRecord(R"({"adsCollection":[{"adsName":"x","adsCount":0,"adsTimeStamp":0.0}]})"));
  s.OnWatchAdsCompleted("x");
  auto text = nrbf::parseStringRecord(fileBytes());
  ASSERT_TRUE(text);
  EXPECT_THAT(*text, ::testing::StartsWith(R"({"adsCollection":[{"adsName":"x","adsCount":1,"adsTimeStamp":)"));
  auto back = AdsDataCollection::fromJson(*text);
  ASSERT_TRUE(back);
  // The fake clock has not moved since the ad was completed, so both times are equal. The value
  // below is 8826 days * 86400 + 36000 s for ten o'clock.
  EXPECT_DOUBLE_EQ(back->adsCollection[0].adsTimeStamp, AdsData::Now());
  // 2024-03-01 10:00 UTC in seconds since 2000-01-01.
  EXPECT_DOUBLE_EQ(AdsData::Now(), 762602400.0);
}

TEST_F(PacingStoreTest, EmptyOrBrokenFilesAreReplacedByFreshCounters) {
  const std::string stale = nrbf::writeStringRecord(R"({"adsCollection":[{"adsName":"p","adsCount":1,"adsTimeStamp":1.0}]})");
  for (const std::string& content :
       {std::string(), nrbf::writeStringRecord(""), nrbf::writeStringRecord("{not json"),
        nrbf::writeStringRecord(R"({"adsCollection":7})"), nrbf::writeStringRecord(R"({"adsCollection":[{"adsCount":"x"}]})"),
        stale.substr(0, 20)}) {
    ASSERT_TRUE(eng::files::writeAtomic(dir / BaseAdsController::kFileName, content));
    // Cleared in each round, so that the error found below belongs to this content and not to an
    // earlier one.
    eng::log::capture().clear();
    auto& s = store({{"p", 2, 5}});
    ASSERT_EQ(s.adsDataItemCollection.adsCollection.size(), 1u);
    EXPECT_EQ(s.adsDataItemCollection.adsCollection[0].adsCount, 0);
    EXPECT_FALSE(eng::log::capture().linesAtLeast(eng::log::Level::Error).empty());
    EXPECT_EQ(nrbf::parseStringRecord(fileBytes()),
              R"({"adsCollection":[{"adsName":"p","adsCount":0,"adsTimeStamp":0.0}]})");
  }
}

TEST_F(PacingStoreTest, SavesWithoutTruncatingAndReadersStopAtTheEnd) {
  auto& s = store({{"a-long-placement-name", 1, 5}});
  std::string before = fileBytes();
  s.adsSettings = {{"b", 1, 5}};
  s.ResetData();  // shorter content over a longer file
  std::string after = fileBytes();
  // The new name is 20 characters shorter, so the last 20 bytes of the old file remain behind the
  // new end byte. Reading works only because the parser stops at that byte.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(nrbf::parseStringRecord(after), R"({"adsCollection":[{"adsName":"b","adsCount":0,"adsTimeStamp":0.0}]})");
}

TEST_F(PacingStoreTest, UnknownPlacementsUseTheDefaultRuleWithAThrowawayCounter) {
  auto& s = store({{"known", 1, 60}});
  AdsSetting def = s.GetAdsSettingByName("other");
  EXPECT_EQ(def.adsName, "default");
  EXPECT_EQ(def.adsQuota, 1);
  EXPECT_EQ(def.adsCooldown, 1800);
  // The default quota is 1, so had this been recorded, the next check would refuse the ad.
  s.OnWatchAdsCompleted("other");
  EXPECT_TRUE(s.CanShowAds("other"));  // its count was never kept
  EXPECT_EQ(s.adsDataItemCollection.adsCollection.size(), 1u);
}

// A provider whose readiness the test sets by hand. It counts its calls, pays the reward at once
// and ignores the second callback.
class FakeProvider : public eng::Component, public IAdsInterface {
  ENG_COMPONENT(FakeProvider)
 public:
  bool videoReady = false, interReady = false;
  int videoShows = 0, interShows = 0, loads = 0;
  std::vector<std::string>* trace = nullptr;
  bool IsVideoRewardAdsReady() override { return videoReady; }
  void LoadRewardedVideo() override { ++loads; }
  void ShowVideoAds(std::function<void()> earned, std::function<void()>) override {
    ++videoShows;
    if (earned) earned();
  }
  bool IsInterstitialAdsReady() override { return interReady; }
  void LoadInterstitial() override { ++loads; }
  void ShowInterstitial() override {
    ++interShows;
    if (trace) trace->push_back("show");
  }
};

TEST_F(PacingStoreTest, ShowsGoToTheFirstReadyChildProvider) {
  auto& root = ctx->world().createObject("Ads");
  auto& a = ctx->world().createObject("A", &root.transform()).addComponent<FakeProvider>();
  auto& b = ctx->world().createObject("B", &root.transform()).addComponent<FakeProvider>();
  auto& s = root.addComponent<BaseAdsController>();
  // Gives the controller a frame to collect the providers among its children, which were created
  // first.
  frame();
  ASSERT_EQ(s.adsController.size(), 2u);
  std::vector<std::string> trace;
  b.trace = &trace;
  s.ShowInterstitial([&] { trace.push_back("completed"); });
  EXPECT_TRUE(trace.empty());  // nobody ready: no callback
  b.interReady = true;
  s.ShowInterstitial([&] { trace.push_back("completed"); });
  // The provider's ShowInterstitial takes no callback, so the controller runs this one itself,
  // right after passing the show on.
  EXPECT_THAT(trace, ::testing::ElementsAre("show", "completed"));
  a.videoReady = b.videoReady = true;
  int earned = 0;
  s.ShowVideoAds([&] { ++earned; }, nullptr);
  EXPECT_EQ(a.videoShows, 1);
  EXPECT_EQ(b.videoShows, 0);
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(a.loads + b.loads, 0);  // the store never loads
}

}  // namespace
}  // namespace calmora
