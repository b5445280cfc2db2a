/*
 * Builds an EventItem from a name and its parameters, stamps it with the SDK's clock and hands it
 * to ZRKBehaviour, whose queue decides when it is sent.
 */
#include "game/sdk/zrk_analytics.h"

#include "engine/core/log.h"
#include "game/sdk/zrk_behaviour.h"
#include "game/sdk/zrk_durations.h"

#include <algorithm>
#include <cctype>

namespace calmora::ZRKAnalytics {

void LogEvent(std::string_view eventName, const std::vector<Parameter>& parameters) {
  ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
  if (!sdk) return;
  // The test also holds for an empty range, so empty and blank names share one exit. isspace needs
  // the unsigned char, as negative values are undefined for it.
  if (std::all_of(eventName.begin(), eventName.end(), [](unsigned char c) { return std::isspace(c); })) {
    eng::log::error("eventName is null or empty!!");
    return;
  }
  EventItem item{std::string(eventName)};
  item.AddParameter(Parameter("utcTime", sdk->GetUTCTimeInTicks()));
  for (const auto& p : parameters) {
    if (p.name.empty()) {
      eng::log::error("Parameter name is null or empty!!");
      continue;
    }
    item.AddParameter(p);
  }
  sdk->AddLogRequestToQueue(std::move(item));
}

void TimePlayLog() {
  int d = ZRKTimePlay::GetDuration();
  if (d < 1) return;
  LogEvent("time_play_log", {Parameter("duration", std::to_string(d))});
}

}  // namespace calmora::ZRKAnalytics
