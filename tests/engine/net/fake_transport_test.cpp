/*
 * Tests web requests against an in-memory transport whose time moves only when told to. Rules map
 * a method and URL pattern to an answer with a latency; a sent request waits in the transport
 * until its time has come and a poll hands the answer back. The tests follow that path through
 * success, HTTP errors, connection errors, timeouts, cancellation and completion hooks. Others
 * cover the URL matching, the record of sent requests, and which headers are logged or sent.
 */
#include "engine/core/log.h"
#include "engine/net/fake_transport.h"
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

using namespace eng::net;
using Result = WebRequest::Result;

namespace {

TEST(Glob, Table) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"*", "", true},
      {"*", "https://a.b/c?d", true},
      {"https://api.test/*", "https://api.test/v1/login", true},
      {"https://api.test/*", "https://api.test", false},
      {"https://*/ping", "https://x.y/ping", true},
      {"https://*/ping", "https://x.y/ping/more", false},
      {"*login*", "https://a/v1/login?x=1", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"exact", "exact", true},
      {"exact", "exacT", false},
  };
  for (const auto& [p, t, want] : cases) EXPECT_EQ(globMatch(p, t), want) << p << " vs " << t;
}

class Fake : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::init(eng::log::Level::Critical);
    // The captured log is shared by the whole process, so it is emptied to keep lines of earlier
    // tests out of the checks.
    eng::log::capture().clear();
  }
  // A timeout of 0 sets no limit. The request is already in flight when it is returned, and the
  // caller has to keep it, because destroying it cancels the send.
  WebRequest sendGet(const std::string& url, double timeout = 0) {
    auto r = WebRequest::get(url);
    r.setTimeout(timeout);
    r.send(fake_);
    return r;
  }
  // Both calls are needed: advance makes answers due, and poll is what completes the request and
  // runs its hook.
  void step(double dt) {
    fake_.advance(dt);
    fake_.poll();
  }
  FakeTransport fake_;
};

// When several rules match, the one added last wins, so broad patterns go first and exceptions
// after them. The final number in a rule is its latency in seconds.
TEST_F(Fake, RulesLatencyAndTimeout) {
  fake_.addRule("GET", "https://api.test/*", {200, "general", {{"X-A", "1"}}, TransportError::None, 1.0});
  fake_.addRule("GET", "https://api.test/special", {503, "busy", {}, TransportError::None, 0});
  fake_.addRule("*", "https://slow.test/*", {200, "late", {}, TransportError::None, 10});
  fake_.addRule("GET", "https://down.test/*", {0, "", {}, TransportError::CannotResolve, 0.2});

  auto general = sendGet("https://api.test/v1");
  auto special = sendGet("https://api.test/special");  // later rule overrides the broad one
  auto unmatched = sendGet("https://other.test/");
  auto slow = sendGet("https://slow.test/x", 4);
  auto down = sendGet("https://down.test/");

  fake_.poll();  // zero latency: ready on the first poll
  EXPECT_TRUE(special.isDone());
  EXPECT_EQ(special.result(), Result::ProtocolError);
  EXPECT_EQ(special.responseCode(), 503);
  EXPECT_EQ(special.text(), "busy");
  EXPECT_EQ(special.error(), "HTTP/1.1 503 Service Unavailable");
  // A URL without a matching rule fails at once as a refused connection and does not stay pending.
  EXPECT_EQ(unmatched.result(), Result::ConnectionError);
  EXPECT_EQ(unmatched.error(), "Cannot connect to destination host");
  EXPECT_FALSE(general.isDone());

  step(0.2);
  EXPECT_EQ(down.result(), Result::ConnectionError);
  EXPECT_EQ(down.error(), "Cannot resolve destination host");
  // The clock now stands at 0.9 s, just short of the 1 s latency; the next 0.1 s completes the
  // request. The later steps lead to 3.9 s and then 4.0 s for the slow one in the same way.
  step(0.7);
  EXPECT_FALSE(general.isDone());
  step(0.1);
  ASSERT_TRUE(general.isDone());
  EXPECT_EQ(general.result(), Result::Success);
  EXPECT_EQ(general.text(), "general");
  EXPECT_EQ(general.responseHeader("x-a"), "1");

  step(2.9);
  EXPECT_FALSE(slow.isDone());
  step(0.1);  // the 4 s timeout ends it before the 10 s latency
  ASSERT_TRUE(slow.isDone());
  EXPECT_EQ(slow.result(), Result::ConnectionError);
  EXPECT_EQ(slow.responseCode(), 0);
  EXPECT_EQ(slow.error(), "Request timeout");
  EXPECT_EQ(fake_.pendingCount(), 0u);
}

// A body set on a HEAD request is not sent, and the rule's "payload" is not returned for it
// either. Requests are recorded in the order they were sent, and a POST without an explicit
// content type goes out as JSON.
TEST_F(Fake, RecordsRequestsAndHeadHasNoBody) {
  fake_.addRule("*", "*", {200, "payload", {}, TransportError::None, 0});
  auto post = WebRequest::post("https://api.test/ev", "{\"e\":1}");
  post.setHeader("X-Trace", "t1");
  post.send(fake_);
  auto head = WebRequest::head("https://api.test/ping");
  head.setBody("ignored");
  head.send(fake_);
  fake_.poll();
  EXPECT_EQ(head.text(), "");
  auto reqs = fake_.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].url, "https://api.test/ev");
  EXPECT_EQ(reqs[0].body, "{\"e\":1}");
  EXPECT_EQ(findHeader(reqs[0].headers, "content-type"), "application/json");
  EXPECT_EQ(findHeader(reqs[0].headers, "X-Trace"), "t1");
  EXPECT_EQ(reqs[1].method, "HEAD");
  EXPECT_EQ(reqs[1].body, "");
}

TEST_F(Fake, CompletionHookDisposeAndDestruction) {
  fake_.addRule("GET", "*", {200, "ok", {}, TransportError::None, 1});
  int calls = 0;
  auto r = sendGet("https://a.test/");
  r.setOnDone([&] {
    ++calls;
    EXPECT_TRUE(r.isDone());  // state is complete before the hook runs
  });
  auto disposed = sendGet("https://a.test/d");
  bool disposedCalled = false;
  disposed.setOnDone([&] { disposedCalled = true; });
  disposed.dispose();
  {
    auto dropped = sendGet("https://a.test/gone");
  }  // destruction cancels
  // Three requests were sent; one was disposed and one destroyed, so just r is left.
  EXPECT_EQ(fake_.pendingCount(), 1u);
  step(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(disposedCalled);
  EXPECT_EQ(disposed.text(), "");
  int late = 0;
  r.setOnDone([&] { ++late; });  // already done: runs at once
  EXPECT_EQ(late, 1);
  step(1);
  EXPECT_EQ(calls, 1);
}

// Both requests are due in the same poll. The exception from the first hook has to stop at the
// transport, or poll would end before b is completed.
TEST_F(Fake, ThrowingHookIsLoggedAndOthersStillComplete) {
  fake_.addRule("GET", "*", {200, "ok", {}, TransportError::None, 0});
  auto a = sendGet("https://a.test/1");
  auto b = sendGet("https://a.test/2");
  a.setOnDone([] { throw std::runtime_error("kaboom"); });
  fake_.poll();
  EXPECT_TRUE(b.isDone());
  EXPECT_TRUE(eng::log::capture().contains("kaboom"));
}

TEST_F(Fake, SendWithoutAnyTransportFailsAsConnectionError) {
  // The rest depends on no default transport being installed, so a leftover from another test
  // stops this one here.
  ASSERT_EQ(defaultTransport(), nullptr);
  auto r = WebRequest::get("https://a.test/");
  r.send();
  EXPECT_TRUE(r.isDone());
  EXPECT_EQ(r.result(), Result::ConnectionError);
  {
    // Declared before the request, so the request is destroyed first and the transport it was sent
    // through is still installed then. Leaving the block puts back the previous default, which is
    // null.
    ScopedDefaultTransport use(fake_);
    auto viaDefault = WebRequest::get("https://a.test/");
    viaDefault.send();
    fake_.poll();
    EXPECT_EQ(fake_.requests().size(), 1u);
  }
  EXPECT_EQ(defaultTransport(), nullptr);
}

// Values are hidden by header name in any letter case, as for Authorization and Cookie, or because
// the value itself starts with a bearer token, even after a leading space. The word Bearer in a
// name alone does not hide a value. Order and count of the headers stay as they were.
TEST(Redaction, CredentialsNeverReachTheLog) {
  Headers h = {{"Authorization", "Bearer abc.def"}, {"authorization", "Basic dXNlcg=="},
               {"Cookie", "sid=1"},                 {"X-Token", " Bearer zzz"},
               {"Content-Type", "application/json"}, {"X-Bearer-Note", "plain"}};
  Headers r = redactHeaders(h);
  ASSERT_EQ(r.size(), h.size());
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r[i].second, "<redacted>") << h[i].first;
  EXPECT_EQ(r[4].second, "application/json");
  EXPECT_EQ(r[5].second, "plain");

  // Sending logs the request (debug); the token must not appear in any captured line.
  eng::log::init(eng::log::Level::Critical);
  eng::log::capture().clear();
  FakeTransport fake;
  auto req = WebRequest::post("https://api.test/login", "{}");
  req.setHeader("Authorization", "Bearer SUPERSECRET");
  req.send(fake);
  // Shows that the request line was captured at all; without it the next check would also pass on
  // an empty log.
  EXPECT_TRUE(eng::log::capture().contains("<redacted>"));
  EXPECT_FALSE(eng::log::capture().contains("SUPERSECRET"));
}

// A line break in a value would start a new header line on the wire, and a name may not contain a
// space. Such headers are dropped one by one, while the request and its valid headers still go
// out.
TEST(Headers, LineBreaksAreRefused) {
  FakeTransport fake;
  auto r = WebRequest::get("https://a.test/");
  r.setHeader("X-A", "ok");
  r.setHeader("X-B", "v\r\nEvil: 1");
  r.setHeader("Bad Name", "v");
  r.send(fake);
  auto sent = fake.requests().at(0).headers;
  EXPECT_EQ(sent, (Headers{{"X-A", "ok"}}));
}

}  // namespace
