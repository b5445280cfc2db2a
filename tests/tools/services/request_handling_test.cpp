// The request handling without sockets: the route table and the emulator's own endpoints.
#include "engine/core/log.h"
#include "temp_folder.h"
#include "token_request.h"
#include "tools/services/emulator_feature.h"
#include "tools/services/emulator_routes.h"
#include "tools/services/sdk_backend_feature.h"
#include "tools/services/services_emulator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <stdexcept>

namespace calmora::services {
namespace {

// Sends a request with just a method and a path through the table; the other fields keep their
// defaults.
EmulatorResponse call(const EmulatorRoutes& routes, std::string method, std::string path) {
  EmulatorRequest r;
  r.method = std::move(method);
  r.path = std::move(path);
  return routes.dispatch(std::move(r));
}

TEST(EmulatorRoutes, MatchesExactBeforeLongestPrefixAndAnswers404And405) {
  eng::log::init(eng::log::Level::Critical);
  EmulatorRoutes routes;
  // Builds a handler that answers with its own name and the tail, so the body shows which route
  // won and what the prefix left over. "/sdk/ads/campaign" must give "ads:campaign"; the shorter
  // prefix would have given "sdk:ads/campaign". The name is captured by value because the
  // parameter is gone by the time the handler runs.
  auto named = [](std::string name) {
    return [name](const EmulatorRequest& req) { return EmulatorResponse::text(name + ":" + req.tail); };
  };
  ASSERT_TRUE(routes.add("GET", "/sdk/*", named("sdk")));
  ASSERT_TRUE(routes.add("GET", "/sdk/ads/*", named("ads")));
  ASSERT_TRUE(routes.add("GET", "/sdk/login", named("login")));
  ASSERT_TRUE(routes.add("POST", "/sdk/login", named("login-post")));
  // The return type has to be written out: a lambda that only throws would be deduced as void. The
  // table must turn the exception into a 500 and not let it reach the caller.
  ASSERT_TRUE(routes.add("GET", "/boom", [](const EmulatorRequest&) -> EmulatorResponse {
    throw std::runtime_error("handler fault");
  }));

  struct Case {
    const char* method;
    const char* path;
    int status;
    const char* body;  // nullptr: not checked
  };
  const Case cases[] = {
      {"GET", "/sdk/login", 200, "login:"},
      {"POST", "/sdk/login", 200, "login-post:"},
      {"GET", "/sdk/events/batch", 200, "sdk:events/batch"},
      {"GET", "/sdk/ads/campaign", 200, "ads:campaign"},
      {"GET", "/sdk/", 404, nullptr},  // a prefix needs something after it
      {"GET", "/sdkx", 404, nullptr},
      {"GET", "/nowhere", 404, nullptr},
      {"HEAD", "/sdk/login", 200, ""},  // HEAD runs the GET route, without a body
      {"DELETE", "/sdk/login", 405, nullptr},
      {"GET", "/boom", 500, nullptr},
  };
  for (const auto& c : cases) {
    auto r = call(routes, c.method, c.path);
    EXPECT_EQ(r.status, c.status) << c.method << ' ' << c.path;
    if (c.body) {
      EXPECT_EQ(r.body, c.body) << c.method << ' ' << c.path;
    }
  }
  auto r405 = call(routes, "PUT", "/sdk/login");
  // The 405 carries a single header, whose value lists the methods registered for that path.
  ASSERT_EQ(r405.headers.size(), 1u);
  EXPECT_EQ(r405.headers[0].second, "GET, POST");

  // Taken, malformed or empty routes are refused and do not replace what is there.
  EXPECT_FALSE(routes.add("GET", "/sdk/login", named("again")));
  EXPECT_FALSE(routes.add("GET", "no-slash", named("x")));
  EXPECT_FALSE(routes.add("FETCH", "/x", named("x")));
  EXPECT_FALSE(routes.add("GET", "/a*b", named("x")));
  // An empty handler is refused when it is added, so the mistake shows at registration and not at
  // the first request.
  EXPECT_FALSE(routes.add("GET", "/x", nullptr));
  EXPECT_EQ(call(routes, "GET", "/sdk/login").body, "login:");
}

// A plug-in the way a later service adds one: its own state, its own routes.
class CounterFeature final : public EmulatorFeature {
 public:
  std::string_view name() const override { return "counter"; }
  void registerRoutes(EmulatorRoutes& routes) override {
    // The handler keeps a pointer to this feature, so the feature must outlive the routes. The
    // emulator takes ownership of it in addFeature.
    routes.add("POST", "/counter/*", [this](const EmulatorRequest& req) {
      // With a running server, handlers can be called from several threads, so the read, the
      // addition and the answer share one lock.
      std::lock_guard lock(mutex_);
      // Adds the length of what follows /counter/: "abc" gives 3, then "de" gives 5, which shows
      // that state lasts between requests.
      total_ += req.tail.size();
      return EmulatorResponse::json("{\"total\":" + std::to_string(total_) + "}");
    });
  }

 private:
  std::mutex mutex_;
  std::size_t total_ = 0;
};

class EmulatorHandling : public ::testing::Test {
 protected:
  void SetUp() override { eng::log::init(eng::log::Level::Critical); }
  testing::TempFolder folder;
};

TEST_F(EmulatorHandling, BuiltInEndpointsAndPlugInsAnswerWithoutASocket) {
  folder.write("ConfigAds.json", R"({"HomeCount":2})");
  ServicesEmulator emulator({.documentsDir = folder.path(), .maxBodyBytes = 64});
  emulator.addFeature(std::make_unique<CounterFeature>());
  ASSERT_NE(emulator.feature<CounterFeature>(), nullptr);

  struct Case {
    const char* method;
    const char* path;
    std::string body;
    int status;
    const char* expected;  // exact body; nullptr: not checked
  };
  const Case cases[] = {
      {"HEAD", "/", "", 200, ""},
      {"HEAD", "/generate_204", "", 200, ""},
      {"GET", "/remote-config", "", 200, R"({"ConfigAds":"{\"HomeCount\":2}"})"},
      {"GET", "/remote-config?since=0", "", 200, R"({"ConfigAds":"{\"HomeCount\":2}"})"},
      {"GET", "/remote-config/ConfigAds", "", 200, R"({"HomeCount":2})"},
      {"GET", "/remote-config/Relax", "", 404, nullptr},
      {"PUT", "/remote-config/Relax", "[]", 200, nullptr},
      {"GET", "/remote-config/Relax", "", 200, "[]"},
      {"PUT", "/remote-config/../ConfigAds", "x", 400, nullptr},
      {"DELETE", "/remote-config/a/b", "", 400, nullptr},
      {"POST", "/analytics", R"({"name":"quit","params":{}})", 200, R"({"received":1})"},
      {"POST", "/analytics", "garbage", 400, nullptr},
      {"POST", "/analytics", std::string(65, ' '), 413, nullptr},
      {"GET", "/analytics", "", 200, R"([{"name":"quit","params":{}}])"},
      {"POST", "/counter/abc", "", 200, R"({"total":3})"},
      {"POST", "/counter/de", "", 200, R"({"total":5})"},
      {"GET", "/nope", "", 404, nullptr},
      {"GET", "relative", "", 400, nullptr},
      {"GET", "", "", 400, nullptr},
  };
  for (const auto& c : cases) {
    auto r = testing::withToken(emulator, c.method, c.path, c.body);
    EXPECT_EQ(r.status, c.status) << c.method << ' ' << c.path;
    if (c.expected) {
      EXPECT_EQ(r.body, c.expected) << c.method << ' ' << c.path;
    }
  }

  auto health = nlohmann::json::parse(emulator.handle("GET", "/health").body);
  EXPECT_EQ(health["status"], "ok");
  EXPECT_EQ(health["documents"], nlohmann::json::parse(R"(["ConfigAds","Relax"])"));
  EXPECT_EQ(health["analyticsEvents"], 1);
  EXPECT_EQ(health["features"], nlohmann::json::parse(R"(["connectivity","remote-config","analytics","sdk","ads","dashboard","counter"])"));
}

// A body nested far deeper than any real request is refused at the door: the routes keep what
// they receive and dump it again when it is read back, which recursed once per level.
TEST_F(EmulatorHandling, DeeplyNestedBodiesAreRefusedOnEveryRoute) {
  ServicesEmulator emulator({.documentsDir = folder.path()});
  const std::string bomb = std::string(100000, '[') + std::string(100000, ']');
  const std::string wrapped = R"({"name":"x","params":{"p":)" + bomb + "}}";
  const char* posts[] = {"/analytics", "/api/auth/login", "/api/analytic/log/eventbatch", "/api/app/getUpdate",
                         "/api/ads/action"};
  for (const char* path : posts) {
    EXPECT_EQ(emulator.handle("POST", path, bomb).status, 400) << path;
    EXPECT_EQ(emulator.handle("POST", path, wrapped).status, 400) << path;
  }
  EXPECT_EQ(testing::withToken(emulator, "PUT", "/remote-config/Deep", bomb).status, 400);
  EXPECT_EQ(testing::withToken(emulator, "PUT", "/sdk/update", "{\"a\":" + bomb + "}").status, 400);
  const char* readBack[] = {"/analytics", "/sdk/logins", "/sdk/events", "/sdk/actions", "/remote-config", "/health"};
  for (const char* path : readBack) EXPECT_EQ(emulator.handle("GET", path).status, 200) << path;
  // Nesting as deep as the limit still goes through.
  const std::string ok = std::string(60, '[') + std::string(60, ']');
  EXPECT_EQ(emulator.handle("POST", "/api/ads/action", ok).status, 200);
  EXPECT_EQ(emulator.handle("GET", "/sdk/actions").status, 200);
}

// A flood of large requests keeps what the emulator holds bounded: big bodies are listed by
// size, the oldest records go, and document overrides stop at their budget.
TEST_F(EmulatorHandling, LargeRequestsInBulkKeepTheStoreBounded) {
  ServicesEmulator emulator({.documentsDir = folder.path()});
  const std::string mb(1u << 20, 'x');
  int stored = 0, full = 0;
  for (int i = 0; i < 300; ++i) {
    auto put = testing::withToken(emulator, "PUT", "/remote-config/Doc" + std::to_string(i), mb);
    stored += put.status == 200;
    full += put.status == 507;
    ASSERT_EQ(emulator.handle("POST", "/api/auth/login", mb).status, 200);
  }
  EXPECT_EQ(stored, 16);
  EXPECT_EQ(full, 284);
  auto* sdk = emulator.feature<SdkBackendFeature>();
  ASSERT_NE(sdk, nullptr);
  EXPECT_EQ(sdk->loginCount(), 300u);
  auto logins = emulator.handle("GET", "/sdk/logins");
  EXPECT_LT(logins.body.size(), 64u << 10);
  auto listed = nlohmann::json::parse(logins.body);
  EXPECT_EQ(listed.back()["login"], "1048576 bytes, not kept");
  // Replacing a stored override fits again; the budget counts what is held now.
  EXPECT_EQ(testing::withToken(emulator, "PUT", "/remote-config/Doc0", "[]").status, 200);
  EXPECT_EQ(testing::withToken(emulator, "PUT", "/remote-config/Doc299", "[]").status, 200);
}

// What a fuzzer would do, briefly: arbitrary methods, paths and bodies never crash the handlers
// and every answer is a real status with a JSON body where JSON is claimed.
TEST_F(EmulatorHandling, ArbitraryRequestsGetWellFormedAnswers) {
  ServicesEmulator emulator({.documentsDir = folder.path(), .maxBodyBytes = 256});
  // A fixed seed, so a failing run can be repeated.
  std::mt19937 rng(7);
  const char* methods[] = {"GET", "HEAD", "POST", "PUT", "DELETE", "PATCH", "OPTIONS", "", "get"};
  const char* roots[] = {"/", "/remote-config", "/remote-config/", "/analytics", "/health", "/generate_204", ""};
  auto bytes = [&](std::size_t max) {
    std::string s(rng() % (max + 1), '\0');
    // About three characters in four come from the 22 in the literal, which are the ones JSON and
    // paths are made of, so input often gets past the first check. The rest can be any byte, NUL
    // and invalid UTF-8 included. The index stops at 21 and so does not pick the literal's
    // terminator.
    for (auto& ch : s) ch = static_cast<char>(rng() % 4 ? "{}[]\":,./\\nameparams%\n"[rng() % 22] : rng() % 256);
    return s;
  };
  for (int i = 0; i < 3000; ++i) {
    std::string path = std::string(roots[rng() % std::size(roots)]) + bytes(12);
    // Two bodies in three are noise of up to 300 bytes, some of them over the 256-byte limit. The
    // third is a proper event with a noisy name, which stays valid unless the noise breaks the
    // string, so some events do get stored.
    std::string body = rng() % 3 ? bytes(300) : R"({"name":")" + bytes(8) + R"(","params":{}})";
    auto r = emulator.handle(methods[rng() % std::size(methods)], path, body);
    ASSERT_GE(r.status, 200) << path;
    ASSERT_LT(r.status, 600) << path;
    // Empty bodies are let through because an answer to HEAD has none, whatever its content type.
    if (r.contentType == "application/json" && !r.body.empty()) {
      ASSERT_TRUE(nlohmann::json::accept(r.body)) << path << " -> " << r.body;
    }
  }
  // Whatever was accepted reads back as one JSON array of objects with a name.
  auto events = nlohmann::json::parse(emulator.handle("GET", "/analytics").body);
  ASSERT_TRUE(events.is_array());
  for (const auto& e : events) EXPECT_TRUE(e["name"].is_string());
}

}  // namespace
}  // namespace calmora::services
