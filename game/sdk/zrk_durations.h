#pragma once
// The three duration records. Each is made on first use and kept for the run (a new world, as
// after a restart, gets fresh ones that read the files again).
#include "game/sdk/zrk_duration.h"

#include <string>

namespace calmora {

class ZRKLevelDuration final : public ZRKDuration<int> {
 public:
  static constexpr const char* kFileName = "zrk_level_duration.dat";
  ZRKLevelDuration() : ZRKDuration(kFileName, ZRKDurationMode::SingleKey) {}
  static ZRKLevelDuration& GetInstance();
};

class ZRKTaskQuestDuration final : public ZRKDuration<std::string> {
 public:
  static constexpr const char* kFileName = "zrk_task_duration.dat";
  ZRKTaskQuestDuration() : ZRKDuration(kFileName, ZRKDurationMode::MultipleKey) {}
  static ZRKTaskQuestDuration& GetInstance();
};

class ZRKTimePlay final : public ZRKDuration<std::string> {
 public:
  static constexpr const char* kFileName = "zrk_time_play.dat";
  static constexpr const char* key = "time_play";
  ZRKTimePlay() : ZRKDuration(kFileName, ZRKDurationMode::SingleKey) {}
  static ZRKTimePlay& GetInstance();

  using ZRKDuration::GetDuration;
  using ZRKDuration::Start;
  static void Start();
  static int GetDuration();
  static void Restart();
};

}  // namespace calmora
