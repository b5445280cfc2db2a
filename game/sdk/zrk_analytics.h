#pragma once
// The game's door to the SDK's event log.
#include "game/sdk/parameter.h"

#include <string_view>
#include <vector>

namespace calmora::ZRKAnalytics {

// Queues the event with "utcTime" first; blank names are refused, parameters without a name
// skipped. Nothing happens without an SDK object.
void LogEvent(std::string_view eventName, const std::vector<Parameter>& parameters = {});
// Reports the play time since the last login as "time_play_log", when at least one second.
void TimePlayLog();

}  // namespace calmora::ZRKAnalytics
