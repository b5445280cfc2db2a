#pragma once
// Turns what the game sent the emulator, and what it was answered, into the dashboard's lists:
// "analytics" (one entry per event), "logins", "batches", "actions", "updates", "campaigns" and
// "creatives". Anything else passes unrecorded.
#include "tools/services/activity_feed.h"
#include "tools/services/emulator_message.h"

namespace calmora::services {

void recordTraffic(ActivityFeed& feed, const EmulatorRequest& request, const EmulatorResponse& response);

}  // namespace calmora::services
