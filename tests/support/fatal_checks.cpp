// Every test program makes the engine's wiring checks fatal: the running test fails at the
// check's file and line, and the program stops there.
#include "engine/core/check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

void failTest(const char* what, const char* file, int line) {
  ADD_FAILURE_AT(file, line) << what;
  std::fflush(stdout);
  std::abort();
}

const bool kInstalled = (eng::setCheckFailure(&failTest), true);

}  // namespace
