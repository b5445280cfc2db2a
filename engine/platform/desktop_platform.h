#pragma once
// Desktop (and headless) platform: addresses open in the desktop's browser through xdg-open;
// toasts and haptics only go to the log.
#include "engine/platform/iplatform.h"

#include <deque>
#include <filesystem>

namespace eng {

struct DesktopPlatformOptions {
  std::filesystem::path dataFolder;  // where the device id is kept
  std::string appVersion = "0.0.0";
  std::string packageName;
  UrlPolicy urlPolicy;
  ScreenInfo screen{1280, 720, 96.0f, Orientation::LandscapeLeft};
  // Receives allowed addresses. Default: xdg-open, started without a shell.
  std::function<bool(const std::string& url)> urlLauncher;
  std::function<void()> onQuit;  // the runtime ends the frame loop here
  // A desktop has no toast or motor: the program draws them (a notice, a glow at the edge).
  std::function<void(std::string_view text)> onToast;
  std::function<void(int durationMs, int amplitude)> onHaptic;
  bool grantPermissions = true;  // false: every runtime permission request is refused
};

class DesktopPlatform final : public IPlatform {
 public:
  explicit DesktopPlatform(DesktopPlatformOptions options);

  void showToast(std::string_view text) override;
  void hapticPulse(int durationMs, int amplitude) override;
  bool hasPermission(Permission) const override { return options_.grantPermissions; }
  void requestPermission(Permission p, std::function<void(bool)> answer) override;
  void quit() override;
  bool quitRequested() const { return quitRequested_; }

  ScreenInfo screen() const override { return options_.screen; }
  void setScreen(ScreenInfo screen) { options_.screen = screen; }  // from the window backend
  std::string deviceUniqueId() const override { return deviceId_; }
  std::string appVersion() const override { return options_.appVersion; }
  std::string packageName() const override { return options_.packageName; }
  PlatformKind kind() const override { return PlatformKind::Desktop; }
  Reachability reachability() const override { return reachability_; }
  void setReachability(Reachability r) { reachability_ = r; }
  PlatformBridge& bridge() override { return bridge_; }
  void poll() override;

 protected:
  bool launchUrl(const std::string& url) override;
  void applyTargetFrameRate(int fps) override;

 private:
  DesktopPlatformOptions options_;
  std::string deviceId_;
  Reachability reachability_ = Reachability::Online;
  bool quitRequested_ = false;
  std::deque<std::function<void()>> answers_;
  PlatformBridge bridge_;
};

// Opens an address with xdg-open (fork/exec of a fixed argv).
bool openWithXdgOpen(const std::string& url);

}  // namespace eng
