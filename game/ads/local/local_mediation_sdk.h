#pragma once
// The local mediation SDK: interstitial and rewarded units filled by the shared fill rate,
// shown as the game's own full-screen test ads, each impression paid with a plausible revenue.
#include "game/ads/sdk/mediation_sdk.h"

#include <map>
#include <string>
#include <utility>

namespace calmora {

class LocalAdNetworks;
enum class AdKind;

class LocalMediationSdk final : public IMediationSdk {
 public:
  explicit LocalMediationSdk(LocalAdNetworks& net) : net_(net) {}

  MediationEvents& events() override { return events_; }
  void setSdkKey(const std::string& key) override { sdkKey_ = key; }
  void initializeSdk() override;
  bool isInitialized() const override { return initialized_; }
  void setCreativeDebuggerEnabled(bool enabled) override { creativeDebugger_ = enabled; }
  void showMediationDebugger() override;

  void loadInterstitial(const std::string& adUnitId) override;
  bool isInterstitialReady(const std::string& adUnitId) const override;
  void showInterstitial(const std::string& adUnitId) override;
  void loadRewardedAd(const std::string& adUnitId) override;
  bool isRewardedAdReady(const std::string& adUnitId) const override;
  void showRewardedAd(const std::string& adUnitId) override;

  void createBanner(const std::string& adUnitId, MediationBannerPosition position) override;
  void setBannerBackgroundColor(const std::string& adUnitId, eng::Color color) override;
  void startBannerAutoRefresh(const std::string& adUnitId) override;

  // For tests and reports.
  bool creativeDebuggerEnabled() const { return creativeDebugger_; }
  int mediationDebuggerShown() const { return mediationDebuggerShown_; }
  bool hasSdkKey() const { return !sdkKey_.empty(); }

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
    MediationAdInfo ad;
  };
  // Interstitial and rewarded units are kept apart even when their ids are the same (or empty).
  using Key = std::pair<int, std::string>;
  Unit& unit(AdKind kind, const std::string& id);
  const Unit* findUnit(AdKind kind, const std::string& id) const;
  MediationFormatEvents& eventsOf(AdKind kind);
  void load(AdKind kind, const std::string& id);
  void show(AdKind kind, const std::string& id);

  LocalAdNetworks& net_;
  MediationEvents events_;
  std::string sdkKey_;  // never logged
  bool initializing_ = false;
  bool initialized_ = false;
  bool creativeDebugger_ = false;
  int mediationDebuggerShown_ = 0;
  std::map<Key, Unit> units_;
  std::map<std::string, eng::Color> bannerColors_;
};

}  // namespace calmora
