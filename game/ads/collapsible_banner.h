#pragma once
// The collapsible banner at the bottom of the hub: created hidden, shown and hidden on request,
// and made anew when shown after a failed load.
#include "engine/scene/component.h"
#include "game/ads/sdk/network_ads_sdk.h"
#include "engine/loop/services.h"

#include <memory>
#include <string>

namespace calmora {

class CollapsibleBanner : public eng::Component {
  ENG_COMPONENT(CollapsibleBanner)
 public:
  std::string AD_UNIT_ID = "calmora-local-banner-00000000000000000";  // a setting
  std::shared_ptr<IBannerView> bannerView;
  bool isRealy = false;
  // The banner is on screen (shown and not hidden or destroyed since).
  bool isShowing = false;

  void onCreate() override;
  void onDestroy() override;

  void LoadAd();
  void ShowAd();
  void HideAd();
  void DestroyAd();
  void ListenToAdEvents();
};

}  // namespace calmora
