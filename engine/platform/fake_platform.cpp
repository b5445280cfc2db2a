/*
 * Writes requests that would act on a device into one ordered call log, and keeps some kinds in
 * lists of their own as well. Permission requests wait until the test calls answerPermissions, and
 * bridge calls enter the log through an observer set in the constructor.
 */
#include "engine/platform/fake_platform.h"

#include <algorithm>

namespace eng {

FakePlatform::FakePlatform(UrlPolicy policy) : IPlatform(std::move(policy)) {
  // The observer captures this, so it is valid only while the object stays where it was built.
  bridge_.setObserver([this](const BridgeCall& c) {
    std::vector<std::string> args{c.className, c.method};
    args.insert(args.end(), c.args.begin(), c.args.end());
    record("bridge", std::move(args));
  });
}

void FakePlatform::record(std::string name, std::vector<std::string> args) {
  calls_.push_back({std::move(name), std::move(args)});
}

bool FakePlatform::called(std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; });
}

void FakePlatform::clearCalls() {
  // Only the log and the four lists are emptied; quitCount_, granted permissions and pending
  // requests carry over.
  calls_.clear();
  openedUrls_.clear();
  refusedUrls_.clear();
  toasts_.clear();
  haptics_.clear();
}

void FakePlatform::showToast(std::string_view text) {
  record("toast", {std::string(text)});
  toasts_.emplace_back(text);
}

void FakePlatform::hapticPulse(int durationMs, int amplitude) {
  record("haptic", {std::to_string(durationMs), std::to_string(amplitude)});
  haptics_.push_back({durationMs, amplitude});
}

void FakePlatform::requestPermission(Permission p, std::function<void(bool)> answer) {
  record("requestPermission", {std::string(permissionName(p))});
  pending_.emplace_back(p, std::move(answer));
}

void FakePlatform::answerPermissions(bool granted) {
  // Moved out first, so a request made inside an answer waits for the next answerPermissions call.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& [p, answer] : pending) {
    // Granted before the answer runs, so hasPermission() is already true inside it. A refusal
    // leaves earlier grants in place.
    if (granted) granted_.insert(p);
    if (answer) answer(granted);
  }
}

void FakePlatform::quit() {
  record("quit");
  ++quitCount_;
}

bool FakePlatform::launchUrl(const std::string& url) {
  // Recorded whatever the result, so an open scripted to fail still shows up in openedUrls().
  record("openUrl", {url});
  openedUrls_.push_back(url);
  return urlOpenSucceeds_;
}

void FakePlatform::onUrlRefused(std::string_view url) {
  record("openUrlRefused", {std::string(url)});
  refusedUrls_.emplace_back(url);
}

void FakePlatform::applyQualityLevel(int level, bool expensive) {
  record("setQualityLevel", {std::to_string(level), expensive ? "true" : "false"});
}

void FakePlatform::applyTargetFrameRate(int fps) { record("setTargetFrameRate", {std::to_string(fps)}); }

void FakePlatform::applyNeverSleep(bool on) { record("setNeverSleep", {on ? "true" : "false"}); }

}  // namespace eng
