/*
 * Holds the player's state in memory and stores it whole on each save. Saving turns the state into
 * JSON, scrambles it as UTF-16 and writes it as UTF-8; loading takes the same steps backwards.
 * When the file is missing, cannot be read or does not parse, a fresh state is saved in its place.
 */
#include "game/services/data_controller.h"

#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/storage/files.h"
#include "engine/storage/json_limits.h"
#include "engine/storage/persistent_path.h"
#include "game/services/tool_helper.h"
#include "game/services/utils.h"

#include <cstdlib>

namespace calmora {

std::u16string DataController::scrambleKey() {
  // The historic key of existing saves; an environment override exists for installations
  // that want their own. It must stay 11 ASCII characters so scrambled text stays valid.
  static const std::u16string key = [] {
    // Read once, at the first call, so a later change of the variable has no effect in this run.
    // An empty variable counts as unset.
    const char* env = std::getenv("CALMORA_SAVE_KEY");
    std::string k = env && *env ? env : "c4lm0r4Key!";
    return eng::utf8ToUtf16(k);
  }();
  return key;
}

std::filesystem::path DataController::filePath() const { return eng::PersistentPath::get() / kFileName; }

void DataController::onCreate() {
  eng::provideService(*this);
  LoadData();
}

void DataController::onDestroy() { eng::withdrawService(*this); }

void DataController::LoadData() {
  auto path = filePath();
  if (eng::files::exists(path)) {
    auto bytes = eng::files::readAll(path, eng::jsonlimits::kStoredFileBytes);
    if (bytes) {
      // Applying the same XOR a second time restores the text, so loading needs the very key that
      // was used for saving.
      std::u16string plain = Utils::XOROperator(eng::utf8ToUtf16(*bytes), scrambleKey());
      std::string error;
      if (auto data = GameData::fromJson(eng::utf16ToUtf8(plain), &error)) {
        gameData = std::move(*data);
        return;
      }
      eng::log::error("{}", error);
    } else {
      eng::log::error("Could not read {}", path.string());
    }
  }
  ResetData();
}

void DataController::ResetData() {
  gameData = GameData{};
  gameData.TimeStamp = ToolHelper::ConvertToUnixTimeNow();
  SaveData();
}

bool DataController::SaveData() {
  std::u16string scrambled = Utils::XOROperator(eng::utf8ToUtf16(gameData.toJson()), scrambleKey());
  // Written atomically so a crash mid-save never leaves a broken or empty file.
  return eng::files::writeAtomic(filePath(), eng::utf16ToUtf8(scrambled));
}

bool DataController::IsNewDay(double timeCheck) const {
  // The comparison is strict, so the exact moment in timeCheck is not yet a new day. A default of
  // 0 lies in the past and counts as one.
  bool isNew = timeCheck < Utils::ConvertToUnixTime(DateTime::localNow());
  if (isNew) eng::log::info("New Day");
  else eng::log::info("Not New Day");
  return isNew;
}

double DataController::NextLocalMidnight() {
  // date() clears the time of day, so at 15:30 on 10 May the sum gives 00:00 on 11 May.
  return Utils::ConvertToUnixTime(DateTime::localNow().date()) + 86400.0;
}

void DataController::SetNewDayReward() {
  gameData.timeRewardDaily = NextLocalMidnight();
  SaveData();
}

void DataController::SetNewDayRewardFortune() {
  gameData.fortuneCookiesDayReward = NextLocalMidnight();
  SaveData();
}

}  // namespace calmora
