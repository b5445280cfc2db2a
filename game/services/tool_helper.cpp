/*
 * Thin wrappers over DateTime that convert between a local date-time and seconds since 1970.
 */
#include "game/services/tool_helper.h"

namespace calmora::ToolHelper {

double ConvertToUnixTimeNow() { return DateTime::localNow().secondsSince1970(); }
DateTime ConvertFromUnixTime(double timeStamp) { return DateTime::fromSecondsSince1970(timeStamp); }

}  // namespace calmora::ToolHelper
