/*
 * Maps an ad's type number to one of the store's slots through slot, which serves both lookup and
 * storing by type. Getters return copies and check the file on each call, so an entry stored
 * before its creative is on disk reads as none until the file appears.
 */
#include "game/sdk/zrk_ads_store.h"

namespace calmora {

std::optional<ZRKAdsData> ZRKAdsStore::available(const std::optional<ZRKAdsData>& entry) {
  if (entry && entry->IsAdsAvaiable()) return entry;
  return std::nullopt;
}

std::optional<ZRKAdsData> ZRKAdsStore::GetInterstitialAd(eng::Orientation orientation) const {
  if (orientation == eng::Orientation::LandscapeLeft) return available(adFullLandscape);
  if (orientation == eng::Orientation::Portrait) return available(adFullPortrait);
  return std::nullopt;
}

std::optional<ZRKAdsData> ZRKAdsStore::GetVideoAd(eng::Orientation orientation) const {
  if (orientation == eng::Orientation::LandscapeLeft) return available(videoLandscape);
  if (orientation == eng::Orientation::Portrait) return available(videoPortrait);
  return std::nullopt;
}

// A template so that one switch serves both kinds of store: for a const one it yields pointers to
// const, which GetAdsData needs.
template <typename Store>
auto* ZRKAdsStore::slot(Store& s, int type) {
  using Slot = decltype(&s.icon);
  // A number outside 1 to 7 matches no case and reaches the null return.
  switch (static_cast<ZRKAdsType>(type)) {
    case ZRKAdsType::Icon: return &s.icon;
    case ZRKAdsType::Banner: return &s.banner;
    case ZRKAdsType::Square: return &s.square;
    case ZRKAdsType::AdFullPortrait: return &s.adFullPortrait;
    case ZRKAdsType::AdFullLandscape: return &s.adFullLandscape;
    case ZRKAdsType::VideoAdPortrait: return &s.videoPortrait;
    case ZRKAdsType::VideoAdLandscape: return &s.videoLandscape;
  }
  return static_cast<Slot>(nullptr);
}

std::optional<ZRKAdsData> ZRKAdsStore::GetAdsData(int type) const {
  if (auto* s = slot(*this, type)) return available(*s);
  return std::nullopt;
}

void ZRKAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& ads) {
  // Overwrites the previous entry of that type without checking the file: type 3 replaces square.
  if (auto* s = slot(*this, ads.type)) *s = ZRKAdsData(campaign.id, ads.type, ads.name, campaign.targetUrl);
}

}  // namespace calmora
