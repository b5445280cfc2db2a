#pragma once
// Behaviour of the local test networks, from the "--ads" option ("fill=0.9,latency=0.5").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calmora {

struct LocalAdsConfig {
  double fill = 0.9;        // share of loads that succeed, 0..1
  double latency = 0.5;     // seconds from a load request to its result
  double init = 0.3;        // seconds until an SDK reports it is initialised
  double countdown = 5;     // seconds before an interstitial or app-open ad can be closed
  double rewarded = 15;     // seconds a rewarded video must run to pay
  // Seconds after its countdown ended (the close button showed, or the reward paid) that a
  // full-screen ad closes by itself, for runs nobody watches; none: it waits to be closed.
  std::optional<double> close;
  uint64_t seed = 1;        // of the fill and revenue draws, so runs repeat
};

// Keys fill, latency, init, countdown, rewarded, seed and close (seconds, or "off"), separated
// by commas; keys left out keep their defaults. None (with `error` set) on an unknown key or a value out of range.
std::optional<LocalAdsConfig> parseAdsOptions(std::string_view text, std::string* error = nullptr);

}  // namespace calmora
