// The frame loop polls the transport every frame; a poll with nothing to hand back must not
// touch the heap. Only this thread's allocations count: the server and curl threads allocate
// on their own.
#include "tests/support/heap_watch.h"
#include "engine/core/log.h"
#include "engine/net/curl_transport.h"
#include "engine/net/web_request.h"
#include "local_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>


namespace {

long allocationsOfPolls(eng::net::CurlTransport& transport, int polls) {
  calmora::testing::HeapWatch watch;
  for (int i = 0; i < polls; ++i) transport.poll();
  return watch.allocations();
}

TEST(CurlTransportPoll, AnIdlePollAllocatesNothing) {
  eng::log::init(eng::log::Level::Critical);
  testnet::LocalServer server;
  eng::net::CurlTransport transport;
  EXPECT_EQ(allocationsOfPolls(transport, 100), 0);

  // Also once a request has come and gone.
  auto get = eng::net::WebRequest::get(server.url("/hello"));
  get.send(transport);
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!get.isDone() && std::chrono::steady_clock::now() < end) {
    transport.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(get.isDone());
  EXPECT_EQ(get.text(), "hello");
  EXPECT_EQ(allocationsOfPolls(transport, 100), 0);
}

}  // namespace
