/*
 * Starts both tuning values at their defaults, before any assignment.
 */
#include "game/sdk/constants.h"

namespace calmora {

int Constants::LogBatchSize = Constants::kDefaultLogBatchSize;
int Constants::DelayTimeSendScore = Constants::kDefaultDelayTimeSendScore;

}  // namespace calmora
