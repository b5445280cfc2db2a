#pragma once
// Unix-clock seconds: local wall-clock date-time minus 1970-01-01, with no zone conversion.
#include "game/services/date_time.h"

namespace calmora::ToolHelper {

double ConvertToUnixTimeNow();
DateTime ConvertFromUnixTime(double timeStamp);

}  // namespace calmora::ToolHelper
