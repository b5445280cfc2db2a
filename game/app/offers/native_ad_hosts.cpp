/*
 * Compares each host popup's visibility with the previous frame and asks for the native ad to be
 * hidden once the last open one has closed.
 */
#include "game/app/offers/native_ad_hosts.h"

#include "engine/scene/game_object.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/native_ads_controller.h"

namespace calmora {

void NativeAdHosts::update() {
  // A changed host count restarts the record with all closed, so no closing is reported on that
  // frame.
  if (open_.size() != hosts.size()) open_.assign(hosts.size(), 0);
  bool closedNow = false, anyOpen = false;
  for (size_t i = 0; i < hosts.size(); ++i) {
    auto* h = hosts[i].get();
    char isOpen = h && h->activeInHierarchy() ? 1 : 0;
    closedNow = closedNow || (open_[i] && !isOpen);
    anyOpen = anyOpen || isOpen;
    open_[i] = isOpen;
  }
  if (!closedNow || anyOpen) return;
  auto* native = eng::service<NativeAdsController>();
  if (native && native->isShowAd)
    if (auto* m = eng::service<MediationController>()) m->HideNativeAd();
}

}  // namespace calmora
