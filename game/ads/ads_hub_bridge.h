#pragma once
// What the ad controllers ask of the hub without depending on it. The hub fills these in when
// it is created; until then they answer as a hub-less scene would (online comes from HubBridge).
#include "engine/loop/services.h"

#include <functional>
#include <string>

namespace calmora {

struct AdsHubBridge final : eng::ContextSystem {
  AdsHubBridge() = default;
  explicit AdsHubBridge(eng::Context&) {}

  std::function<void(const std::string&)> setLoadingStatus;  // the loading screen's status line
  std::function<void()> loadingShowOpenAds;                   // loading goes on towards the app-open ad
  std::function<void()> openAdsComplete;                      // ends the loading screen
  std::function<bool()> isFirstOpen;                          // the menu has opened once
  std::function<void(bool)> showPopupNoAds;                   // the no-video popup
  std::function<std::string()> nameToySelect;                 // running toy id, or "MENU"
  std::function<bool()> isToyOpen;                            // a toy's screen is up, not the menu


  void status(const std::string& text) const {
    if (setLoadingStatus) setLoadingStatus(text);
  }
  void showOpenAds() const {
    if (loadingShowOpenAds) loadingShowOpenAds();
  }
  void openComplete() const {
    if (openAdsComplete) openAdsComplete();
  }
  bool menuOpened() const { return isFirstOpen && isFirstOpen(); }
  void popupNoAds(bool show) const {
    if (showPopupNoAds) showPopupNoAds(show);
  }
  bool toyOpen() const { return isToyOpen && isToyOpen(); }
  std::string toyName() const { return nameToySelect ? nameToySelect() : std::string("MENU"); }
};

}  // namespace calmora
