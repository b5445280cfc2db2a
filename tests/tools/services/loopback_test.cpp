// The emulator over real sockets on 127.0.0.1, driven by the game's own client code.
#include "engine/core/log.h"
#include "engine/net/curl_transport.h"
#include "engine/net/web_request.h"
#include "engine/storage/settings.h"
#include "game/services/analytics_recorder.h"
#include "game/services/http_remote_config_service.h"
#include "game/services/remote_config_controller.h"
#include "temp_folder.h"
#include "tests/game/services/services_fixture.h"
#include "tools/services/services_emulator.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace calmora::services {
namespace {

using eng::net::WebRequest;

// Runs a started emulator and the game's network code in one process. The test thread plays the
// game: it polls the transport and steps frames, while the emulator answers over a real socket.
class Loopback : public calmora::testing::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    eng::log::init(eng::log::Level::Critical);
    eng::log::capture().clear();  // some tests wait for a log line
    AnalyticsRecorder::instance().clear();
    // The 64 KiB limit is small enough for a test to exceed with one modest body. The documents
    // folder is handed over here, but tests may still write files into it after the start.
    emulator.emplace(EmulatorOptions{.documentsDir = folder.path(), .maxBodyBytes = 64 * 1024});
    ASSERT_TRUE(emulator->start());
  }
  void TearDown() override {
    emulator.reset();
    ServicesFixture::TearDown();
  }

  // Polls like the frame loop until `done`; the bound only keeps a broken build from hanging.
  template <typename F>
  bool pumpUntil(F done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < end) {
      transport.poll();
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more after the loop, so a condition met by the last pass counts even if the time
    // has run out.
    return done();
  }
  WebRequest finish(WebRequest r) {
    // Four seconds is well inside the 15 of pumpUntil, so a stuck request ends as a failed request
    // with a result to check, before the wait itself gives up.
    r.setTimeout(4);
    r.send();
    EXPECT_TRUE(pumpUntil([&] { return r.isDone(); }));
    return r;
  }
  FetchResult fetch(HttpRemoteConfigService& service) {
    std::optional<FetchResult> got;
    service.fetch(0, [&](FetchResult r) { got = r; });
    EXPECT_TRUE(pumpUntil([&] { return got.has_value(); }));
    // If no result came, the expectation above has already failed; the default result keeps the
    // test from reading an empty optional.
    return got.value_or(FetchResult{});
  }
  // Gives -1 for any result but Success, so a refused connection cannot pass for an HTTP status.
  int headStatus(const std::string& path) {
    auto r = finish(WebRequest::head(emulator->baseUrl() + path));
    return r.result() == WebRequest::Result::Success ? r.responseCode() : -1;
  }

  calmora::services::testing::TempFolder folder;
  eng::net::CurlTransport transport;
  // Must stay below transport: members are destroyed in reverse order, so the scope that makes it
  // the default ends before the transport itself is gone.
  eng::net::ScopedDefaultTransport useTransport{transport};
  std::optional<ServicesEmulator> emulator;
};

TEST_F(Loopback, ListensOnLoopbackOnly) {
  // The kernel's table of TCP sockets: our port must listen on 127.0.0.1 and nowhere else.
  std::ifstream tcp("/proc/net/tcp");
  ASSERT_TRUE(tcp) << "no /proc/net/tcp";
  char portHex[8];
  // The table prints ports as four upper-case hex digits; port 8080, for example, appears as 1F90.
  std::snprintf(portHex, sizeof portHex, "%04X", emulator->port());
  std::string line;
  std::vector<std::string> listeners;
  while (std::getline(tcp, line)) {
    std::istringstream in(line);
    std::string slot, local, remote, state;
    in >> slot >> local >> remote >> state;
    // 0A is the listening state in this table. The last four characters of the local address are
    // the port, and the heading line drops out because its fourth word is not 0A.
    if (state == "0A" && local.size() > 5 && local.substr(local.size() - 4) == portHex) listeners.push_back(local);
  }
  ASSERT_EQ(listeners.size(), 1u);
  EXPECT_EQ(listeners[0], std::string("0100007F:") + portHex);

  // No port sharing: nobody else can listen beside a running emulator...
  ServicesEmulator other({.documentsDir = {}, .port = emulator->port()});
  EXPECT_FALSE(other.start());
  // ...and one that lost its port while offline says so instead of pretending to be back.
  ASSERT_TRUE(emulator->setOnline(false));
  // Going offline released the port, which is what lets the second emulator start on it now.
  ASSERT_TRUE(other.start());
  EXPECT_FALSE(emulator->setOnline(true));
}

TEST_F(Loopback, GameFetchesFolderDocumentsAndRunTimeOverrides) {
  const std::string gameId = R"([{"id":"POPIT","tag":2},{"id":"SLIME","tag":1}])";
  folder.write("Game_ID.json", gameId);
  folder.write("ConfigAds.json", R"({"StartToyCount":5,"HomeCount":4})");
  // The trailing slash is deliberate: other tests pass the base URL without one, and the service
  // has to cope with both.
  HttpRemoteConfigService service(emulator->baseUrl() + "/");

  auto first = fetch(service);
  ASSERT_TRUE(first.completed) << first.error;
  service.activate();
  EXPECT_EQ(service.value("Game_ID"), gameId);  // byte for byte
  EXPECT_FALSE(service.value("Relax"));

  // The game's main thread overrides one document and a developer edits a file, mid-run.
  ASSERT_TRUE(emulator->setDocument("Relax", R"([{"ID":"POPIT","Score":4}])"));
  // Game_ID.json is still on disk with the longer list, so reading "[]" later shows the override
  // winning over the file.
  ASSERT_TRUE(emulator->setDocument("Game_ID", "[]"));
  folder.write("ConfigAds.json", R"({"StartToyCount":1})");
  ASSERT_TRUE(fetch(service).completed);
  service.activate();
  EXPECT_EQ(service.value("Relax"), R"([{"ID":"POPIT","Score":4}])");
  EXPECT_EQ(service.value("Game_ID"), "[]");
  EXPECT_EQ(service.value("ConfigAds"), R"({"StartToyCount":1})");
}

TEST_F(Loopback, FetchedCatalogueReachesTheController) {
  folder.write("Game_ID.json", R"([{"id":"SPINNER","tag":2},{"id":"SLIME","tag":0}])");
  folder.write("deviceid_test_adsmaxdebug.json", R"([{"id":"dev-1"}])");
  installRemoteConfigService(std::make_unique<HttpRemoteConfigService>(emulator->baseUrl()));
  newContext();
  auto& rc = ctx->world().createObject("RC").addComponent<RemoteConfigController>();
  // SetUp cleared the captured log, so this line cannot be left over from an earlier test.
  bool fetched = pumpUntil([] { return eng::log::capture().contains("complete fetch remote config"); });
  // Uninstalled before any ASSERT, because a failing ASSERT returns from the test at once and
  // would leave the service installed for the tests that follow.
  installRemoteConfigService(nullptr);
  ASSERT_TRUE(fetched);
  ASSERT_EQ(rc.toyDatas.size(), 2u);
  EXPECT_EQ(rc.toyDatas[0].id, "SPINNER");
  ASSERT_EQ(rc.deviceidTestAdsmaxdebugs.size(), 1u);
  EXPECT_EQ(rc.deviceidTestAdsmaxdebugs[0].id, "dev-1");
  // The controller also saves the catalogue, as the text it received and not as a rewritten form
  // of the parsed list.
  EXPECT_EQ(eng::Settings::instance().getString("GAME_ID_data"), R"([{"id":"SPINNER","tag":2},{"id":"SLIME","tag":0}])");
}

TEST_F(Loopback, OfflineRefusesConnectionsUntilOnlineAgainOnTheSamePort) {
  const std::string base = emulator->baseUrl();
  EXPECT_EQ(headStatus("/"), 200);
  EXPECT_EQ(headStatus("/generate_204"), 200);
  HttpRemoteConfigService service(base);

  // Twice round, so a port that cannot be bound again right after use shows up.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(emulator->setOnline(false));
    auto head = finish(WebRequest::head(base + "/generate_204"));
    EXPECT_EQ(head.result(), WebRequest::Result::ConnectionError) << round;
    // Code 0 means no HTTP answer arrived at all, which sets being offline apart from a server
    // that answers with an error.
    EXPECT_EQ(head.responseCode(), 0) << round;
    auto offlineFetch = fetch(service);
    EXPECT_TRUE(offlineFetch.faulted) << round;

    ASSERT_TRUE(emulator->setOnline(true)) << round;
    // Clients keep the URL they were built with, as service does here, so coming back on another
    // port would cut them off.
    EXPECT_EQ(emulator->baseUrl(), base);
    EXPECT_EQ(headStatus("/generate_204"), 200) << round;
    EXPECT_TRUE(fetch(service).completed) << round;
  }

  // Started while offline: the port is chosen, nothing answers until online.
  ServicesEmulator late({.documentsDir = folder.path()});
  late.setOnline(false);
  ASSERT_TRUE(late.start());
  ASSERT_NE(late.port(), 0);
  auto refused = finish(WebRequest::head(late.baseUrl() + "/"));
  EXPECT_EQ(refused.result(), WebRequest::Result::ConnectionError);
  ASSERT_TRUE(late.setOnline(true));
  auto answered = finish(WebRequest::head(late.baseUrl() + "/"));
  EXPECT_EQ(answered.responseCode(), 200);
}

TEST_F(Loopback, AnalyticsEventsRoundTripInOrder) {
  HttpRemoteConfigService service(emulator->baseUrl());
  const std::vector<AnalyticsParameter> first = {{"level", "POPIT"}, {"count", 3}, {"value", 1.5}};
  service.logEvent("level_start_id", first);
  // Waits for the first event to arrive before sending the second. Two uploads under way together
  // could arrive in either order, and this test is about the order in which the inbox lists them.
  ASSERT_TRUE(pumpUntil([&] { return emulator->analytics().size() == 1; }));
  service.logEvent("quit", {});
  ASSERT_TRUE(pumpUntil([&] { return emulator->analytics().size() == 2; }));

  auto listed = finish(WebRequest::get(emulator->baseUrl() + "/analytics"));
  ASSERT_EQ(listed.responseCode(), 200);
  // The expected text comes from the game's own serializer, so the listing must return each event
  // exactly as the game wrote it, number formats and member order included.
  auto expected = "[" + AnalyticsRecorder::toJsonLine("level_start_id", first) + "," +
                  AnalyticsRecorder::toJsonLine("quit", {}) + "]";
  EXPECT_EQ(listed.text(), expected);

  // Offline, the upload fails like it would without network; the game still records locally.
  ASSERT_TRUE(emulator->setOnline(false));
  service.logEvent("open_settings", {});
  ASSERT_TRUE(pumpUntil([] { return eng::log::capture().contains("Analytics upload failed"); }));
  ASSERT_TRUE(emulator->setOnline(true));
  // Still two: the event that failed while offline has not been delivered by the switch back. The
  // recorder below holds all three.
  EXPECT_EQ(emulator->analytics().size(), 2u);
  EXPECT_EQ(AnalyticsRecorder::instance().events().size(), 3u);
}

TEST_F(Loopback, RefusesUnsafeKeysAndOversizedBodies) {
  folder.write("ConfigAds.json", "{}");
  const std::string base = emulator->baseUrl() + "/remote-config/";
  auto withToken = [&](WebRequest r) {
    r.setHeader(ControlAccess::kTokenHeader, emulator->access().token());
    return r;
  };
  // Encoded separators are decoded by the server before the key is checked.
  for (const char* key : {"..%2FConfigAds", "a%2Fb", "%2E%2E", "x%5Cy", "bad%20name", "Config%00Ads", "ConfigAds%3Fx"}) {
    auto put = finish(withToken(WebRequest::put(base + key, "[1]", "text/plain")));
    EXPECT_EQ(put.responseCode(), 400) << key;
    auto get = finish(WebRequest::get(base + key));
    EXPECT_EQ(get.responseCode(), 400) << key;
  }
  auto all = nlohmann::json::parse(finish(WebRequest::get(emulator->baseUrl() + "/remote-config")).text());
  EXPECT_EQ(all, nlohmann::json::parse(R"({"ConfigAds":"{}"})"));

  std::string big(200 * 1024, ' ');
  auto tooBig = finish(WebRequest::post(emulator->baseUrl() + "/analytics", big));
  EXPECT_EQ(tooBig.responseCode(), 413);
  EXPECT_EQ(emulator->analytics().size(), 0u);
  // A good key over HTTP still works after the refusals, with the run's token only.
  EXPECT_EQ(finish(WebRequest::put(base + "Relax", "[3]", "text/plain")).responseCode(), 401);
  auto put = finish(withToken(WebRequest::put(base + "Relax", "[2]", "text/plain")));
  EXPECT_EQ(put.responseCode(), 200);
  EXPECT_EQ(emulator->documents().document("Relax"), "[2]");
}

// Clients that send a little and then nothing (or a byte now and then) are dropped at their
// deadline and never keep the others waiting, however many there are.
TEST_F(Loopback, SlowClientsNeitherHoldWorkersNorKeepOthersOut) {
  emulator.reset();
  emulator.emplace(EmulatorOptions{.documentsDir = folder.path(), .requestDeadline = std::chrono::milliseconds(400)});
  ASSERT_TRUE(emulator->start());
  auto connect = [&] {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(emulator->port()));
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    return fd;
  };
  std::vector<int> slow;
  for (int i = 0; i < 200; ++i) {  // more than are read at once
    slow.push_back(connect());
    const char* part = i % 2 ? "GET /hea" : "POST /analytics HTTP/1.1\r\nContent-Length: 50\r\n\r\n{";
    ::send(slow.back(), part, std::strlen(part), MSG_NOSIGNAL);
  }
  // Answered while every slow client is still connected.
  EXPECT_EQ(headStatus("/health"), 200);
  auto r = finish(WebRequest::post(emulator->baseUrl() + "/analytics", R"({"name":"quit","params":{}})"));
  EXPECT_EQ(r.responseCode(), 200);
  // Each slow one is answered 408 or dropped by now; none is served.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  int answered = 0;
  for (int fd : slow) {
    timeval tv{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char buf[256] = {};
    ssize_t n = ::recv(fd, buf, sizeof buf - 1, 0);
    if (n > 0) {
      EXPECT_EQ(std::string(buf).rfind("HTTP/1.1 408 ", 0), 0u) << buf;
      ++answered;
    }
    ::close(fd);
  }
  EXPECT_GT(answered, 0);
  EXPECT_EQ(emulator->analytics().size(), 1u);
}

TEST_F(Loopback, MainThreadSettersRaceServerThreads) {
  // Clients on their own threads while this thread changes documents and flips the switch;
  // meant to be run under the thread sanitizer too.
  std::atomic<bool> stop{false};
  std::atomic<int> answered{0};
  std::vector<std::thread> clients;
  for (int t = 0; t < 3; ++t) {
    clients.emplace_back([&] {
      // Each client polls a transport of its own and passes it to send(), so the fixture's
      // transport stays with the main thread.
      eng::net::CurlTransport own;
      for (int i = 0; i < 200 && !stop; ++i) {
        auto r = WebRequest::get(emulator->baseUrl() + "/remote-config");
        r.setTimeout(4);
        r.send(own);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!r.isDone() && std::chrono::steady_clock::now() < end) {
          own.poll();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Requests that fall into an offline gap fail, and that is expected. What counts is that a
        // 200 carries complete JSON, even while documents are being changed.
        if (r.responseCode() == 200 && nlohmann::json::accept(r.text())) ++answered;
      }
    });
  }
  for (int i = 0; i < 200; ++i) {
    emulator->setDocument("Relax", "[" + std::to_string(i) + "]");
    // Offline from i = 25 to 29, 75 to 79, 125 to 129 and 175 to 179: four short gaps. Documents
    // keep being set during them, so the setter runs in both states.
    if (i % 50 == 25) emulator->setOnline(false);
    if (i % 50 == 30) emulator->setOnline(true);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  ASSERT_TRUE(emulator->setOnline(true));
  stop = true;
  for (auto& c : clients) c.join();
  // No exact number is possible, since how many requests hit a gap depends on thread timing.
  EXPECT_GT(answered.load(), 0);
  EXPECT_EQ(emulator->documents().document("Relax"), "[199]");
  EXPECT_EQ(headStatus("/"), 200);
}

}  // namespace
}  // namespace calmora::services
