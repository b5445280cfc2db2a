/*
 * Keeps the in-house ads: reads the saved store, asks for the campaign, downloads the creatives it
 * lacks and hands stored entries to the callbacks that build the views. A login runs LoadAds; the
 * campaign's answer then updates adsStore directly for creatives already available and through
 * DownloadFile for the others. ShowAd is the common path for showing: it runs the callback, raises
 * the events, reports the Show action and asks for the campaign again. The login and campaign
 * callbacks reach the controller through an eng::Ref and do nothing when it yields null.
 */
#include "game/ads/inhouse/zrk_ads_controller.h"

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/render/components/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/json_limits.h"
#include "engine/storage/persistent_path.h"
#include "game/ads/inhouse/creative_picture.h"
#include "game/ads/inhouse/zrk_ads_store_file.h"
#include "game/ads/inhouse/zrk_ads_views.h"
#include "game/ads/nrbf_string_record.h"
#include "game/sdk/zrk_ads.h"
#include "game/sdk/zrk_core.h"

#include <atomic>
#include <memory>
#include <stdexcept>

namespace calmora {
namespace {

// The serial records which world the ref was registered in, so Instance() returns null in another
// world even if the slot was not cleared.
struct ControllerSlot {
  eng::Ref<ZRKAdsController> ref;
  uint64_t serial = 0;
};

ControllerSlot& controllerSlot() {
  static ControllerSlot s;
  return s;
}

bool landscapeScreen() { return eng::Screen::width() >= eng::Screen::height(); }

// Counts a download for as long as its routine frame lives, however it ends.
struct DownloadCount {
  // Shared with the controller, so the destructor still has a counter to lower if the controller
  // goes before the routine's frame does.
  std::shared_ptr<std::size_t> n;
  explicit DownloadCount(std::shared_ptr<std::size_t> c) : n(std::move(c)) { ++*n; }
  ~DownloadCount() { --*n; }
  // A copy would lower the count twice for one increment.
  DownloadCount(const DownloadCount&) = delete;
  DownloadCount& operator=(const DownloadCount&) = delete;
};

// Writes the store when the last download holding it is over, if any of them changed it.
struct SaveWhenDone {
  explicit SaveWhenDone(eng::Ref<ZRKAdsController> c) : owner(c) {}
  ~SaveWhenDone() {
    ZRKAdsController* c = owner.get();
    if (!changed || !c) return;
    // SaveZRKAdsData throws when the write fails, and an exception leaving a destructor would end
    // the program, so it is caught and logged here.
    try {
      c->SaveZRKAdsData();
    } catch (const std::exception& e) {
      eng::log::error("In-house ads: {}", e.what());
    }
  }
  SaveWhenDone(const SaveWhenDone&) = delete;
  SaveWhenDone& operator=(const SaveWhenDone&) = delete;
  eng::Ref<ZRKAdsController> owner;
  bool changed = false;
};

}  // namespace

std::string ZRKAdsTypeName(int type) {
  switch (static_cast<ZRKAdsType>(type)) {
    case ZRKAdsType::Icon: return "Icon";
    case ZRKAdsType::Banner: return "Banner";
    case ZRKAdsType::Square: return "Square";
    case ZRKAdsType::AdFullPortrait: return "AdFullPortrait";
    case ZRKAdsType::AdFullLandscape: return "AdFullLandscape";
    case ZRKAdsType::VideoAdPortrait: return "VideoAdPortrait";
    case ZRKAdsType::VideoAdLandscape: return "VideoAdLandscape";
  }
  return std::to_string(type);
}

bool IsAllowedRedirect(std::string_view url) {
  eng::UrlPolicy policy;  // http and https
  // market is the Android scheme that opens an app's store page.
  policy.allowScheme("market");
  return policy.isAllowed(url);
}

ZRKAdsController* ZRKAdsController::Instance() {
  auto& s = controllerSlot();
  eng::World* w = eng::World::current();
  if (!w || s.serial != w->serial()) return nullptr;
  return s.ref.get();
}

void ZRKAdsController::onCreate() {
  // A second controller in the same world withdraws. inert_ is set before the destroy call so that
  // onDestroy, whenever it runs, leaves the first controller's registration alone.
  if (ZRKAdsController* other = Instance(); other && other != this) {
    inert_ = true;
    world().destroy(gameObject());
    return;
  }
  auto& s = controllerSlot();
  s.ref = eng::Ref<ZRKAdsController>(this);
  s.serial = world().serial();
  dataPath = eng::PersistentPath::get() / kFileName;
  if (ZRKCore* core = ZRKCore::Instance()) {
    core_ = core;
    loginListener_ = core->OnLoginSuccess.addListener([self = eng::Ref<ZRKAdsController>(this)](ZRKBehaviour*) {
      if (ZRKAdsController* c = self.get()) c->LoadAds();
    });
  }
}

void ZRKAdsController::onDestroy() {
  if (inert_) return;
  // -1 means that no listener was added, because there was no ZRKCore in onCreate.
  if (ZRKCore* core = core_.get(); core && loginListener_ >= 0) core->OnLoginSuccess.removeListener(loginListener_);
  auto& s = controllerSlot();
  // Cleared only while the slot still holds this controller; one created in a newer world may have
  // taken it over, and must stay registered.
  if (s.ref.get() == this) s.ref.reset();
}

// The file is read first because it replaces the store: read after a campaign had updated the
// entries, it would undo those updates.
void ZRKAdsController::LoadAds() {
  LoadZRKAdsData();
  RequestAds();
}

void ZRKAdsController::LoadZRKAdsData() {
  if (!eng::files::exists(dataPath)) return;
  auto bytes = eng::files::readAll(dataPath, eng::jsonlimits::kStoredFileBytes);
  if (!bytes) {
    eng::log::error("could not read {}", dataPath.string());
    return;
  }
  std::string error;
  auto text = nrbf::parseStringRecord(*bytes, &error);
  if (!text) {
    eng::log::error("{}", error);
    return;
  }
  if (text->empty()) return;
  // The parsed store replaces the old one as a whole, so a slot that the file leaves empty becomes
  // empty here even if it was filled in memory. On an error nothing is assigned.
  if (auto store = inhouse::storeFromJson(*text, &error)) adsStore = std::move(*store);
  else eng::log::error("{}", error);
}

void ZRKAdsController::SaveZRKAdsData() {
  // Raised before the write, so StoreWrites() counts failed attempts too.
  ++storeWrites_;
  // Written over the old content without truncating it, as the pacing store's file is: readers
  // stop at the end record.
  if (!eng::files::writeNoTruncate(dataPath, inhouse::storeFileBytes(adsStore)))
    throw std::runtime_error("could not write " + dataPath.string());
}

void ZRKAdsController::RequestAds() {
  ZRKAds::RequestAdsCampaign([self = eng::Ref<ZRKAdsController>(this)](const std::optional<Campaign>& campaign) {
    ZRKAdsController* c = self.get();
    if (!c || !campaign) return;
    const std::filesystem::path folder = AdsFolder();
    if (folder.empty() || !eng::files::createDirectories(folder)) return;
    // Shared by this campaign's downloads; the store is written once, after the last of them.
    auto save = std::make_shared<SaveWhenDone>(eng::Ref<ZRKAdsController>(c));
    for (const AdsItem& item : campaign->ads) {
      if (!eng::files::isSafeFileName(item.name)) {
        eng::log::warn("In-house ads: refused the creative name \"{}\" of campaign {}: not a plain file name", item.name,
                       campaign->id);
        continue;
      }
      // This path leaves save->changed alone, so a campaign whose creatives are all available does
      // not write the file.
      if (item.IsAdsAvaiable()) {
        c->adsStore.UpdateAdsData(*campaign, item);
        continue;
      }
      if (!c->gameObject().activeInHierarchy()) continue;  // routines need an active object
      // Each download's callback holds a share of save, so the store is written when the last
      // routine lets go of it. With three downloads of which two succeed, both entries are in the
      // store before the single write; if none succeeds, changed stays false and nothing is
      // written.
      c->startRoutine(c->DownloadFile(item, folder, [c, camp = *campaign, save](const AdsItem& done) {
        c->adsStore.UpdateAdsData(camp, done);
        save->changed = true;
      }));
    }
  });
}

// The item, folder and callback are taken by value so that the routine's frame owns them: the
// campaign they come from belongs to a callback that has returned long before the download ends.
eng::Routine ZRKAdsController::DownloadFile(AdsItem ads, std::filesystem::path folderPath,
                                            std::function<void(const AdsItem&)> onComplete) {
  // Checked again here: the name is joined to a folder path, and it came from the server.
  auto target = eng::files::isSafeFileName(ads.name) ? eng::files::joinInside(folderPath, ads.name) : std::nullopt;
  if (!target) {
    eng::log::warn("In-house ads: refused the creative name \"{}\": not a plain file name", ads.name);
    co_return;
  }
  // Made after the name check, so a refused creative is not counted in DownloadsInFlight().
  DownloadCount counted(downloads_);
  eng::net::WebRequest request = eng::net::WebRequest::get(ads.url);
  request.setTimeout(kDownloadTimeoutSeconds);
  request.setMaxResponseBytes(inhouse::kMaxCreativeFileBytes);
  // Written (and synced) on the transport's thread: a frame never waits on the disk for it.
  auto written = std::make_shared<std::atomic<bool>>(false);
  // The path and the flag are captured by value because this runs on another thread. The flag
  // tells the routine whether the file reached the disk: a request can succeed while the write
  // fails, and the store must not then name a file that is not there.
  request.setPrepare([path = *target, written](const eng::net::TransportResponse& r) {
    if (r.error == eng::net::TransportError::None && r.status >= 200 && r.status < 400)
      written->store(eng::files::writeAtomic(path, r.body));
  });
  ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
  if (sdk && sdk->transport) request.send(*sdk->transport);
  else request.send();
  // The request lives in the routine's frame, which stays in place while suspended, so the
  // reference remains valid for each poll.
  co_await eng::until([&request] { return request.isDone(); });
  if (request.result() != eng::net::WebRequest::Result::Success) {
    eng::log::debug("{}", request.error());
    request.dispose();
    co_return;
  }
  // Not written, or the store not saved: the slot keeps its old entry and the next campaign
  // request tries again.
  if (written->load() && onComplete) {
    // An exception from the callback stops here, so the request below is still disposed of.
    try {
      onComplete(ads);
    } catch (const std::exception&) {
    }
  }
  request.dispose();
}

// With no entry for the type, the failure event is raised if it has handlers, and the other
// overload then only asks for the campaign.
void ZRKAdsController::ShowAd(int type, const OnOpenAd& onOpenAd) {
  std::optional<ZRKAdsData> data = GetAdsData(type);
  if (!data && OnAdLoadFailEvent.hasHandlers())
    OnAdLoadFailEvent.invoke(std::runtime_error("Load Ad " + ZRKAdsTypeName(type) + " failed"));
  ShowAd(data, onOpenAd);
}

void ZRKAdsController::ShowAd(const std::optional<ZRKAdsData>& adsData, const OnOpenAd& onOpenAd) {
  if (!adsData) {
    RequestAds();
    return;
  }
  const ZRKAdsData data = *adsData;  // the callbacks may replace the store's entry
  // The callback runs first, so a throw from it skips OnAdOpenedEvent and raises OnAdOpenFailEvent
  // with the same entry. ShowInterstitial and ShowVideoAds rely on this when they have no template
  // to copy.
  try {
    if (onOpenAd) onOpenAd(data);
    OnAdOpenedEvent.invoke(data);
  } catch (const std::exception& e) {
    OnAdOpenFailEvent.invoke(data, e);
  }
  ZRKAds::ActionAds(static_cast<int>(AdsActionType::Show), data.type, data.id);
  RequestAds();
}

void ZRKAdsController::OnShowInterstitialAd(const OnOpenAd& onOpenAd) {
  ShowAd(static_cast<int>(landscapeScreen() ? ZRKAdsType::AdFullLandscape : ZRKAdsType::AdFullPortrait), onOpenAd);
}

void ZRKAdsController::OnShowVideoAd(const OnOpenAd& onOpenAd) {
  ShowAd(static_cast<int>(landscapeScreen() ? ZRKAdsType::VideoAdLandscape : ZRKAdsType::VideoAdPortrait), onOpenAd);
}

void ZRKAdsController::OnClickAd(const ZRKAdsData& adsData) {
  // Handlers hear of the click before the address is checked, so a click on a refused address
  // reaches them as well.
  OnAdClickEvent.invoke(adsData);
  if (!IsAllowedRedirect(adsData.urlRedirect)) {
    eng::log::warn("In-house ads: refused to open \"{}\": only http, https and market addresses are opened",
                   adsData.urlRedirect);
    return;
  }
  eng::currentPlatform().openUrl(adsData.urlRedirect);
}

void ZRKAdsController::OnCLoseAd(const ZRKAdsData& adsData) { OnAdCloseEvent.invoke(adsData); }

bool ZRKAdsController::IsInterstitialAdsReady() {
  return GetAdsData(static_cast<int>(ZRKAdsType::AdFullPortrait)) ||
         GetAdsData(static_cast<int>(ZRKAdsType::AdFullLandscape));
}

bool ZRKAdsController::IsVideoRewardAdsReady() {
  return GetAdsData(static_cast<int>(ZRKAdsType::VideoAdPortrait)) ||
         GetAdsData(static_cast<int>(ZRKAdsType::VideoAdLandscape));
}

void ZRKAdsController::ShowInterstitial() {
  OnShowInterstitialAd([this](const ZRKAdsData& data) {
    // The template follows the type of the entry being shown, not the screen, which may have
    // turned since the entry was chosen.
    ZRKInterstitialAds* tpl = data.type == static_cast<int>(ZRKAdsType::AdFullLandscape)
                                  ? landscapeInterstitialAdsTemplate.get()
                                  : verticalInterstitialAdsTemplate.get();
    // Caught in ShowAd, where it becomes an OnAdOpenFailEvent.
    if (!tpl) throw std::runtime_error("no interstitial view to show the ad in");
    ZRKInterstitialAds::Spawn(*tpl, data);
  });
}

void ZRKAdsController::ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) {
  // Capturing by reference works because ShowAd runs the callback before it returns and keeps no
  // copy of it; Spawn takes its own copies of both functions for the view.
  OnShowVideoAd([&](const ZRKAdsData& data) {
    ZRKVideoAds* tpl = data.type == static_cast<int>(ZRKAdsType::VideoAdLandscape) ? landscapeVideoAdsTemplate.get()
                                                                                   : verticalVideoAdsTemplate.get();
    if (!tpl) throw std::runtime_error("no video view to show the ad in");
    ZRKVideoAds::Spawn(*tpl, data, onUserEarnedReward, onAdClosed);
  });
}

}  // namespace calmora
