#pragma once
#include <string>

namespace eng {

enum class PlatformKind { Android, IOS, Web, Desktop, Other };

// Landscape-left and landscape-right are different answers: some layouts only accept one of them.
enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

enum class Reachability { Offline, Online };

enum class Permission { Camera };
std::string_view permissionName(Permission p);

struct ScreenInfo {
  int width = 0;   // pixels
  int height = 0;  // pixels
  float dpi = 0;
  Orientation orientation = Orientation::Unknown;
};

}  // namespace eng
