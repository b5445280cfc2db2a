#pragma once
// The run report's "ads" state and the script commands' entry points.
#include "game/ads/ad_kind.h"

#include <string>
#include <string_view>

namespace calmora {

// {"loaded": {kind: bool...}, "shown": [{"kind", "placement"}...], "rewards": n, "closed": n}
std::string adsStateJson();

// "ads fill RATE": the share of loads the local networks fill (0..1). False when out of range.
bool setAdsFillRate(double rate);
// "ads fail-next KIND": the next load of that kind fails. False for an unknown kind.
bool failNextAdLoad(std::string_view kind);
// "ad-close": closes the full-screen ad on screen (a rewarded one not yet paid pays nothing).
bool closeAdOnScreen();
// "ad-watch": the rewarded ad on screen closes as soon as it has paid. The command then runs
// frames while adOnScreen() holds. False when no rewarded ad is on screen.
bool watchRewardedToEnd();
bool adOnScreen();

}  // namespace calmora
