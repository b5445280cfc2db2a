#pragma once
// The ads campaign fetch and the ad action report. Both need a login; while logged out they
// are dropped without a callback.
#include "game/sdk/ads_models.h"

#include <functional>
#include <optional>
#include <string>

namespace calmora::ZRKAds {

std::string RequestAdsUrl();
std::string ActionAdUrl();

// onComplete gets the decoded campaign, none for an empty answer.
void RequestAdsCampaign(std::function<void(const std::optional<Campaign>&)> onComplete);
void ActionAds(int act, int type, const std::string& campId, std::function<void()> onComplete = {});

}  // namespace calmora::ZRKAds
