#include "engine/storage/json_limits.h"

#include <gtest/gtest.h>

#include <string>

namespace eng::jsonlimits {
namespace {

TEST(JsonLimits, DepthCountsContainersOutsideStringsOnly) {
  struct Case {
    std::string text;
    int depth;
  };
  const Case cases[] = {
      {"", 0},
      {"12", 0},
      {"[]", 1},
      {R"({"a":[{"b":[]}]})", 4},
      {R"(["[[[[", "{{{{"])", 1},                  // brackets inside strings do not count
      {R"(["a\"[[[", 1])", 1},                      // nor after an escaped quote
      {R"(["a\\", [[1]]])", 3},                     // an escaped backslash ends before the quote
      {"]]]][[", 2},                                // stray closers cannot hide later openers
      {"[[]][[[]]]", 3},
      {std::string(100000, '['), kMaxDepth + 1},   // stops counting once past the limit
  };
  for (const auto& c : cases) EXPECT_EQ(nestingDepth(c.text), c.depth) << c.text.substr(0, 40);
}

TEST(JsonLimits, RefusesTextOverItsSizeOrDepth) {
  std::string deep = std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']');
  EXPECT_EQ(refusal(deep, kDocumentBytes), nullptr);
  EXPECT_STREQ(refusal("[" + deep + "]", kDocumentBytes), "nested too deep");
  EXPECT_EQ(refusal(std::string(10, ' '), 10), nullptr);
  EXPECT_STREQ(refusal(std::string(11, ' '), 10), "larger than its size limit");
}

}  // namespace
}  // namespace eng::jsonlimits
