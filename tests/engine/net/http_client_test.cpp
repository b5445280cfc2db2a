/*
 * Tests the callback-based HTTP client, which takes answers from a transport and hands them to an
 * executor that runs the callback. The fake transport delivers these answers inside advance, with
 * no poll involved, so an inline executor runs callbacks on the calling thread and a pool runs
 * them on its workers. The later tests deal with lifetime: destroying a client cancels what is
 * pending and waits for a hand-over in progress on another thread, yet does not wait when the
 * callback itself destroys it.
 */
#include "engine/core/log.h"
#include "engine/net/fake_transport.h"
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <future>
#include <set>

using namespace eng::net;

namespace {

// The token becomes an "Authorization: Bearer" header when the client sends the request.
HttpRequest postEvents(std::string token) {
  HttpRequest r;
  r.method = "POST";
  r.url = "https://api.test/events";
  r.body = "[1,2]";
  r.contentType = "application/json";
  r.bearerToken = std::move(token);
  return r;
}

TEST(HttpClient, InlineExecutorRunsCallbackInsideAdvance) {
  eng::log::init(eng::log::Level::Critical);
  eng::log::capture().clear();
  FakeTransport fake;
  fake.addRule("POST", "https://api.test/*", {401, "{\"ErrorMessage\":\"expired\"}", {}, TransportError::None, 0.5});
  InlineExecutor inline_;
  HttpClient client(fake, inline_);
  std::vector<HttpResponse> got;
  std::thread::id tid;
  client.sendAsync(postEvents("tok-1"), [&](HttpResponse r) {
    tid = std::this_thread::get_id();
    got.push_back(std::move(r));
  });
  // Nothing is due yet either: the rule answers after 0.5 s, which the steps of 0.4 and 0.1 below
  // add up to.
  fake.poll();  // background sends do not go through the main-thread poll
  fake.advance(0.4);
  EXPECT_TRUE(got.empty());
  fake.advance(0.1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(tid, std::this_thread::get_id());
  // An HTTP error status still reaches the callback as a normal response with its body. It differs
  // from a success through isSuccess, not through a separate error path.
  EXPECT_EQ(got[0].status, 401);
  EXPECT_EQ(got[0].reason, "Unauthorized");
  EXPECT_EQ(got[0].body, "{\"ErrorMessage\":\"expired\"}");
  EXPECT_FALSE(got[0].isSuccess());

  auto sent = fake.requests().at(0);
  EXPECT_EQ(findHeader(sent.headers, "Authorization"), "Bearer tok-1");
  EXPECT_EQ(findHeader(sent.headers, "Content-Type"), "application/json");
  EXPECT_EQ(sent.body, "[1,2]");
  EXPECT_FALSE(eng::log::capture().contains("tok-1"));
}

TEST(HttpClient, PoolRunsCallbacksOnItsWorkers) {
  FakeTransport fake;
  fake.addRule("*", "*", {200, "ok", {}, TransportError::None, 0.1});
  ThreadPoolExecutor pool(2);
  HttpClient client(fake, pool);
  constexpr int kCount = 8;
  // Guards the set, since two workers may run callbacks at the same moment. The counter is atomic
  // for the same reason.
  std::mutex m;
  std::set<std::thread::id> threads;
  std::atomic<int> done{0};
  std::promise<void> all;
  for (int i = 0; i < kCount; ++i) {
    client.sendAsync(postEvents("t"), [&](HttpResponse r) {
      EXPECT_TRUE(r.isSuccess());
      {
        std::lock_guard lock(m);
        threads.insert(std::this_thread::get_id());
      }
      // The increment gives each callback a different number, so exactly one of them sees 8 and
      // sets the promise; setting it twice would throw. The thread id is stored before counting,
      // so the set is complete by then.
      if (++done == kCount) all.set_value();
    });
  }
  fake.advance(0.1);
  ASSERT_EQ(all.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  std::lock_guard lock(m);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
  EXPECT_GE(threads.size(), 1u);
  // One worker may happen to take all eight answers, so the test can demand at least one thread
  // and at most the pool's two, but not exactly two.
  EXPECT_LE(threads.size(), 2u);
}

TEST(HttpClient, ConnectionErrorsAndDestroyedClient) {
  FakeTransport fake;
  fake.addRule("*", "https://api.test/*", {200, "", {}, TransportError::None, 5});
  fake.addRule("*", "https://api.test/fail", {0, "", {}, TransportError::Timeout, 0});
  InlineExecutor inline_;
  std::vector<HttpResponse> got;
  {
    HttpClient client(fake, inline_);
    auto req = postEvents("t");
    req.url = "https://api.test/fail";
    client.sendAsync(req, [&](HttpResponse r) { got.push_back(std::move(r)); });
    // Advancing by zero is enough to deliver an answer without latency.
    fake.advance(0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, 0);
    EXPECT_EQ(got[0].errorText(), "Request timeout");
    // This one matches the 5 s rule and is still pending when the block ends and destroys the
    // client.
    client.sendAsync(postEvents("t"), [&](HttpResponse r) { got.push_back(std::move(r)); });
  }
  EXPECT_EQ(fake.pendingCount(), 0u);  // cancelled with the client
  // Moves well past the 5 s at which the answer would have come, to show that its callback stays
  // silent.
  fake.advance(10);
  EXPECT_EQ(got.size(), 1u);
}

TEST(HttpClient, ThrowingCallbackIsLogged) {
  eng::log::init(eng::log::Level::Critical);
  eng::log::capture().clear();
  FakeTransport fake;
  fake.addRule("*", "*", {200, "", {}, TransportError::None, 0});
  InlineExecutor inline_;
  HttpClient client(fake, inline_);
  // The inline executor runs this inside advance, so an exception that was not caught on the way
  // would come out of the call below and fail the test.
  client.sendAsync(postEvents("t"), [](HttpResponse) { throw std::runtime_error("worker oops"); });
  fake.advance(0);
  EXPECT_TRUE(eng::log::capture().contains("worker oops"));
}

// Holds each answer inside post() until released: the moment a destroyed client must not miss.
class GateExecutor final : public IHttpExecutor {
 public:
  // Drops the task without running it, so the callback is never called. A promise can be set just
  // once, which limits a gate to a single post.
  void post(std::function<void()>) override {
    ++posts;
    entered_.set_value();
    release_.get_future().wait();
  }
  std::future<void> entered() { return entered_.get_future(); }
  void release() { release_.set_value(); }
  // Written on the transport thread and read by the test thread.
  std::atomic<int> posts{0};

 private:
  std::promise<void> entered_, release_;
};

TEST(HttpClient, DestroyingTheClientWaitsForAnAnswerBeingHandedOver) {
  FakeTransport fake;
  fake.addRule("*", "*", {200, "ok", {}, TransportError::None, 1});
  GateExecutor gate;
  auto client = std::make_unique<HttpClient>(fake, gate);
  client->sendAsync(postEvents("t"), [](HttpResponse) {});
  // Taken before the thread starts; waiting on this future tells the test that post has been
  // entered.
  auto entered = gate.entered();
  std::thread transport([&] { fake.advance(1); });  // the answer gets as far as post()
  ASSERT_EQ(entered.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  std::atomic<bool> destroyed{false};
  // The destructor is expected to block, so it runs on its own thread and leaves the test thread
  // free to look at the flag and open the gate.
  std::thread owner([&] {
    client.reset();
    destroyed = true;
  });
  // Once the destructor returns the executor may go; it must not while post() still runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(destroyed);
  // Has to come before the joins: the transport thread is waiting in post for this, and the owner
  // thread is waiting for the transport thread.
  gate.release();
  owner.join();
  transport.join();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(gate.posts, 1);
}

// The counterpart to the test before: here the destructor runs on the very thread that is handing
// over the answer. Waiting for that hand-over to finish would never end, so the client has to
// recognise its own thread.
TEST(HttpClient, ACallbackMayDropItsOwnClient) {
  FakeTransport fake;
  fake.addRule("*", "*", {200, "ok", {}, TransportError::None, 0});
  InlineExecutor inline_;
  auto client = std::make_unique<HttpClient>(fake, inline_);
  int calls = 0;
  client->sendAsync(postEvents("t"), [&](HttpResponse r) {
    EXPECT_TRUE(r.isSuccess());
    ++calls;
    client.reset();  // inside the hand-over on this thread: must not wait for itself
  });
  fake.advance(0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client, nullptr);
}

}  // namespace
