/*
 * Swaps the failure handler for one that stores its report in gSeen, then calls two small
 * functions with values that pass their checks and values that fail them. The previous handler is
 * put back at the end, so later tests run with it again.
 */
#include "engine/core/check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string gSeen;

void record(const char* what, const char* file, int line) {
  gSeen = std::string(what) + " @ " + file + ":" + std::to_string(line);
}

int lengthOf(const char* text) {
  ENG_FAIL_NULL_V(text, -1);
  return static_cast<int>(std::string(text).size());
}

void assertPositive(int v) { ENG_ASSERT(v > 0); }

// Test programs make a failed check fatal; here it is caught to see what it reports.
TEST(Checks, AFailedCheckNamesItselfWithFileAndLineAndTheCodeGoesOnWithItsFallback) {
  const eng::CheckFailure old = eng::setCheckFailure(&record);
  gSeen.clear();
  EXPECT_EQ(lengthOf("abc"), 3);
  assertPositive(2);
  EXPECT_EQ(gSeen, "") << "a check that holds reports nothing";

  EXPECT_EQ(lengthOf(nullptr), -1);
  EXPECT_NE(gSeen.find("text is null @ "), std::string::npos) << gSeen;
  // The number is where the check stands in this file, so moving lengthOf means changing it here;
  // the same goes for assertPositive below.
  EXPECT_NE(gSeen.find("check_test.cpp:16"), std::string::npos) << gSeen;

  assertPositive(0);
  EXPECT_NE(gSeen.find("check failed: v > 0"), std::string::npos) << gSeen;
  EXPECT_NE(gSeen.find("check_test.cpp:20"), std::string::npos) << gSeen;
  eng::setCheckFailure(old);
}

}  // namespace
