#pragma once
// The app-open ad: shown as soon as it loads while the game starts (ending the loading screen
// when it closes), then kept loaded and shown whenever the player returns to the app.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ads/sdk/network_ads_sdk.h"
#include "engine/loop/services.h"

#include <functional>
#include <memory>
#include <string>

namespace calmora {

class AppOpenAdController : public eng::Component {
  ENG_COMPONENT(AppOpenAdController)
 public:
  // Immediate reloads of a failing ad before the menu opens without one.
  static constexpr int kLoadRetries = 3;

  std::string adUnitId = "calmora-local-appopen-0000000000000000";  // a setting
  std::shared_ptr<IAppOpenAd> appOpenAd;
  bool isFirstOpen = false;
  bool isShowAd = false;
  eng::Ref<eng::GameObject> popupOverlayOpenAds;
  std::function<void()> callShowFirst;
  int coundLoadAds = 0;

  void onCreate() override;
  void onDestroy() override;

  void LoadAd();
  void ShowAd();
  void DestroyAd();
  void OnAppStateChanged(AppState state);
  void RegisterEventHandlers(const std::shared_ptr<IAppOpenAd>& ad);
  // The hub has opened its menu: from now on loaded ads wait for a return to the app, and the
  // loading screen is not ended a second time.
  void SetFirstOpen();
  bool overlayShown() const { return overlayShown_; }

 private:
  void OnLoaded(std::shared_ptr<IAppOpenAd> ad, std::optional<AdError> error);
  void EndShow();
  void setOverlay(bool shown);
  eng::Event<AppState>* appStateEvent_ = nullptr;  // the SDK outlives the scene
  int appStateListener_ = 0;
  bool overlayShown_ = false;
};

}  // namespace calmora
