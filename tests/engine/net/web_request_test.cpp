/*
 * Runs WebRequest and HttpClient through CurlTransport against a live server on the loopback
 * address. A WebRequest is sent and then completes only inside a poll, which pump repeats as the
 * frame loop would; HttpClient delivers its answer on a worker thread without polling. The tests
 * compare what the caller gets with what the server recorded, and cover error texts, timeouts,
 * size limits, background preparation and disposal.
 */
#include "engine/core/log.h"
#include "engine/net/curl_transport.h"
#include "engine/net/http_client.h"
#include "engine/net/web_request.h"
#include "local_server.h"

#include <gtest/gtest.h>

#include <future>

using namespace eng::net;
using Result = WebRequest::Result;

namespace {

class RealHttp : public ::testing::Test {
 protected:
  void SetUp() override { eng::log::init(eng::log::Level::Critical); }

  // Polls like the frame loop until done; the bound only keeps a broken build from hanging.
  bool pump(WebRequest& r) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!r.isDone() && std::chrono::steady_clock::now() < end) {
      // Completion is handed over in this call, on the test's own thread. Sleeping alone would
      // never finish the request.
      transport_.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return r.isDone();
  }

  // Declared before the transport, so the transport is destroyed first, while the server is still
  // up.
  testnet::LocalServer server_;
  CurlTransport transport_;
};

TEST_F(RealHttp, GetPostPutHead) {
  auto get = WebRequest::get(server_.url("/hello"));
  get.setHeader("X-Custom", "abc");
  get.send(transport_);
  EXPECT_FALSE(get.isDone());  // only a poll hands the completion back
  ASSERT_TRUE(pump(get));
  EXPECT_EQ(get.result(), Result::Success);
  EXPECT_EQ(get.responseCode(), 200);
  EXPECT_EQ(get.text(), "hello");
  EXPECT_EQ(get.error(), "");
  // The server sends X-Test, so the lookup ignores case.
  EXPECT_EQ(get.responseHeader("x-test"), "yes");
  EXPECT_EQ(server_.last().custom, "abc");

  std::string big(5000, 'b');  // large enough that curl would otherwise wait for 100-continue
  for (const char* method : {"POST", "PUT"}) {
    WebRequest r = std::string(method) == "POST" ? WebRequest::post(server_.url("/echo"), big, "application/json")
                                                 : WebRequest::put(server_.url("/echo"), big, "application/json");
    r.setHeader("Authorization", "Bearer tok123");
    r.send(transport_);
    ASSERT_TRUE(pump(r)) << method;
    EXPECT_EQ(r.result(), Result::Success) << method;
    EXPECT_EQ(r.responseCode(), 201) << method;
    // The echo route answers with the method and body it received, so this proves that both
    // arrived whole.
    EXPECT_EQ(r.text(), std::string(method) + ":" + big);
    auto seen = server_.last();
    EXPECT_EQ(seen.method, method);
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_EQ(seen.authorization, "Bearer tok123");
  }

  auto head = WebRequest::head(server_.url("/hello"));
  // HEAD drops a body that was set: the server must see neither the bytes nor a Content-Length.
  head.setBody("must not be sent");
  head.send(transport_);
  ASSERT_TRUE(pump(head));
  EXPECT_EQ(head.result(), Result::Success);
  EXPECT_EQ(head.responseCode(), 200);
  EXPECT_EQ(head.text(), "");
  auto seen = server_.last();
  EXPECT_EQ(seen.method, "HEAD");
  EXPECT_EQ(seen.body, "");
  EXPECT_EQ(seen.contentLength, "");
}

TEST_F(RealHttp, StatusesRedirectsAndErrorTexts) {
  struct Case {
    std::string path;
    bool follow;
    Result result;
    int code;
    std::string error, text;
  };
  // A 4xx or 5xx status is a ProtocolError whose error is the status line, and the body stays
  // readable. A redirect that is not followed counts as Success with its own 302 and an empty
  // body.
  const std::vector<Case> cases = {
      {"/missing", true, Result::ProtocolError, 404, "HTTP/1.1 404 Not Found", R"({"ErrorMessage":"no such thing"})"},
      {"/boom", true, Result::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error", "server fell over"},
      {"/redir", true, Result::Success, 200, "", "hello"},
      {"/redir", false, Result::Success, 302, "", ""},
  };
  for (const auto& c : cases) {
    auto r = WebRequest::get(server_.url(c.path));
    r.setFollowRedirects(c.follow);
    r.send(transport_);
    ASSERT_TRUE(pump(r)) << c.path;
    EXPECT_EQ(r.result(), c.result) << c.path;
    EXPECT_EQ(r.responseCode(), c.code) << c.path;
    EXPECT_EQ(r.error(), c.error) << c.path;
    EXPECT_EQ(r.text(), c.text) << c.path;
  }
}

TEST_F(RealHttp, RefusedConnectionIsStatusZero) {
  auto r = WebRequest::head("http://127.0.0.1:" + std::to_string(testnet::closedPort()) + "/");
  // Only a backstop: the refusal should arrive well before it, with its own error text rather than
  // the one for a timeout.
  r.setTimeout(4);
  r.send(transport_);
  ASSERT_TRUE(pump(r));
  EXPECT_EQ(r.result(), Result::ConnectionError);
  EXPECT_EQ(r.responseCode(), 0);
  EXPECT_EQ(r.error(), "Cannot connect to destination host");
}

TEST_F(RealHttp, TimeoutCoversTheWholeRequest) {
  // The first route sends nothing for up to 10 s. The second sends its headers at once and then a
  // byte every 50 ms, about 8 bytes before the 0.4 s are up, so steady progress must not extend
  // the limit.
  for (const char* path : {"/slow", "/trickle"}) {
    auto r = WebRequest::get(server_.url(path));
    r.setTimeout(0.4);
    r.send(transport_);
    ASSERT_TRUE(pump(r)) << path;
    EXPECT_EQ(r.result(), Result::ConnectionError) << path;
    // Zero even for the second route, whose status line had already arrived.
    EXPECT_EQ(r.responseCode(), 0) << path;
    EXPECT_EQ(r.error(), "Request timeout") << path;
  }
}

TEST_F(RealHttp, AnswersPastTheirLimitStopWhileBeingRead) {
  // The first route announces its 8 MB, so its length is known early; the second gives no length,
  // so the bytes must be counted as they come in.
  for (const char* path : {"/big", "/big-stream"}) {
    auto r = WebRequest::get(server_.url(path));
    r.setMaxResponseBytes(256u << 10);
    r.send(transport_);
    ASSERT_TRUE(pump(r)) << path;
    EXPECT_EQ(r.result(), Result::ConnectionError) << path;
    EXPECT_EQ(r.error(), "Response too large") << path;
    // What was read before the limit is dropped, so callers never see a partial body.
    EXPECT_TRUE(r.text().empty()) << path;
  }
  // The stream was cut, not read to its end (socket buffers let some megabytes through).
  EXPECT_LT(server_.streamed(), std::size_t{32} << 20);
  auto fits = WebRequest::get(server_.url("/big"));
  // Exactly the size of the body: the limit is inclusive.
  fits.setMaxResponseBytes(8u << 20);
  fits.send(transport_);
  ASSERT_TRUE(pump(fits));
  EXPECT_EQ(fits.text().size(), std::size_t{8} << 20);
  EXPECT_EQ(fits.result(), Result::Success);
}

TEST_F(RealHttp, PrepareRunsOffThePollingThreadBeforeTheCompletion) {
  // Atomic because prepare writes them on another thread. The bool below can be plain, since
  // onDone runs within pump's polls.
  std::atomic<std::thread::id> preparedOn{};
  std::atomic<std::size_t> preparedBytes{0};
  bool prepareSeenAtDone = false;
  auto r = WebRequest::get(server_.url("/hello"));
  r.setPrepare([&](const TransportResponse& resp) {
    preparedBytes = resp.body.size();
    preparedOn = std::this_thread::get_id();
  });
  // Sees the 5 bytes of "hello" only if prepare has finished before the completion.
  r.setOnDone([&] { prepareSeenAtDone = preparedBytes.load() == 5; });
  r.send(transport_);
  ASSERT_TRUE(pump(r));
  EXPECT_TRUE(prepareSeenAtDone);
  EXPECT_NE(preparedOn.load(), std::this_thread::get_id());
  EXPECT_EQ(r.text(), "hello");
}

TEST_F(RealHttp, DisposedRequestNeverCompletes) {
  bool called = false;
  auto r = WebRequest::get(server_.url("/slow"));
  r.setOnDone([&] { called = true; });
  r.send(transport_);
  r.dispose();
  // Disposing marks the request done at once, although the server is still holding its answer
  // back.
  EXPECT_TRUE(r.isDone());
  auto quick = WebRequest::get(server_.url("/hello"));  // proves the transport keeps working
  quick.send(transport_);
  ASSERT_TRUE(pump(quick));
  EXPECT_EQ(quick.responseCode(), 200);
  // Checked after the second request, whose polls gave a late completion the chance to show up.
  EXPECT_FALSE(called);
}

TEST_F(RealHttp, HttpClientOnWorkersThroughCurl) {
  ThreadPoolExecutor pool(2);
  HttpClient client(transport_, pool);
  std::promise<std::pair<HttpResponse, std::thread::id>> got;
  HttpRequest req;
  req.method = "POST";
  req.url = server_.url("/echo");
  req.body = "{\"a\":1}";
  req.contentType = "application/json";
  req.bearerToken = "secret-token";
  // The thread id travels with the response to show that the callback did not run on the test's
  // thread.
  client.sendAsync(req, [&](HttpResponse resp) { got.set_value({std::move(resp), std::this_thread::get_id()}); });
  auto fut = got.get_future();
  // No poll(): HttpClient completions do not depend on the main thread.
  ASSERT_EQ(fut.wait_for(std::chrono::seconds(15)), std::future_status::ready);
  auto [resp, tid] = fut.get();
  EXPECT_NE(tid, std::this_thread::get_id());
  EXPECT_EQ(resp.status, 201);
  EXPECT_EQ(resp.reason, "Created");
  EXPECT_EQ(resp.body, "POST:{\"a\":1}");
  // The client puts the word Bearer in front of the bare token given in the request.
  EXPECT_EQ(server_.last().authorization, "Bearer secret-token");
}

}  // namespace
