/*
 * Does the work shared by all platforms, then hands over to a virtual hook for the part that
 * differs. Addresses must pass the policy before launchUrl sees them.
 */
#include "engine/platform/iplatform.h"

#include "engine/core/log.h"

namespace eng {

std::string_view permissionName(Permission p) {
  switch (p) {
    case Permission::Camera: return "android.permission.CAMERA";
  }
  // Reached only by a value outside the enumerators.
  return "unknown";
}

bool IPlatform::openUrl(std::string_view url) {
  std::string why = urlPolicy_.check(url);
  if (!why.empty()) {
    // Only the scheme-ish head is logged: the rest could carry identifiers.
    log::warn("Refused to open address ({}): {}", why, url.substr(0, std::min<std::size_t>(url.find(':'), 16)));
    onUrlRefused(url);
    return false;
  }
  return launchUrl(std::string(url));
}

void IPlatform::setQualityLevel(int level, bool applyExpensiveChanges) {
  // Stored before the hook runs, so an override that reads qualityLevel() sees the new value.
  qualityLevel_ = level;
  applyQualityLevel(level, applyExpensiveChanges);
}

void IPlatform::setTargetFrameRate(int fps) {
  targetFrameRate_ = fps;
  applyTargetFrameRate(fps);
}

void IPlatform::setNeverSleep(bool on) {
  neverSleep_ = on;
  applyNeverSleep(on);
}

}  // namespace eng
