/*
 * Sets the boundary between the game's ad controllers and an ad network: plain value types go in,
 * and results come back through callbacks and events. Work starts from an INetworkAdsSdk, and each
 * format has its own route. An app-open ad is handed to a completion callback, a banner view is
 * returned at once and reports its load by event, and a native ad arrives through an event of its
 * loader. Ads, views and loaders travel as shared_ptr, so whoever needs one later must hold on to
 * it. Handlers belong on an object before its loadAd, because an event raised during that call
 * would miss later ones.
 */
#pragma once
// The second ad-network SDK: app-open ads, banner views and native ads. Events are raised on
// the main thread once the game asks for it (setRaiseAdEventsOnMainThread).
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "game/ads/sdk/ad_image.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace calmora {

// An amount of 2500000 with currency "USD" means 2.50 dollars, so divide by 1,000,000 in floating
// point. MediationAdInfo::revenue is already in whole dollars; mixing the two puts reports out by
// a factor of a million.
struct AdValue {
  long long value = 0;  // millionths of the currency unit
  std::string currencyCode;
};

struct AdapterResponseInfo {
  std::string adSourceName;
  std::string adapterClassName;
};

// Tells which ad source filled a request. BannerAdView also hashes responseId to pick its artwork,
// so the id affects what is drawn as well as what is logged.
struct ResponseInfo {
  std::string responseId;
  AdapterResponseInfo loadedAdapterResponseInfo;
  std::string toString() const;
};

struct AdError {
  int code = 0;
  std::string message;
  std::string toString() const;
};

enum class AdapterState { NotReady, Ready };
// Starts as NotReady, so an entry created by looking up an unknown adapter name with operator[]
// reads as not ready.
struct AdapterStatus {
  AdapterState state = AdapterState::NotReady;
  std::string description;
};
using InitializationStatus = std::map<std::string, AdapterStatus>;
const char* adapterStateName(AdapterState s);

// A map holds one value per key, so assigning an extra twice keeps the later value.
struct AdRequest {
  std::map<std::string, std::string> extras;
};

struct RequestConfiguration {
  std::vector<std::string> testDeviceIds;
};

enum class AppState { Foreground, Background };
const char* appStateName(AppState s);

enum class AdPosition { Bottom, Top };
struct AdSize {
  int width = 320, height = 50;
  // The empty braces take the member defaults, giving 320 by 50; changing those defaults changes
  // this size too.
  static AdSize Banner() { return {}; }
};

class IAppOpenAd {
 public:
  virtual ~IAppOpenAd() = default;
  virtual bool canShowAd() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
  virtual ResponseInfo getResponseInfo() const = 0;

  eng::Event<AdValue> onAdPaid;
  eng::Event<> onAdImpressionRecorded;
  eng::Event<> onAdClicked;
  eng::Event<> onAdFullScreenContentOpened;
  eng::Event<> onAdFullScreenContentClosed;
  // The error comes by reference, so a handler that needs it after returning should copy it.
  eng::Event<const AdError&> onAdFullScreenContentFailed;
};

// Creating, loading and showing are separate steps; a view that exists may still have nothing
// loaded, which is why BannerAdView tests both visible and loaded.
class IBannerView {
 public:
  virtual ~IBannerView() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
  virtual ResponseInfo getResponseInfo() const = 0;

  eng::Event<> onBannerAdLoaded;
  eng::Event<const AdError&> onBannerAdLoadFailed;
  eng::Event<AdValue> onAdPaid;
  eng::Event<> onAdImpressionRecorded;
  eng::Event<> onAdClicked;
  eng::Event<> onAdFullScreenContentOpened;
  eng::Event<> onAdFullScreenContentClosed;
};

// Pictures may be missing: the icon and logo are optional and the image list can be empty, so
// check before drawing.
class INativeAd {
 public:
  virtual ~INativeAd() = default;
  virtual std::optional<AdImage> getIconTexture() const = 0;
  virtual std::optional<AdImage> getAdChoicesLogoTexture() const = 0;
  virtual std::vector<AdImage> getImageTextures() const = 0;
  virtual std::string getHeadlineText() const = 0;
  virtual std::string getBodyText() const = 0;
  virtual std::string getCallToActionText() const = 0;
  virtual std::string getAdvertiserText() const = 0;
  virtual ResponseInfo getResponseInfo() const = 0;
  // The objects that display each part; impressions and clicks are counted on them.
  virtual bool registerIconImageGameObject(eng::Ref<eng::GameObject> obj) = 0;
  virtual bool registerAdChoicesLogoGameObject(eng::Ref<eng::GameObject> obj) = 0;
  virtual int registerImageGameObjects(const std::vector<eng::Ref<eng::GameObject>>& objs) = 0;
  virtual bool registerHeadlineTextGameObject(eng::Ref<eng::GameObject> obj) = 0;
  virtual bool registerCallToActionTextGameObject(eng::Ref<eng::GameObject> obj) = 0;
  virtual bool registerAdvertiserTextGameObject(eng::Ref<eng::GameObject> obj) = 0;

  eng::Event<AdValue> onPaidEvent;
};

class INativeAdLoader {
 public:
  virtual ~INativeAdLoader() = default;
  virtual void loadAd(const AdRequest& request) = 0;

  // Passes shared ownership; a handler must store the pointer if the ad is to outlive the event.
  eng::Event<std::shared_ptr<INativeAd>> onNativeAdLoaded;
  eng::Event<const AdError&> onAdFailedToLoad;
  eng::Event<const std::string&> onNativeAdClicked;
};

class INetworkAdsSdk {
 public:
  virtual ~INetworkAdsSdk() = default;
  virtual void setAppPauseOnBackground(bool pause) = 0;
  virtual void setRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
  // `done` receives the adapters' status, or none when the SDK could not tell.
  virtual void initialize(std::function<void(std::optional<InitializationStatus>)> done) = 0;

  // Both callback arguments can be empty by type, so test the ad pointer as well as the error
  // before using either.
  virtual void loadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                             std::function<void(std::shared_ptr<IAppOpenAd>, std::optional<AdError>)> done) = 0;
  virtual eng::Event<AppState>& appStateChanged() = 0;

  virtual std::shared_ptr<IBannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                        AdPosition position) = 0;
  virtual std::shared_ptr<INativeAdLoader> createNativeAdLoader(const std::string& adUnitId) = 0;
};

}  // namespace calmora
