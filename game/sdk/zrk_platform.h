#pragma once
// The device the SDK reports: identity, app version, package and reachability. Installed by
// the program before the hub is created; without one the device record is empty (no login).
#include "engine/platform/iplatform.h"

namespace calmora::ZRKPlatform {

void Install(eng::IPlatform* platform);  // not owned
eng::IPlatform* Get();
// Online when no platform is installed, so a missing one does not silently drop events.
bool IsReachable();
bool IsWebPlayer();

}  // namespace calmora::ZRKPlatform
