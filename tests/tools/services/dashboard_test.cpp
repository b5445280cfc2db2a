// The dashboard's side of the emulator: who may change it, the documents and switches it edits,
// the lists it shows and the live stream that feeds them.
#include "engine/core/log.h"
#include "temp_folder.h"
#include "tools/services/ads_campaign_feature.h"
#include "tools/services/sdk_backend_feature.h"
#include "tools/services/services_emulator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace calmora::services {
namespace {

using nlohmann::json;

// Calls the emulator's handle() directly, with no server running, so a request is answered before
// the next line. Only the stream tests below open a socket.
class Dashboard : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::init(eng::log::Level::Critical);
    // The emulator member is already built when SetUp runs, so these tests rely on the folder
    // being read after construction.
    folder.write("ConfigAds.json", R"({"HomeCount":2})");
  }

  // A bare request without headers, so it stands for a caller who has no token; withToken turns it
  // into an allowed one.
  EmulatorRequest request(std::string method, std::string path, std::string body = {}) const {
    EmulatorRequest r;
    r.method = std::move(method);
    r.path = std::move(path);
    r.body = std::move(body);
    return r;
  }
  // Works on its own copy and returns it, so the header is added to whatever the request already
  // carries.
  EmulatorRequest withToken(EmulatorRequest r) const {
    r.headers.emplace_back(ControlAccess::kTokenHeader, emulator.access().token());
    return r;
  }
  // Reads need no token. A body that is not JSON makes parse throw, which fails the test.
  json getJson(const std::string& path) { return json::parse(emulator.handle("GET", path).body); }

  testing::TempFolder folder;
  // Takes its path from `folder`, which is therefore declared first and also destroyed last. Port
  // 0 lets the system pick a free port when the server starts, so parallel runs do not collide.
  ServicesEmulator emulator{{.documentsDir = folder.path(), .port = 0}};
};

TEST_F(Dashboard, ChangesNeedTheTokenAndOtherPagesAreRefused) {
  const std::string own = "http://127.0.0.1:" + std::to_string(emulator.port());
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> headers;
    int status;
  };
  const std::string token = emulator.access().token();
  // The wrong token has the right length, so length alone cannot decide. A missing or wrong token
  // gives 401; a foreign Origin or Host gives 403 even with the right token.
  const Case cases[] = {
      {"no token", {}, 401},
      {"a wrong token", {{"X-Calmora-Token", token.substr(1) + "x"}}, 401},
      {"the token in the wrong header", {{"Authorization", token}}, 401},
      {"the token", {{"X-Calmora-Token", token}}, 200},
      {"the token from the page's origin", {{"X-Calmora-Token", token}, {"Origin", own}}, 200},
      {"the token from another page", {{"X-Calmora-Token", token}, {"Origin", "http://example.com"}}, 403},
      {"the token from a sandboxed page", {{"X-Calmora-Token", token}, {"Origin", "null"}}, 403},
      {"the token to a rebound host name", {{"X-Calmora-Token", token}, {"Host", "evil.test:1"}}, 403},
  };
  for (const auto& c : cases) {
    auto put = request("PUT", "/dashboard/api/documents/Relax", "[1]");
    put.headers = c.headers;
    EXPECT_EQ(emulator.handle(put).status, c.status) << c.what;
  }
  EXPECT_EQ(emulator.documents().document("Relax"), "[1]");  // only the allowed ones got through

  // The emulator's older ways to change it need the token as well.
  const std::pair<const char*, const char*> changes[] = {
      {"PUT", "/remote-config/Relax"}, {"DELETE", "/remote-config/Relax"}, {"PUT", "/sdk/login-mode"},
      {"PUT", "/sdk/update"},          {"PUT", "/ads/campaign"},          {"DELETE", "/ads/campaign"},
      {"DELETE", "/analytics"},        {"DELETE", "/dashboard/api/documents/Relax"},
      {"PUT", "/dashboard/api/switches/login"}, {"PUT", "/dashboard/api/switches/update"}};
  // The body `{}` is no login mode, yet that switch answers 401 and not 400: the token is checked
  // before the content.
  for (const auto& [method, path] : changes)
    EXPECT_EQ(emulator.handle(method, path, "{}").status, 401) << method << " " << path;
  EXPECT_EQ(emulator.documents().document("Relax"), "[1]");

  // Reads are open, but not to another page either, and the game's own traffic passes.
  auto foreignRead = request("GET", "/dashboard/api/documents");
  foreignRead.headers = {{"Origin", "http://example.com"}};
  EXPECT_EQ(emulator.handle(foreignRead).status, 403);
  // The event is well-formed and this path needs no token, so only the Origin can be the reason
  // for the refusal and the empty inbox.
  auto foreignEvent = request("POST", "/analytics", R"({"name":"injected"})");
  foreignEvent.headers = {{"Origin", "http://example.com"}};
  EXPECT_EQ(emulator.handle(foreignEvent).status, 403);
  EXPECT_EQ(emulator.analytics().size(), 0u);
  EXPECT_EQ(emulator.handle("GET", "/dashboard/api/documents").status, 200);

  // Every run has its own token.
  ServicesEmulator other({.documentsDir = folder.path()});
  EXPECT_NE(other.access().token(), token);
  EXPECT_GE(token.size(), 32u);
}

TEST_F(Dashboard, DocumentsAreEditedWithValidJsonAndResetToTheirDefault) {
  // The JSON breaks off after the colon. A refused edit must leave the served text as it was.
  EXPECT_EQ(emulator.handle(withToken(request("PUT", "/dashboard/api/documents/ConfigAds", "{\"HomeCount\":"))).status, 400);
  EXPECT_EQ(emulator.documents().document("ConfigAds"), R"({"HomeCount":2})");

  // One document the folder has and one it lacks: the two behave differently in the list and on
  // reset.
  ASSERT_EQ(emulator.handle(withToken(request("PUT", "/dashboard/api/documents/ConfigAds", R"({"HomeCount":5})"))).status, 200);
  ASSERT_EQ(emulator.handle(withToken(request("PUT", "/dashboard/api/documents/Relax", "[]"))).status, 200);
  // Served to the game from then on, as `config KEY FILE` would.
  EXPECT_EQ(emulator.handle("GET", "/remote-config/ConfigAds").body, R"({"HomeCount":5})");
  json docs = getJson("/dashboard/api/documents")["documents"];
  ASSERT_EQ(docs.size(), 2u);
  // `text` is the document exactly as sent, held as a string and not as nested JSON. `overridden`
  // marks an edit, `builtIn` a document that also has a default to return to.
  EXPECT_EQ(docs[0], json::parse(R"({"key":"ConfigAds","text":"{\"HomeCount\":5}","overridden":true,"builtIn":true})"));
  EXPECT_EQ(docs[1], json::parse(R"({"key":"Relax","text":"[]","overridden":true,"builtIn":false})"));

  // Reset: the folder's text again, and a document the folder lacks is gone.
  EXPECT_EQ(emulator.handle(withToken(request("DELETE", "/dashboard/api/documents/ConfigAds"))).status, 200);
  EXPECT_EQ(emulator.handle(withToken(request("DELETE", "/dashboard/api/documents/Relax"))).status, 200);
  EXPECT_EQ(emulator.handle("GET", "/remote-config/ConfigAds").body, R"({"HomeCount":2})");
  EXPECT_EQ(emulator.handle("GET", "/remote-config/Relax").status, 404);
  // The key decodes to `../x`. The body is valid JSON, so the 400 is for the key, which may not
  // form a path.
  EXPECT_EQ(emulator.handle(withToken(request("PUT", "/dashboard/api/documents/..%2Fx", "[]"))).status, 400);
}

TEST_F(Dashboard, SwitchesSetTheLoginAnswerAndTheUpdateOffer) {
  auto* sdk = emulator.feature<SdkBackendFeature>();
  ASSERT_NE(sdk, nullptr);
  // The state before any change: logins succeed and no update is offered.
  EXPECT_EQ(getJson("/dashboard/api/switches"), json::parse(R"({"login":"ok","update":null,
      "loginModes":["ok","401","empty","error","slow"]})"));

  // The mode is sent as a bare word, not as JSON, and takes effect at the next login.
  ASSERT_EQ(emulator.handle(withToken(request("PUT", "/dashboard/api/switches/login", "401"))).status, 200);
  EXPECT_EQ(emulator.handle("POST", SdkBackendFeature::kLoginPath, "{}").status, 401);
  // An unknown mode is refused and the one set before stays in force.
  EXPECT_EQ(emulator.handle(withToken(request("PUT", "/dashboard/api/switches/login", "sometimes"))).status, 400);
  EXPECT_EQ(sdk->loginMode(), LoginMode::Unauthorized);

  ASSERT_EQ(emulator.handle(withToken(request("PUT", "/dashboard/api/switches/update", R"({"version":"2.1.0","forced":true})"))).status, 200);
  // The same switch has two forms: the game receives `forceUpdate` as the number 1, the dashboard
  // reads `forced` back as a boolean.
  json offer = json::parse(emulator.handle("POST", SdkBackendFeature::kUpdatePath, "{}").body);
  EXPECT_EQ(offer["version"], "2.1.0");
  EXPECT_EQ(offer["forceUpdate"], 1);
  EXPECT_EQ(getJson("/dashboard/api/switches")["update"], json::parse(R"({"version":"2.1.0","forced":true})"));
  // A version with a space and markup characters is refused.
  EXPECT_EQ(emulator.handle(withToken(request("PUT", "/dashboard/api/switches/update", R"({"version":"1 <b>"})"))).status, 400);
  ASSERT_EQ(emulator.handle(withToken(request("PUT", "/dashboard/api/switches/update", R"({"version":""})"))).status, 200);
  EXPECT_EQ(emulator.handle("POST", SdkBackendFeature::kUpdatePath, "{}").body, "");
}

TEST_F(Dashboard, ListsShowWhatTheGameSentWithoutItsTokens) {
  // One post with two lines becomes two entries, one for each event.
  emulator.handle("POST", "/analytics", "{\"name\":\"level_start_id\",\"params\":{\"id\":\"POPIT\"}}\n{\"name\":\"quit\"}");
  emulator.handle("POST", "/analytics", "not json");  // refused, so not listed
  // The login comes before the batch because its access token goes into the batch's header, and is
  // searched for in the lists at the end.
  auto login = json::parse(emulator.handle("POST", SdkBackendFeature::kLoginPath, R"({"deviceId":"d1"})").body);
  const std::string issued = login["accessToken"];
  auto batch = request("POST", SdkBackendFeature::kEventsPath, R"([{"eventName":"open"},{"eventName":"tap"}])");
  batch.headers = {{"Authorization", "Bearer " + issued}};
  emulator.handle(batch);
  emulator.handle("GET", "/api/ads");
  emulator.handle("GET", "/ads/creatives/calmora_icon.png");

  json snap = getJson("/dashboard/api/activity");
  // A reference into `snap`, which must stay alive and unchanged while the lists are read.
  const json& lists = snap["lists"];
  ASSERT_EQ(lists["analytics"].size(), 2u);
  EXPECT_EQ(lists["analytics"][0]["name"], "level_start_id");
  EXPECT_EQ(lists["analytics"][0]["detail"], json::parse(R"({"id":"POPIT"})"));
  EXPECT_EQ(lists["analytics"][1]["name"], "quit");
  ASSERT_EQ(lists["logins"].size(), 1u);
  EXPECT_EQ(lists["logins"][0]["name"], "ok");
  EXPECT_EQ(lists["logins"][0]["detail"]["request"]["deviceId"], "d1");
  // Unlike analytics lines, a batch stays one entry, named after its events.
  EXPECT_EQ(lists["batches"][0]["name"], "2 events: open, tap");
  EXPECT_EQ(lists["campaigns"][0]["name"], AdsCampaignFeature::kCampaignId);
  EXPECT_EQ(lists["creatives"][0]["name"], "calmora_icon.png");
  // The entry gives the size of the picture; more than 100 bytes rules out an empty answer.
  EXPECT_GT(lists["creatives"][0]["detail"]["bytes"].get<int>(), 100);
  // Numbered in arrival order across the lists.
  EXPECT_LT(lists["analytics"][1]["seq"].get<int>(), lists["logins"][0]["seq"].get<int>());
  // The creative was the last request recorded, so its number is also the snapshot's last.
  EXPECT_EQ(snap["last"], lists["creatives"][0]["seq"]);
  // Searches the whole snapshot as text, so the token is found wherever it might have slipped in,
  // be it the login's answer or the batch's header.
  EXPECT_EQ(snap.dump().find(issued), std::string::npos);
}

TEST(ActivityFeed, KeepsTheLatestEntriesOfEachListAndSmallDetails) {
  ActivityFeed feed;
  // Five more than the limit: e0 to e4 fall out, and e5 to e1004 make the 1000 that are kept.
  for (int i = 0; i < 1005; ++i) feed.record("analytics", "e" + std::to_string(i), 200, "{}");
  // The brackets and quotes make this detail four bytes longer than allowed, so the entry stays
  // but its detail is replaced by a note that it was not kept. The full analytics list does not
  // affect this one.
  feed.record("batches", "big", 200, "[\"" + std::string(ActivityFeed::kMaxDetailBytes, 'x') + "\"]");
  auto kept = feed.entries("analytics");
  ASSERT_EQ(kept.size(), ActivityFeed::kKeptPerList);
  EXPECT_EQ(json::parse(kept.front())["name"], "e5");
  EXPECT_EQ(json::parse(kept.back())["name"], "e1004");
  EXPECT_EQ(json::parse(feed.entries("batches")[0])["detail"]["kept"], false);
}

// Over a real socket: the stream stays open and carries each entry as it is recorded.
class DashboardStream : public Dashboard {
 protected:
  // The base prepares the log and the folder first; after start() the emulator has a real port to
  // connect to.
  void SetUp() override {
    Dashboard::SetUp();
    ASSERT_TRUE(emulator.start());
  }
  // Sends the stream request by hand and returns the open socket, which the caller must close.
  // Nothing is read here, so the response head is still waiting for readUntil.
  int openStream() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(emulator.port()));
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    std::string req = "GET /dashboard/api/stream HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    req.replace(req.find("127.0.0.1") + 9, 0, ":" + std::to_string(emulator.port()));
    ::send(fd, req.data(), req.size(), MSG_NOSIGNAL);
    return fd;
  }
  // Reads until `needle` shows or the stream ends; the bound only keeps a broken build from hanging.
  std::string readUntil(int fd, std::string_view needle, std::string& got) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Searches everything collected so far, so text split over two reads is still found. `got` is
    // never emptied here; the caller does that between events.
    while (got.find(needle) == std::string::npos && std::chrono::steady_clock::now() < end) {
      pollfd p{fd, POLLIN, 0};
      // Waits in slices of 100 ms, so the time limit is looked at again even when nothing arrives.
      if (::poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      // Zero is an orderly end and a negative value an error; both count as closed.
      if (n <= 0) return "closed";
      got.append(buf, static_cast<std::size_t>(n));
    }
    return got.find(needle) == std::string::npos ? "timed out" : "found";
  }
};

TEST_F(DashboardStream, EntriesAndChangesArriveLiveUntilTheEmulatorGoesOffline) {
  int fd = openStream();
  std::string got;
  // The stream's opening block tells a browser to reconnect after 1000 ms. Having it means that
  // the whole head has arrived as well.
  ASSERT_EQ(readUntil(fd, "retry: 1000\n\n", got), "found");
  EXPECT_EQ(got.rfind("HTTP/1.1 200 ", 0), 0u);
  EXPECT_NE(got.find("Content-Type: text/event-stream\r\n"), std::string::npos);
  // The stream has no known end, so it must not announce a length.
  EXPECT_EQ(got.find("Content-Length"), std::string::npos);
  // The stream is adopted once its head is out; wait for that rather than race it.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (emulator.activity().openStreams() == 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));

  emulator.handle("POST", "/analytics", R"({"name":"open_settings","params":{"from":"menu"}})");
  // `got = ""` empties the buffer and passes it on in one step, so the head read earlier cannot
  // match. A blank line ends each event.
  ASSERT_EQ(readUntil(fd, "\n\n", got = ""), "found");
  // This is the first entry the feed has recorded, hence id 1.
  EXPECT_EQ(got.rfind("id: 1\nevent: entry\ndata: {", 0), 0u) << got;
  // Skips the six characters of `data: `; the JSON runs to the end of that line.
  auto data = got.substr(got.find("data: ") + 6);
  json entry = json::parse(data.substr(0, data.find('\n')));
  EXPECT_EQ(entry["name"], "open_settings");
  EXPECT_EQ(entry["list"], "analytics");

  // The event only says that documents changed and does not carry the new text.
  emulator.setDocument("Relax", "[]");  // as the script command `config` does
  EXPECT_EQ(readUntil(fd, "event: changed\ndata: documents\n\n", got = ""), "found");

  emulator.setOnline(false);
  // The text searched for is not expected, so the read can end only by closing or timing out, and
  // closing is what going offline must cause.
  EXPECT_EQ(readUntil(fd, "never", got = ""), "closed");
  EXPECT_EQ(emulator.activity().openStreams(), 0u);
  ::close(fd);
}

TEST_F(DashboardStream, TheLinkIsLoggedOnceAndTheTokenNowhereElse) {
  // An emulator of its own, not yet started, so the log can be cleared before its link is written.
  ServicesEmulator own({.documentsDir = folder.path()});
  eng::log::capture().clear();
  ASSERT_TRUE(own.start());
  // Going offline and back online must not log the link a second time.
  own.setOnline(false);
  own.setOnline(true);
  own.handle(withToken(request("PUT", "/dashboard/api/documents/Relax", "[]")));
  int withLink = 0;
  for (const auto& line : eng::log::capture().lines()) {
    // Any line that holds the token must be exactly the link, so a token in another message fails
    // here, and a repeated link fails the count below.
    if (line.text.find(own.access().token()) == std::string::npos) continue;
    EXPECT_EQ(line.text, "Dashboard at " + own.baseUrl() + "/?token=" + own.access().token());
    ++withLink;
  }
  EXPECT_EQ(withLink, 1);
}

}  // namespace
}  // namespace calmora::services
