#pragma once
// The local store of in-house ads: one entry per ad kind. An entry counts only while its
// creative file is in the data folder.
#include "engine/platform/platform_types.h"
#include "game/sdk/ads_models.h"

#include <optional>

namespace calmora {

struct ZRKAdsStore {
  std::optional<ZRKAdsData> icon;
  std::optional<ZRKAdsData> banner;
  std::optional<ZRKAdsData> square;
  std::optional<ZRKAdsData> adFullPortrait;
  std::optional<ZRKAdsData> adFullLandscape;
  std::optional<ZRKAdsData> videoPortrait;
  std::optional<ZRKAdsData> videoLandscape;

  std::optional<ZRKAdsData> GetIconAd() const { return available(icon); }
  std::optional<ZRKAdsData> GetBannerAd() const { return available(banner); }
  std::optional<ZRKAdsData> GetSquareAd() const { return available(square); }
  // Landscape-left picks the landscape entry, portrait the portrait one, anything else none.
  std::optional<ZRKAdsData> GetInterstitialAd(eng::Orientation orientation) const;
  std::optional<ZRKAdsData> GetVideoAd(eng::Orientation orientation) const;
  std::optional<ZRKAdsData> GetAdsData(int type) const;
  // Puts the item in the slot of its type; an item of an unknown type changes nothing.
  void UpdateAdsData(const Campaign& campaign, const AdsItem& ads);

 private:
  static std::optional<ZRKAdsData> available(const std::optional<ZRKAdsData>& entry);
  // The slot of a kind, none for an unknown kind; const or not after the store.
  template <typename Store>
  static auto* slot(Store& store, int type);
};

}  // namespace calmora
