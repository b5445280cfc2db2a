/*
 * Runs the platform layer on a desktop, where device features become log lines plus optional
 * callbacks from the options. Permission answers are queued by the request and handed out later by
 * poll(), so a caller's callback does not run inside its own request.
 */
#include "engine/platform/desktop_platform.h"

#include "engine/core/log.h"
#include "engine/platform/device_id.h"
#include "engine/platform/process_launch.h"

#include <algorithm>

namespace eng {

bool openWithXdgOpen(const std::string& url) {
  std::string opener = findProgram("xdg-open");
  if (opener.empty()) {
    log::warn("Cannot open address: xdg-open is not installed");
    return false;
  }
  // "--" is not understood by xdg-open, so the policy's scheme check is what keeps the
  // argument from ever looking like an option.
  return launchDetached({opener, url});
}

// The base copies the policy before options is moved from, and deviceId_ reads the already filled
// options_, so options_ must stay declared ahead of it.
DesktopPlatform::DesktopPlatform(DesktopPlatformOptions options)
    : IPlatform(options.urlPolicy), options_(std::move(options)),
      deviceId_(loadOrCreateDeviceId(options_.dataFolder)) {
  if (!options_.urlLauncher) options_.urlLauncher = &openWithXdgOpen;
}

void DesktopPlatform::showToast(std::string_view text) {
  log::info("Toast: {}", text);
  if (options_.onToast) options_.onToast(text);
}

void DesktopPlatform::hapticPulse(int durationMs, int amplitude) {
  log::debug("Haptic pulse: {} ms, amplitude {}", std::max(0, durationMs), std::clamp(amplitude, 1, 255));
  if (options_.onHaptic) options_.onHaptic(std::max(0, durationMs), std::clamp(amplitude, 1, 255));
}

void DesktopPlatform::requestPermission(Permission, std::function<void(bool)> answer) {
  // Fixed at request time and captured by value in the queued answer.
  bool granted = options_.grantPermissions;
  if (answer) answers_.push_back([a = std::move(answer), granted] { a(granted); });
}

void DesktopPlatform::poll() {
  // Runs every frame: moving even an empty deque takes heap memory.
  if (answers_.empty()) return;
  // Taking the queue first lets an answer request another permission without disturbing this loop;
  // that new answer waits for the next poll().
  auto pending = std::move(answers_);
  answers_.clear();
  for (auto& a : pending) {
    try {
      a();
    } catch (const std::exception& e) {
      log::error("Permission answer threw: {}", e.what());
    }
  }
}

void DesktopPlatform::quit() {
  if (quitRequested_) return;
  // Set before the callback, so a quit() made from inside onQuit returns at once.
  quitRequested_ = true;
  log::info("Quit requested");
  if (options_.onQuit) options_.onQuit();
}

bool DesktopPlatform::launchUrl(const std::string& url) { return options_.urlLauncher(url); }

void DesktopPlatform::applyTargetFrameRate(int fps) { log::debug("Target frame rate: {}", fps); }

}  // namespace eng
