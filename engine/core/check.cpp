/*
 * Logs a failed check, then calls the installed handler, if any, on the same thread.
 */
#include "engine/core/check.h"

#include "engine/core/log.h"

#include <atomic>

namespace eng {
namespace {

std::atomic<CheckFailure> gFailure{nullptr};

}  // namespace

CheckFailure setCheckFailure(CheckFailure handler) { return gFailure.exchange(handler); }

namespace detail {

void checkFailed(const char* what, const char* file, int line) {
  log::error("{} ({}:{})", what, file, line);
  // Loaded once, so a concurrent swap to null cannot slip between test and call.
  if (CheckFailure f = gFailure.load()) f(what, file, line);
}

}  // namespace detail
}  // namespace eng
