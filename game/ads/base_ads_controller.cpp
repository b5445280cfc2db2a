/*
 * Keeps the ad counters of the placements in memory and on disk, and hands show requests to
 * provider components. start collects the providers, while InitAds must supply the settings and
 * load the counters before the pacing queries mean anything. A query looks up the placement's
 * setting by name and passes it with the name to the collection. Pacing and showing are separate:
 * the show methods check only that a provider is ready, so the caller asks CanShowAds first and
 * reports OnWatchAdsCompleted afterwards.
 */
#include "game/ads/base_ads_controller.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json_limits.h"
#include "engine/storage/persistent_path.h"
#include "game/ads/nrbf_string_record.h"

#include <algorithm>

namespace calmora {

void BaseAdsController::onCreate() { dataPath = eng::PersistentPath::get() / kFileName; }

void BaseAdsController::start() {
  adsController.clear();
  providerRefs_.clear();
  for (eng::Transform* child : transform().children()) {
    for (const auto& c : child->gameObject().components()) {
      if (auto* p = dynamic_cast<IAdsInterface*>(c.get())) {
        adsController.push_back(p);
        providerRefs_.emplace_back(c.get());
        // At most one provider is taken from each child, the first in component order.
        break;
      }
    }
  }
}

std::vector<IAdsInterface*> BaseAdsController::liveProviders() const {
  std::vector<IAdsInterface*> out;
  // The Ref tells whether the component behind the raw pointer still exists. An entry beyond the
  // end of providerRefs_, added to the public list directly, has no Ref and is taken as live.
  for (size_t i = 0; i < adsController.size(); ++i)
    if (i >= providerRefs_.size() || providerRefs_[i]) out.push_back(adsController[i]);
  return out;
}

void BaseAdsController::InitAds(const std::vector<AdsSetting>& settings) {
  // Stored first because both ResetData and UpdateAdsCollection below work from adsSettings.
  adsSettings = settings;
  if (dataPath.empty()) dataPath = eng::PersistentPath::get() / kFileName;
  if (eng::files::exists(dataPath)) {
    std::string error;
    std::optional<AdsDataCollection> loaded;
    if (auto bytes = eng::files::readAll(dataPath, eng::jsonlimits::kStoredFileBytes)) {
      if (auto text = nrbf::parseStringRecord(*bytes, &error)) loaded = AdsDataCollection::fromJson(*text, &error);
    } else {
      error = "could not read " + dataPath.string();
    }
    // A file that cannot be read, unwrapped or parsed is logged and overwritten with fresh
    // counters. A failed write there throws AdsDataWriteError out of InitAds.
    if (loaded) {
      adsDataItemCollection = std::move(*loaded);
    } else {
      eng::log::error("{}", error);
      ResetData();
    }
  } else {
    ResetData();
  }
  adsDataItemCollection.UpdateAdsCollection(adsSettings);
}

void BaseAdsController::ResetData() {
  adsDataItemCollection = AdsDataCollection(adsSettings);
  SaveAdsData();
}

void BaseAdsController::SaveAdsData() {
  if (!eng::files::writeNoTruncate(dataPath, nrbf::writeStringRecord(adsDataItemCollection.toJson())))
    throw AdsDataWriteError("could not write " + dataPath.string());
}

AdsSetting BaseAdsController::GetAdsSettingByName(std::string_view name) const {
  for (const auto& s : adsSettings)
    if (s.adsName == name) return s;
  // An unknown name gets the default rule: one ad per window and 1800 seconds between ads.
  return AdsSetting{};
}

bool BaseAdsController::CanShowAds(std::string_view adsName) {
  return adsDataItemCollection.CanShowAds(adsName, GetAdsSettingByName(adsName));
}

void BaseAdsController::OnWatchAdsCompleted(std::string_view adsName) {
  // Counted in memory before saving, so the ad still counts for this run if the save throws.
  adsDataItemCollection.OnWatchAdsCompleted(adsName);
  SaveAdsData();
}

void BaseAdsController::ResetAdsCount(std::string_view adsName) { adsDataItemCollection.ResetAdsCount(adsName); }

int BaseAdsController::GetAdsCooldown(std::string_view adsName) {
  return adsDataItemCollection.GetAdsCooldown(adsName, GetAdsSettingByName(adsName));
}

int BaseAdsController::GetAdsCooldownSecond(std::string_view adsName) {
  return adsDataItemCollection.GetAdsCooldownSecond(adsName, GetAdsSettingByName(adsName));
}

bool BaseAdsController::IsRewardVideoAdsReady() {
  for (auto* p : liveProviders())
    if (p->IsVideoRewardAdsReady()) return true;
  return false;
}

void BaseAdsController::ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) {
  // With no provider ready, neither callback is ever called, so a caller must not wait for one.
  if (!IsRewardVideoAdsReady()) return;
  for (auto* p : liveProviders()) {
    if (p->IsVideoRewardAdsReady()) {
      p->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
      return;
    }
  }
}

bool BaseAdsController::IsInterstitialReady() {
  for (auto* p : liveProviders())
    if (p->IsInterstitialAdsReady()) return true;
  return false;
}

void BaseAdsController::ShowInterstitial(std::function<void()> OnShowCompleted) {
  if (!IsInterstitialReady()) return;
  for (auto* p : liveProviders()) {
    if (p->IsInterstitialAdsReady()) {
      p->ShowInterstitial();
      // Called as soon as the provider's ShowInterstitial returns, whether or not the ad has
      // closed by then.
      if (OnShowCompleted) OnShowCompleted();
      return;
    }
  }
}

}  // namespace calmora
