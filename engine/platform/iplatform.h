#pragma once
// What game code asks of the device. Main thread only. Implementations: DesktopPlatform,
// FakePlatform (tests); a mobile one later.
#include "engine/platform/platform_bridge.h"
#include "engine/platform/platform_types.h"
#include "engine/platform/url_policy.h"

#include <functional>
#include <string>

namespace eng {

class IPlatform {
 public:
  explicit IPlatform(UrlPolicy policy = {}) : urlPolicy_(std::move(policy)) {}
  virtual ~IPlatform() = default;

  // Addresses come from remote documents and game data, so they are checked against the policy
  // first; a refused one is logged and never reaches the OS.
  bool openUrl(std::string_view url);
  UrlPolicy& urlPolicy() { return urlPolicy_; }

  virtual void showToast(std::string_view text) = 0;  // short, non-blocking notice
  virtual void hapticPulse(int durationMs, int amplitude) = 0;  // amplitude 1..255

  virtual bool hasPermission(Permission p) const = 0;
  // The answer arrives later, from poll(), on the main thread.
  virtual void requestPermission(Permission p, std::function<void(bool granted)> answer) = 0;

  virtual void quit() = 0;

  // Stored even where they change nothing, so the last values set can be read back.
  void setQualityLevel(int level, bool applyExpensiveChanges = true);
  int qualityLevel() const { return qualityLevel_; }
  void setTargetFrameRate(int fps);
  int targetFrameRate() const { return targetFrameRate_; }  // -1: platform default
  void setNeverSleep(bool on);
  bool neverSleep() const { return neverSleep_; }

  virtual ScreenInfo screen() const = 0;
  virtual std::string deviceUniqueId() const = 0;
  virtual std::string appVersion() const = 0;
  virtual std::string packageName() const = 0;
  virtual PlatformKind kind() const = 0;
  virtual Reachability reachability() const = 0;
  virtual PlatformBridge& bridge() = 0;

  // Delivers async answers (permissions). Called once per frame by the frame loop.
  virtual void poll() {}

 protected:
  virtual bool launchUrl(const std::string& url) = 0;  // only reached with an allowed address
  virtual void onUrlRefused(std::string_view) {}
  virtual void applyQualityLevel(int, bool) {}
  virtual void applyTargetFrameRate(int) {}
  virtual void applyNeverSleep(bool) {}

 private:
  UrlPolicy urlPolicy_;
  int qualityLevel_ = 0;
  int targetFrameRate_ = -1;
  bool neverSleep_ = false;
};

}  // namespace eng
