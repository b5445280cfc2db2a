/*
 * Builds the two ads requests and hands them to the ZRKBehaviour singleton; without an instance
 * the call ends at once and onComplete does not run.
 */
#include "game/sdk/zrk_ads.h"

#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_behaviour.h"

namespace calmora::ZRKAds {

// Reads the domain at call time, so a later SetDomain changes the result.
std::string RequestAdsUrl() { return DomainHelper::FormatUrl(DomainHelper::domainAds, "/api/ads"); }
std::string ActionAdUrl() { return DomainHelper::FormatUrl(DomainHelper::domainAds, "/api/ads/action"); }

void RequestAdsCampaign(std::function<void(const std::optional<Campaign>&)> onComplete) {
  ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
  if (!sdk) return;
  ZRKBehaviour::SuccessCallback<Campaign> done;
  // Wrapped only when set: a lambda around an empty std::function would itself count as set, and
  // calling it would throw.
  if (onComplete) done = [cb = std::move(onComplete)](const std::optional<Campaign>& c) { cb(c); };
  sdk->SendRequest<Campaign>(RequestInfo(RequestAdsUrl(), "GET"), std::move(done), {}, true);
}

void ActionAds(int act, int type, const std::string& campId, std::function<void()> onComplete) {
  ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
  if (!sdk) return;
  RequestInfo request(ActionAdUrl(), "POST");
  // Fills the body first, as the request is moved away below.
  sdk->GetRequestResolver().Resolve(request, ActionAdsData(campId, act, type));
  ZRKBehaviour::SuccessCallback<std::string> done;
  if (onComplete) done = [cb = std::move(onComplete)](const std::string&) { cb(); };
  sdk->SendRequest<std::string>(std::move(request), std::move(done), {}, true);
}

}  // namespace calmora::ZRKAds
