/*
 * Gives a test one object with two sides: the platform interface for the code under test, and
 * setters and accessors for the test itself. Queries return the scripted fields at once, while
 * requests are logged through record(). Permission requests stay pending until answerPermissions
 * settles them. The protected hooks are reached through IPlatform, so the address policy and the
 * stored settings work as they do on a real platform.
 */
#pragma once
// Platform for tests: records every call and answers with values the test sets.
#include "engine/platform/iplatform.h"

#include <deque>
#include <set>
#include <vector>

namespace eng {

class FakePlatform final : public IPlatform {
 public:
  // Arguments are kept as text whatever their type: hapticPulse(20, 5) becomes "haptic" with "20"
  // and "5".
  struct Call {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const Call&) const = default;
  };
  struct Haptic {
    int durationMs, amplitude;
  };

  explicit FakePlatform(UrlPolicy policy = {});

  void showToast(std::string_view text) override;
  void hapticPulse(int durationMs, int amplitude) override;
  // A request that is still pending counts as not held.
  bool hasPermission(Permission p) const override { return granted_.count(p) > 0; }
  void requestPermission(Permission p, std::function<void(bool)> answer) override;
  void quit() override;

  ScreenInfo screen() const override { return screen_; }
  std::string deviceUniqueId() const override { return deviceId_; }
  std::string appVersion() const override { return appVersion_; }
  std::string packageName() const override { return packageName_; }
  PlatformKind kind() const override { return kind_; }
  Reachability reachability() const override { return reachability_; }
  PlatformBridge& bridge() override { return bridge_; }

  // What the test scripts.
  void setScreen(ScreenInfo s) { screen_ = s; }
  void setDeviceId(std::string id) { deviceId_ = std::move(id); }
  void setAppVersion(std::string v) { appVersion_ = std::move(v); }
  void setPackageName(std::string p) { packageName_ = std::move(p); }
  void setKind(PlatformKind k) { kind_ = k; }
  void setReachability(Reachability r) { reachability_ = r; }
  void setUrlOpenSucceeds(bool ok) { urlOpenSucceeds_ = ok; }
  // Answers every pending permission request; a granted permission is then also held.
  void answerPermissions(bool granted);
  // Requests made without a callback are counted too.
  std::size_t pendingPermissionRequests() const { return pending_.size(); }

  // What the code under test did, in order.
  const std::vector<Call>& calls() const { return calls_; }
  // Looks for the recorded name, which can differ from the method's: launchUrl is logged as
  // "openUrl" and a bridge call as "bridge".
  bool called(std::string_view name) const;
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  const std::vector<std::string>& refusedUrls() const { return refusedUrls_; }
  const std::vector<std::string>& toasts() const { return toasts_; }
  const std::vector<Haptic>& haptics() const { return haptics_; }
  // Every quit() adds one, and clearCalls() does not reset it.
  int quitCount() const { return quitCount_; }
  void clearCalls();

 protected:
  // Runs only for addresses the policy accepted; refused ones go to onUrlRefused instead.
  bool launchUrl(const std::string& url) override;
  void onUrlRefused(std::string_view url) override;
  void applyQualityLevel(int level, bool expensive) override;
  void applyTargetFrameRate(int fps) override;
  void applyNeverSleep(bool on) override;

 private:
  void record(std::string name, std::vector<std::string> args = {});
  std::vector<Call> calls_;
  // The accessors return references to these lists, so a reference held by a test shows later
  // calls and is emptied by clearCalls().
  std::vector<std::string> openedUrls_, refusedUrls_, toasts_;
  ScreenInfo screen_{1080, 2340, 420.0f, Orientation::Portrait};
  std::string deviceId_ = "fake-device-id";
  std::string appVersion_ = "1.0.0";
  std::string packageName_ = "com.example.fake";
  PlatformKind kind_ = PlatformKind::Android;
  Reachability reachability_ = Reachability::Online;
  bool urlOpenSucceeds_ = true;
  std::vector<Haptic> haptics_;
  int quitCount_ = 0;
  std::set<Permission> granted_;
  // Kept in request order without merging, so a permission asked for twice gets two answers.
  std::deque<std::pair<Permission, std::function<void(bool)>>> pending_;
  PlatformBridge bridge_;
};

}  // namespace eng
