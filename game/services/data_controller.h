#pragma once
// Holds the saved player state for the whole run and writes it to "data.dat", scrambled.
#include "engine/scene/component.h"
#include "game/services/game_data.h"
#include "engine/loop/services.h"

#include <filesystem>
#include <string>

namespace calmora {

class DataController : public eng::Component {
  ENG_COMPONENT(DataController)
 public:
  static constexpr const char* kFileName = "data.dat";
  // The scramble key; kept in a setting so it is not fixed in code paths that read it.
  static std::u16string scrambleKey();

  GameData gameData;

  void onCreate() override;
  void onDestroy() override;

  bool SaveData();
  void LoadData();
  void ResetData();
  bool IsNewDay(double timeCheck) const;
  void SetNewDayReward();
  void SetNewDayRewardFortune();

  // Day-clock seconds of the next local midnight.
  static double NextLocalMidnight();
  std::filesystem::path filePath() const;
};

}  // namespace calmora
