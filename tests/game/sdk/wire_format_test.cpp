/*
 * Pins the exact text that goes over the wire and into the log, in three stages. Event batches are
 * rendered and compared character by character, and response decoders are fed good, empty and
 * broken bodies. Then a logged-in core sends real requests to the fixture's local server, and the
 * recorded bodies and headers are checked. Key order and even the spaces after commas count,
 * because the comparisons are on whole strings. The decoder test fills shared state, the log
 * capture and the default batch size, before it relies on them.
 */
#include "game/sdk/event_item.h"
#include "game/sdk/response_resolver.h"
#include "game/sdk/zrk_ads.h"
#include "game/sdk/zrk_app.h"
#include "sdk_fixture.h"

namespace calmora {
namespace {

// Builds an event by adding the parameters one at a time through AddParameter, so the
// repeated-name case below exercises that method's own handling of duplicates.
EventItem event(std::string name, std::vector<Parameter> params) {
  EventItem e(std::move(name));
  for (auto& p : params) e.AddParameter(std::move(p));
  return e;
}

TEST(SdkWire, EventBatchRendering) {
  struct Case {
    const char* what;
    std::vector<EventItem> batch;
    const char* text;
  };
  // Integers are rendered as quoted strings, as the utcTime value in the first case shows. In the
  // third case x is added as 1, y as 2 and x again as 3, which must give x:3 before y:2. The
  // escape case also sends a raw 0x01 byte, a slash and a two-byte UTF-8 letter, all of which must
  // come through unchanged. The cast in the last case gives the null the type const char*.
  const Case cases[] = {
      {"one event",
       {event("time_play_log", {{"utcTime", int64_t{638000000000000000}}, {"duration", "125"}})},
       R"([ {"eventName":"time_play_log", "parameters":{"utcTime":"638000000000000000", "duration":"125"}} ])"},
      {"two events, no parameters",
       {event("a", {}), event("b", {{"k", "v"}})},
       R"([ {"eventName":"a", "parameters":{}}, {"eventName":"b", "parameters":{"k":"v"}} ])"},
      {"a repeated name keeps its place and takes the last value",
       {event("e", {{"x", "1"}, {"y", "2"}, {"x", "3"}})},
       R"([ {"eventName":"e", "parameters":{"x":"3", "y":"2"}} ])"},
      {"the seven escapes, and nothing else escaped",
       {event("q\"b\\n\nr\rt\tb\bf\f", {{"na\"me", "\x01/\xc3\xa9"}})},
       "[ {\"eventName\":\"q\\\"b\\\\n\\nr\\rt\\tb\\bf\\f\", \"parameters\":{\"na\\\"me\":\"\x01/\xc3\xa9\"}} ]"},
      {"a null value is the empty string", {event("n", {{"v", static_cast<const char*>(nullptr)}})},
       R"([ {"eventName":"n", "parameters":{"v":""}} ])"},
  };
  for (const auto& c : cases) EXPECT_EQ(RenderEventBatch(c.batch), c.text) << c.what;
}

TEST(SdkWire, DecodersAndTheirFallbacks) {
  eng::log::init(eng::log::Level::Critical);
  eng::log::capture().clear();
  ResponseResolver resolver(std::make_shared<JsonResonseResolver>());
  // The login decoder takes this shared static as the value of a missing logBatchSize, so it is
  // set here to make the check for 10 below independent of other tests.
  Constants::LogBatchSize = 10;

  // For an object type both an empty body and JSON of the wrong shape, here an array, give no
  // value.
  EXPECT_FALSE(ZRKSerializer::Deserialize<LoginResponse>("", resolver).has_value());
  EXPECT_FALSE(ZRKSerializer::Deserialize<LoginResponse>("[1,2]", resolver).has_value());
  EXPECT_TRUE(eng::log::capture().contains("Failed to ZRKSerializer Deserialize calmora::LoginResponse error: $"));

  // A broken answer is logged without quoting it: it may carry a token.
  eng::log::capture().clear();
  EXPECT_FALSE(ZRKSerializer::Deserialize<LoginResponse>(R"({"accessToken":"secret-tok)", resolver).has_value());
  // The type name must still be logged; otherwise the next check would also pass if nothing had
  // been logged at all.
  EXPECT_TRUE(eng::log::capture().contains("calmora::LoginResponse"));
  EXPECT_FALSE(eng::log::capture().contains("secret-tok"));

  // The unknown field "extra" must be ignored and the absent logBatchSize filled in, while the
  // other fields are taken as sent.
  auto r = ZRKSerializer::Deserialize<LoginResponse>(
      R"({"accessToken":"t","utcTime":638400000000000001,"userId":"u","delayTimeSendScore":7,"extra":[1]})", resolver);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->accessToken, "t");
  // Doubles of this size are 128 apart, so a trip through one would lose the final 1.
  EXPECT_EQ(r->utcTime, 638400000000000001);  // beyond double precision: read as an integer
  EXPECT_EQ(r->userId, "u");
  EXPECT_EQ(r->logBatchSize, 10);  // absent: the current batch size
  EXPECT_EQ(r->delayTimeSendScore, 7);

  // A string target takes the body as it is, without parsing: the word plain is not valid JSON,
  // yet it comes back whole.
  EXPECT_EQ(ZRKSerializer::Deserialize<std::string>("", resolver), "");
  EXPECT_EQ(ZRKSerializer::Deserialize<std::string>("plain", resolver), "plain");

  using Items = std::vector<MailBoxItem>;
  // For a list an empty body means no items, unlike the object case above, where it means failure.
  auto empty = ZRKSerializer::Deserialize<Items>("", resolver);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  auto items = ZRKSerializer::Deserialize<Items>(R"([{"read":true,"metaData":"m"},{"used":true}])", resolver);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 2u);
  EXPECT_TRUE((*items)[0].read);
  // Fields left out of an item read as false.
  EXPECT_FALSE((*items)[0].used);
  EXPECT_EQ((*items)[0].metaData, "m");
  EXPECT_TRUE((*items)[1].used);
  // Truncated JSON gives no value rather than an empty list, so a caller can tell a broken answer
  // from an empty mailbox.
  EXPECT_FALSE(ZRKSerializer::Deserialize<Items>("[{", resolver).has_value());

  auto campaign = ZRKSerializer::Deserialize<Campaign>(
      R"({"id":"c1","targetUrl":"https://x","ads":[{"type":4,"url":"https://cdn/a.png","name":"a.png"}]})", resolver);
  ASSERT_TRUE(campaign);
  ASSERT_EQ(campaign->ads.size(), 1u);
  EXPECT_EQ(campaign->ads[0].type, 4);
  EXPECT_EQ(campaign->ads[0].name, "a.png");
}

class SdkWireTest : public testing::SdkFixture {};

TEST_F(SdkWireTest, LoginUpdateAndAdsBodiesAndHeaders) {
  // The spaces around the id tell the two requests apart: login must send it trimmed, the update
  // query untrimmed.
  auto s = settings("  app-1 ");
  // Runtime logging is switched on so that the checks at the end, that token and device id are
  // absent, are made against a full log.
  s.logRuntime = true;
  ZRKCore& core = loggedIn(s);

  auto login = server.seen(testing::kLoginPath).at(0);
  EXPECT_EQ(login.method, "POST");
  EXPECT_EQ(login.body, R"({"appId":"app-1","deviceId":"dev-1","version":"2.3.4","os":1,"pkName":"com.calmora.test"})");
  EXPECT_EQ(login.contentType, "application/json");
  EXPECT_FALSE(login.hasAuthorization);

  ZRKApp::GetUpdate("en", {}, {});
  // The quote inside the campaign id must arrive escaped in the body. The enum values travel as
  // plain numbers, 2 and 7 in the text expected below.
  ZRKAds::ActionAds(static_cast<int>(AdsActionType::Click), static_cast<int>(ZRKAdsType::VideoAdLandscape), "camp-\"9");
  ZRKAds::RequestAdsCampaign({});
  // The calls above only start the requests, so the server's records are read after this wait.
  settle();

  // The update query takes a fresh device record: the scene's app id as it stands.
  auto update = server.seen("/api/app/getUpdate").at(0);
  EXPECT_EQ(update.body, R"({"appId":"  app-1 ","os":1,"version":"2.3.4","lang":"en","sdkVersion":"1.1.1.0"})");
  EXPECT_EQ(update.authorization, "Bearer tok-1");
  EXPECT_EQ(update.contentType, "application/json");
  auto action = server.seen("/api/ads/action").at(0);
  EXPECT_EQ(action.body, R"({"campId":"camp-\"9","act":2,"type":7})");
  EXPECT_EQ(action.authorization, "Bearer tok-1");
  auto ads = server.seen("/api/ads").at(0);
  // A GET has no body but still carries the JSON content type.
  EXPECT_EQ(ads.method, "GET");
  EXPECT_EQ(ads.body, "");
  EXPECT_EQ(ads.contentType, "application/json");

  // Even with every SDK line on, neither the token nor the device id reaches the log.
  EXPECT_TRUE(eng::log::capture().contains(server.origin() + "/api/auth/login: 200 send 89 bytes"));
  EXPECT_FALSE(eng::log::capture().contains("tok-1"));
  EXPECT_FALSE(eng::log::capture().contains("dev-1"));
  EXPECT_EQ(core.GetSDKVersion(), "1.1.1.0");
}

}  // namespace
}  // namespace calmora
