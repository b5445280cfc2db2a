#pragma once
// The ad-mediation SDK as the game sees it: interstitials, rewarded videos and banners by
// ad-unit id, per-format events and debugging aids. Events are raised on the main thread.
#include "engine/core/math/color.h"
#include "engine/scene/event.h"

#include <string>

namespace calmora {

struct MediationAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  double revenue = 0;  // US dollars
};

struct MediationErrorInfo {
  int code = 0;
  std::string message;
};

struct MediationReward {
  std::string label;
  int amount = 0;
};

enum class MediationBannerPosition { BottomCenter, TopCenter };

// The events of one ad format. Not every format raises every event.
struct MediationFormatEvents {
  using Info = const MediationAdInfo&;
  using Unit = const std::string&;
  eng::Event<Unit, Info> loaded;
  eng::Event<Unit, const MediationErrorInfo&> loadFailed;
  eng::Event<Unit, Info> displayed;
  eng::Event<Unit, const MediationErrorInfo&, Info> displayFailed;
  eng::Event<Unit, Info> clicked;
  eng::Event<Unit, Info> hidden;
  eng::Event<Unit, Info> revenuePaid;
  eng::Event<Unit, const MediationReward&, Info> receivedReward;  // rewarded videos
  eng::Event<Unit, Info> expanded;                                 // banners
  eng::Event<Unit, Info> collapsed;
};

struct MediationEvents {
  eng::Event<> sdkInitialized;
  MediationFormatEvents interstitial, rewarded, banner, mrec;
};

class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;
  virtual MediationEvents& events() = 0;

  virtual void setSdkKey(const std::string& key) = 0;
  virtual void initializeSdk() = 0;
  virtual bool isInitialized() const = 0;
  virtual void setCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void showMediationDebugger() = 0;

  virtual void loadInterstitial(const std::string& adUnitId) = 0;
  virtual bool isInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void showInterstitial(const std::string& adUnitId) = 0;

  virtual void loadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool isRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void showRewardedAd(const std::string& adUnitId) = 0;

  virtual void createBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
  virtual void setBannerBackgroundColor(const std::string& adUnitId, eng::Color color) = 0;
  virtual void startBannerAutoRefresh(const std::string& adUnitId) = 0;
};

}  // namespace calmora
