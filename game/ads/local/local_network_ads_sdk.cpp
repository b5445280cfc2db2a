/*
 * Plays an ads network inside the game, serving app-open, banner and native ads with made-up
 * contents and revenue. A load is recorded and its fill decided at once, and the result is
 * delivered after the configured latency. Callers own the ads; the network keeps weak references
 * to banners and native ads, and results for a banner or native loader that was let go are
 * dropped. App-open ads run on the shared full-screen player, while native ads are paid from the
 * per-frame tick once one of their registered objects is active.
 */
#include "game/ads/local/local_network_ads_sdk.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/local/test_creatives.h"
#include "game/ads/local/test_pictures.h"

#include <cmath>
#include <fmt/format.h>

namespace calmora {
namespace {

long long micros(double usd) { return std::llround(usd * 1e6); }

ResponseInfo responseFor(LocalAdNetworks& net, AdKind kind) {
  // Shared by every ad kind and context, so response ids do not repeat within a run.
  static int serial = 0;
  return {fmt::format("local-{}-{}", adKindName(kind), ++serial),
          {net.networkName(kind), "LocalNetworkAdapter"}};
}

// Tells the network when the app goes to the background and comes back.
class AppStateRelay final : public eng::Component {
  ENG_COMPONENT(AppStateRelay)
 public:
  LocalNetworkAdsSdk* sdk = nullptr;
  void onAppPause(bool paused) override {
    // `sdk` is set just after the component is added; a pause before that is ignored.
    if (sdk) sdk->raiseAppState(paused ? AppState::Background : AppState::Foreground);
  }
};

// An app-open ad good for one show. Its outcomes are posted rather than raised inside show(), so
// handlers run after the caller has returned.
class LocalAppOpenAd final : public IAppOpenAd, public std::enable_shared_from_this<LocalAppOpenAd> {
 public:
  LocalAppOpenAd(LocalAdNetworks& net) : net_(net), response_(responseFor(net, AdKind::AppOpen)) {
    revenue_ = net.revenue(AdKind::AppOpen);
  }
  bool canShowAd() const override { return !shown_ && !destroyed_; }
  void show() override {
    std::weak_ptr<LocalAppOpenAd> weak = weak_from_this();
    if (!canShowAd()) {
      net_.post([weak] {
        if (auto s = weak.lock()) s->onAdFullScreenContentFailed.invoke(AdError{1, "The ad can no longer be shown."});
      });
      return;
    }
    // Set before the player is asked, so an ad refused because another is on screen is spent too.
    shown_ = true;
    AdOnScreen card;
    card.kind = AdKind::AppOpen;
    card.format = "Test app-open ad";
    card.network = response_.loadedAdapterResponseInfo.adSourceName;
    card.length = net_.config().countdown;
    FullScreenAdPlayer::Callbacks cb;
    // Binds the networks object itself, not this ad, which the callback holds only weakly.
    cb.opened = [weak, &net = net_] {
      net.post([weak] {
        auto s = weak.lock();
        if (!s) return;
        // Opened comes first, then the impression, then its pay; handlers can rely on this order.
        s->onAdFullScreenContentOpened.invoke();
        s->onAdImpressionRecorded.invoke();
        s->onAdPaid.invoke(AdValue{micros(s->revenue_), "USD"});
      });
    };
    // An ad on screen lives until it closes, even when its holder lets it go meanwhile (the
    // loading bar's end reloads while the first ad shows): its close still reaches the game.
    cb.closed = [self = shared_from_this(), &net = net_] {
      net.post([self] { self->onAdFullScreenContentClosed.invoke(); });
    };
    // On a refusal the player does not run the callbacks; the failure event is the only answer.
    if (!net_.player().show(std::move(card), std::move(cb))) {
      net_.post([weak] {
        if (auto s = weak.lock())
          s->onAdFullScreenContentFailed.invoke(AdError{2, "Another full-screen ad is showing."});
      });
    }
  }
  // Only blocks later shows; an ad already on screen runs on and still reports its close.
  void destroy() override { destroyed_ = true; }
  ResponseInfo getResponseInfo() const override { return response_; }

 private:
  LocalAdNetworks& net_;
  ResponseInfo response_;
  double revenue_ = 0;
  bool shown_ = false;
  bool destroyed_ = false;
};

class LocalNativeAdLoader final : public INativeAdLoader, public std::enable_shared_from_this<LocalNativeAdLoader> {
 public:
  LocalNativeAdLoader(LocalAdNetworks& net, LocalNetworkAdsSdk& sdk, std::string unit)
      : net_(net), sdk_(sdk), unit_(std::move(unit)) {}
  void loadAd(const AdRequest&) override {
    net_.recordLoad(AdKind::Native, unit_);
    bool filled = net_.decideFill(AdKind::Native);
    // The caller must keep the loader until a result comes: once let go, it raises neither event.
    std::weak_ptr<LocalNativeAdLoader> weak = weak_from_this();
    net_.after(net_.config().latency, [weak, filled] {
      auto s = weak.lock();
      if (!s) return;
      if (!filled) {
        s->onAdFailedToLoad.invoke(AdError{3, "No fill."});
        return;
      }
      auto ad = std::make_shared<LocalNativeAd>(s->net_, static_cast<uint32_t>(s->net_.random().range(0, 1 << 30)));
      // The network watches the ad only weakly, so a handler of the loaded event must keep the
      // pointer or the ad ends here.
      s->sdk_.watchNativeAd(ad);
      s->onNativeAdLoaded.invoke(ad);
    });
  }

 private:
  LocalAdNetworks& net_;
  LocalNetworkAdsSdk& sdk_;
  std::string unit_;
};

}  // namespace

// ---- banner view

void LocalBannerView::loadAd(const AdRequest& request) {
  // A banner already loaded stays in place while the new request runs, and also when that request
  // fails.
  if (destroyed_) return;
  auto it = request.extras.find("collapsible");
  collapsible_ = it != request.extras.end() && (it->second == "bottom" || it->second == "top");
  net_.recordLoad(AdKind::Banner, adUnitId_);
  bool filled = net_.decideFill(AdKind::Banner);
  int serial = ++loadSerial_;
  std::weak_ptr<LocalBannerView> weak = weak_from_this();
  net_.after(net_.config().latency, [weak, filled, serial] {
    auto s = weak.lock();
    // Only the latest request may answer. With two loads in a row the first result is dropped,
    // although it used up its own fill decision.
    if (!s || s->destroyed_ || serial != s->loadSerial_) return;
    if (!filled) {
      s->onBannerAdLoadFailed.invoke(AdError{3, "No fill."});
      return;
    }
    s->loaded_ = true;
    // Every newly loaded ad earns its own impression, even in a banner that has been visible all
    // along.
    s->impressed_ = false;
    s->revenue_ = s->net_.revenue(AdKind::Banner);
    s->response_ = responseFor(s->net_, AdKind::Banner);
    s->onBannerAdLoaded.invoke();
    if (s->visible_) s->impression();
  });
}

void LocalBannerView::show() {
  if (destroyed_) return;
  // Remembered even without an ad: when show() comes before the result, the load's end makes the
  // impression.
  visible_ = true;
  if (loaded_) impression();
}

// Reached from both show() and a finished load, whichever comes second. The impression and pay are
// raised once per loaded ad, but the expand check below runs on each call.
void LocalBannerView::impression() {
  if (!impressed_) {
    impressed_ = true;
    onAdImpressionRecorded.invoke();
    onAdPaid.invoke(AdValue{micros(revenue_), "USD"});
  }
  // The order matters: takeFirstExpand() is asked only for a collapsible banner.
  if (collapsible_ && net_.network().takeFirstExpand()) expand();
}

void LocalBannerView::expand() {
  // A second expand while open raises nothing, so opened and closed events stay paired with
  // collapse().
  if (destroyed_ || expanded_ || !loaded_) return;
  expanded_ = true;
  onAdFullScreenContentOpened.invoke();
}

void LocalBannerView::collapse() {
  if (!expanded_) return;
  expanded_ = false;
  onAdFullScreenContentClosed.invoke();
}

// Raises no closed event, even for an expanded banner; a load still under way is dropped when it
// ends.
void LocalBannerView::destroy() {
  destroyed_ = true;
  visible_ = false;
  expanded_ = false;
}

// ---- native ad

LocalNativeAd::LocalNativeAd(LocalAdNetworks& net, uint32_t seed) : net_(net) {
  const auto& c = testcreatives::pick(seed);
  headline_ = c.headline;
  body_ = c.body;
  advertiser_ = c.advertiser;
  callToAction_ = c.action;
  if (seed % 5 != 0) icon_ = testpictures::makePicture(64, 64, c.pictureSeed);  // some ads come without an icon
  adChoices_ = testpictures::makeAdChoicesLogo();
  // Dividing by 64 takes higher bits of the seed: 70 gives 1 and so two pictures, 130 gives 2 and
  // so one.
  int pictures = 1 + static_cast<int>((seed / 64) % 2);
  // Offsets of 11 and 22 give each picture a seed apart from the icon's.
  for (int k = 0; k < pictures; ++k) images_.push_back(testpictures::makePicture(320, 180, c.pictureSeed + 11 * (k + 1)));
  response_ = responseFor(net, AdKind::Native);
  revenue_ = net.revenue(AdKind::Native);
}

// Refuses an empty reference; the same object may be registered more than once without harm, as
// the ad pays a single time.
bool LocalNativeAd::add(eng::Ref<eng::GameObject> obj) {
  if (!obj) return false;
  registered_.push_back(obj);
  return true;
}

// Returns how many objects were accepted, which is less than the list's size when it holds empty
// references.
int LocalNativeAd::registerImageGameObjects(const std::vector<eng::Ref<eng::GameObject>>& objs) {
  int n = 0;
  for (const auto& o : objs) n += add(o) ? 1 : 0;
  return n;
}

void LocalNativeAd::tick() {
  if (impressed_) return;
  for (const auto& r : registered_) {
    if (auto* o = r.get(); o && o->activeInHierarchy()) {
      // Set before the event, so a handler that leads back here cannot pay twice. The return then
      // leaves the loop, whose list the handler may have changed.
      impressed_ = true;
      onPaidEvent.invoke(AdValue{micros(revenue_), "USD"});
      return;
    }
  }
}

// ---- network

void LocalNetworkAdsSdk::initialize(std::function<void(std::optional<InitializationStatus>)> done) {
  // The failure flag is used up by this call, so a retry succeeds unless the flag is set again.
  bool fail = failInit_;
  failInit_ = false;
  net_.after(net_.config().init, [done = std::move(done), fail] {
    if (fail) return done(std::nullopt);
    InitializationStatus status;
    status["LocalNetwork"] = {AdapterState::Ready, "Ready"};
    status["LocalNetwork.PartnerExchange"] = {AdapterState::Ready, "Ready"};
    done(status);
  });
}

// `done` gets either an ad or an error, never both. The callback uses this object, which must
// still exist when the latency has passed.
void LocalNetworkAdsSdk::loadAppOpenAd(const std::string& adUnitId, const AdRequest&,
                                       std::function<void(std::shared_ptr<IAppOpenAd>, std::optional<AdError>)> done) {
  net_.recordLoad(AdKind::AppOpen, adUnitId);
  bool filled = net_.decideFill(AdKind::AppOpen);
  net_.after(net_.config().latency, [this, done = std::move(done), filled] {
    if (filled) done(std::make_shared<LocalAppOpenAd>(net_), std::nullopt);
    else done(nullptr, AdError{3, "No fill."});
  });
}

eng::Event<AppState>& LocalNetworkAdsSdk::appStateChanged() {
  // Made on first request and then shared; without the relay, the app's pauses do not reach this
  // event.
  if (!relay_) {
    auto& obj = ctx_.world().createObject("(local ads) app state");
    obj.addComponent<AppStateRelay>().sdk = this;
    relay_ = eng::Ref<eng::GameObject>(&obj);
  }
  return appState_;
}

void LocalNetworkAdsSdk::raiseAppState(AppState state) {
  // Posted, so listeners run from the main-thread queue rather than inside the pause callback.
  net_.post([this, state] { appState_.invoke(state); });
}

// Size and position are ignored. The caller holds the only lasting reference to the view.
std::shared_ptr<IBannerView> LocalNetworkAdsSdk::createBannerView(const std::string& adUnitId, AdSize, AdPosition) {
  auto view = std::make_shared<LocalBannerView>(net_, adUnitId);
  banners_.push_back(view);
  return view;
}

std::shared_ptr<LocalBannerView> LocalNetworkAdsSdk::currentBanner() const {
  // Newest first, skipping banners let go or destroyed: with three made and the last destroyed,
  // the second is returned.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
    if (auto b = it->lock(); b && !b->destroyed()) return b;
  return nullptr;
}

std::shared_ptr<INativeAdLoader> LocalNetworkAdsSdk::createNativeAdLoader(const std::string& adUnitId) {
  return std::make_shared<LocalNativeAdLoader>(net_, *this, adUnitId);
}

// Expired entries go first, so the lists do not grow over a long run. Banners need no tick, as
// their impressions come from show() and loads.
void LocalNetworkAdsSdk::tick() {
  std::erase_if(banners_, [](const auto& w) { return w.expired(); });
  std::erase_if(nativeAds_, [](const auto& w) { return w.expired(); });
  // By index over the ads there at the start: a tick may watch a new ad (and grow the list),
  // and a copy of the list would cost an allocation every frame.
  for (std::size_t i = 0, n = nativeAds_.size(); i < n; ++i)
    if (auto a = nativeAds_[i].lock()) a->tick();
}

}  // namespace calmora
