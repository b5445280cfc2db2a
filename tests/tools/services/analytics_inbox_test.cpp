/*
 * Posts raw bodies to the analytics inbox and reads back what it kept. A body is taken whole or
 * not at all: the returned count is the number of events added, and an error text comes exactly
 * when that is zero. A bounded inbox keeps the newest events in order of arrival and counts those
 * it pushed out.
 */
#include "tools/services/analytics_inbox.h"

#include <gtest/gtest.h>

#include <string>

namespace calmora::services {
namespace {

TEST(AnalyticsInbox, TakesJsonLinesAndRefusesBadBodiesWhole) {
  struct Case {
    const char* body;
    std::size_t added;  // 0: refused
  };
  // Both long bodies are well-formed JSON, so it is their depth of 5000 arrays and their 1001
  // fields that get them refused, not their syntax.
  const std::string deep = R"({"name":"d","params":{"p":)" + std::string(5000, '[') + std::string(5000, ']') + "}}";
  std::string wide = R"({"name":"w","params":{)";
  for (int i = 0; i < 1001; ++i) wide += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
  wide += "}}";
  const Case cases[] = {
      {deep.c_str(), 0},  // read back with a recursive dump
      {wide.c_str(), 0},  // kept in order at a cost growing with the square of its fields
      {R"({"name":"quit","params":{}})", 1},
      {R"({"name":"open_settings"})", 1},
      {"{\"name\":\"a\",\"params\":{\"x\":1}}\r\n\n  \n{\"name\":\"b\",\"params\":{}}\n", 2},
      {"", 0},
      {"\n\n", 0},
      {"not json", 0},
      {"[1,2]", 0},
      {R"({"params":{}})", 0},
      {R"({"name":"","params":{}})", 0},
      {R"({"name":5})", 0},
      {R"({"name":"a","params":[1]})", 0},
      {"{\"name\":\"ok\"}\n{broken", 0},  // one bad line refuses the good one too
  };
  for (const auto& c : cases) {
    // A new inbox for each case, so its size must equal that case's count.
    AnalyticsInbox inbox;
    auto r = inbox.receive(c.body);
    EXPECT_EQ(r.count, c.added) << c.body;
    EXPECT_EQ(inbox.size(), c.added) << c.body;
    EXPECT_EQ(r.error.empty(), c.added > 0) << c.body;
  }
}

TEST(AnalyticsInbox, KeepsArrivalAndMemberOrderAndDropsOldestPastCapacity) {
  // Room for three: e1 to e3 fit, then e4 pushes out e1 and the dropped count becomes 1.
  AnalyticsInbox inbox(3);
  ASSERT_EQ(inbox.receive(R"({"name":"e1","params":{"z":1,"a":"x"}})").count, 1u);
  ASSERT_EQ(inbox.receive("{\"name\":\"e2\",\"params\":{}}\n{\"name\":\"e3\",\"params\":{\"v\":1.5}}").count, 2u);
  // `z` stays ahead of `a`, so members are not sorted by name.
  EXPECT_EQ(inbox.eventsJson(),
            R"([{"name":"e1","params":{"z":1,"a":"x"}},{"name":"e2","params":{}},{"name":"e3","params":{"v":1.5}}])");

  ASSERT_EQ(inbox.receive(R"({"name":"e4","params":{}})").count, 1u);
  auto events = inbox.events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events.front(), R"({"name":"e2","params":{}})");
  EXPECT_EQ(events.back(), R"({"name":"e4","params":{}})");
  EXPECT_EQ(inbox.dropped(), 1u);

  // Clearing also sets the dropped count back to zero.
  inbox.clear();
  EXPECT_EQ(inbox.eventsJson(), "[]");
  EXPECT_EQ(inbox.dropped(), 0u);
}

}  // namespace
}  // namespace calmora::services
