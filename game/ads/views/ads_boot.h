#pragma once
// What the program sets up for the ads: the "--ads" option, the local native-ads plugin on the
// platform bridge, the slots' buttons and screen test, the ad script commands and the report's
// "ads" state.
#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace calmora {

// "--ads fill=0.9,latency=0.5": the local networks' settings for every context made from now
// on. False with the reason in `error` for a bad value.
bool applyAdsOption(std::string_view text, std::string& error);

// Runs nobody watches (headless): full-screen test ads close by themselves this many seconds
// after their countdown ended, unless "--ads close=..." said otherwise.
void closeUnwatchedAdsAfter(double seconds);

// Script commands: "ads fill RATE", "ads fail-next KIND", "ad-close [SECONDS]" (waits that long,
// 20 s by default, for an ad to show, then closes it), "ad-watch [SECONDS]" (waits for a
// rewarded ad, lets it play until it pays and closes), "inhouse interstitial|video|wait [SECONDS]".
// Report: state.ads and state.inhouse.
void bootAds(eng::Engine& engine);

}  // namespace calmora
