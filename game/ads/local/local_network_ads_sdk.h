#pragma once
// The local second ad network: app-open ads shown as the game's full-screen test card, a
// collapsible bottom banner, and native ads with generated pictures. Native impressions are
// counted once one of the ad's registered objects is on screen, as the real network does.
#include "engine/loop/context.h"
#include "game/ads/sdk/network_ads_sdk.h"

#include <memory>
#include <vector>

namespace calmora {

class LocalAdNetworks;

class LocalBannerView final : public IBannerView, public std::enable_shared_from_this<LocalBannerView> {
 public:
  LocalBannerView(LocalAdNetworks& net, std::string adUnitId) : net_(net), adUnitId_(std::move(adUnitId)) {}
  void loadAd(const AdRequest& request) override;
  void show() override;
  void hide() override { visible_ = false; }
  void destroy() override;
  ResponseInfo getResponseInfo() const override { return response_; }

  // What the banner view draws, and the player's collapse and expand taps.
  bool visible() const { return visible_ && !destroyed_; }
  bool loaded() const { return loaded_; }
  bool expanded() const { return expanded_; }
  bool destroyed() const { return destroyed_; }
  void collapse();
  void expand();
  const std::string& adUnitId() const { return adUnitId_; }

 private:
  void impression();
  LocalAdNetworks& net_;
  std::string adUnitId_;
  ResponseInfo response_;
  bool collapsible_ = false;
  bool visible_ = true;  // banner views show when created
  bool loaded_ = false;
  bool impressed_ = false;
  bool expanded_ = false;
  bool destroyed_ = false;
  double revenue_ = 0;
  int loadSerial_ = 0;
};

class LocalNativeAd final : public INativeAd {
 public:
  LocalNativeAd(LocalAdNetworks& net, uint32_t seed);
  std::optional<AdImage> getIconTexture() const override { return icon_; }
  std::optional<AdImage> getAdChoicesLogoTexture() const override { return adChoices_; }
  std::vector<AdImage> getImageTextures() const override { return images_; }
  std::string getHeadlineText() const override { return headline_; }
  std::string getBodyText() const override { return body_; }
  std::string getCallToActionText() const override { return callToAction_; }
  std::string getAdvertiserText() const override { return advertiser_; }
  ResponseInfo getResponseInfo() const override { return response_; }
  bool registerIconImageGameObject(eng::Ref<eng::GameObject> obj) override { return add(obj); }
  bool registerAdChoicesLogoGameObject(eng::Ref<eng::GameObject> obj) override { return add(obj); }
  int registerImageGameObjects(const std::vector<eng::Ref<eng::GameObject>>& objs) override;
  bool registerHeadlineTextGameObject(eng::Ref<eng::GameObject> obj) override { return add(obj); }
  bool registerCallToActionTextGameObject(eng::Ref<eng::GameObject> obj) override { return add(obj); }
  bool registerAdvertiserTextGameObject(eng::Ref<eng::GameObject> obj) override { return add(obj); }

  // Pays the impression once a registered object is active in the scene.
  void tick();
  size_t registeredCount() const { return registered_.size(); }
  bool impressed() const { return impressed_; }

 private:
  bool add(eng::Ref<eng::GameObject> obj);
  LocalAdNetworks& net_;
  std::optional<AdImage> icon_, adChoices_;
  std::vector<AdImage> images_;
  std::string headline_, body_, callToAction_, advertiser_;
  ResponseInfo response_;
  std::vector<eng::Ref<eng::GameObject>> registered_;
  bool impressed_ = false;
  double revenue_ = 0;
};

class LocalNetworkAdsSdk final : public INetworkAdsSdk {
 public:
  LocalNetworkAdsSdk(LocalAdNetworks& net, eng::Context& ctx) : net_(net), ctx_(ctx) {}

  void setAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
  void setRaiseAdEventsOnMainThread(bool onMainThread) override { mainThreadEvents_ = onMainThread; }
  void setRequestConfiguration(const RequestConfiguration& configuration) override { requestConfig_ = configuration; }
  void initialize(std::function<void(std::optional<InitializationStatus>)> done) override;
  void loadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<IAppOpenAd>, std::optional<AdError>)> done) override;
  eng::Event<AppState>& appStateChanged() override;
  std::shared_ptr<IBannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                AdPosition position) override;
  std::shared_ptr<INativeAdLoader> createNativeAdLoader(const std::string& adUnitId) override;

  // The newest banner view that is not destroyed, for the banner view and reports.
  std::shared_ptr<LocalBannerView> currentBanner() const;
  const RequestConfiguration& requestConfiguration() const { return requestConfig_; }
  // Makes the next initialisation come back without a status.
  void failNextInitialize() { failInit_ = true; }
  void raiseAppState(AppState state);
  void tick();
  void watchNativeAd(std::weak_ptr<LocalNativeAd> ad) { nativeAds_.push_back(std::move(ad)); }
  // True once per run: only the first collapsible banner after start opens expanded, never a
  // refresh or the new view a reconnect loads.
  bool takeFirstExpand() { return !firstExpandTaken_ && (firstExpandTaken_ = true); }

 private:
  LocalAdNetworks& net_;
  eng::Context& ctx_;
  bool pauseOnBackground_ = false;
  bool mainThreadEvents_ = false;
  bool failInit_ = false;
  bool firstExpandTaken_ = false;
  RequestConfiguration requestConfig_;
  eng::Event<AppState> appState_;
  eng::Ref<eng::GameObject> relay_;
  std::vector<std::weak_ptr<LocalBannerView>> banners_;
  std::vector<std::weak_ptr<LocalNativeAd>> nativeAds_;
};

}  // namespace calmora
