/*
 * Resolves the current platform on each request, so a newly installed one takes effect at the next
 * call.
 */
#include "engine/platform/platform_access.h"

#include "engine/platform/fake_platform.h"

namespace eng {
namespace {
IPlatform* gInstalled = nullptr;
FakePlatform& fallback() {
  static FakePlatform f;
  return f;
}
}  // namespace

IPlatform& currentPlatform() { return gInstalled ? *gInstalled : fallback(); }
void installPlatform(IPlatform* platform) { gInstalled = platform; }

}  // namespace eng
