#pragma once
// Process-wide tuning values; a login answer with positive values replaces them.

namespace calmora {

struct Constants {
  static constexpr int kDefaultLogBatchSize = 10;
  static constexpr int kDefaultDelayTimeSendScore = 20;
  static int LogBatchSize;        // events per batch
  static int DelayTimeSendScore;  // seconds between score posts
};

}  // namespace calmora
