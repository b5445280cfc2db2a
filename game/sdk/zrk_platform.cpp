/*
 * Keeps one platform pointer in a function-local static and answers queries from it. An installed
 * platform must stay alive until another pointer, or null, replaces it.
 */
#include "game/sdk/zrk_platform.h"

namespace calmora::ZRKPlatform {
namespace {
// Returns the pointer by reference so that Install can assign through it.
eng::IPlatform*& slot() {
  static eng::IPlatform* p = nullptr;
  return p;
}
}  // namespace

void Install(eng::IPlatform* platform) { slot() = platform; }
eng::IPlatform* Get() { return slot(); }

bool IsReachable() {
  eng::IPlatform* p = slot();
  return !p || p->reachability() != eng::Reachability::Offline;
}

bool IsWebPlayer() {
  eng::IPlatform* p = slot();
  return p && p->kind() == eng::PlatformKind::Web;
}

}  // namespace calmora::ZRKPlatform
