/*
 * Resolves creative names to paths, tests whether the files exist and writes the action report. A
 * rejected name or an absent data folder gives an empty path, which the tests count as not
 * available.
 */
#include "game/sdk/ads_models.h"

#include "engine/storage/files.h"
#include "engine/storage/persistent_path.h"

#include <nlohmann/json.hpp>

namespace calmora {

std::filesystem::path AdsFolder() {
  const auto& dir = eng::PersistentPath::get();
  return dir.empty() ? std::filesystem::path() : dir / kAdsFolderName;
}

std::filesystem::path AdsFilePath(const std::string& fileName) {
  if (!eng::files::isSafeFileName(fileName)) return {};
  auto dir = AdsFolder();
  return dir.empty() ? dir : dir / fileName;
}

namespace {
bool fileThere(const std::string& fileName) {
  auto path = AdsFilePath(fileName);
  return !path.empty() && eng::files::exists(path);
}
}  // namespace

bool AdsItem::IsAdsAvaiable() const { return fileThere(name); }
bool ZRKAdsData::IsAdsAvaiable() const { return fileThere(fileName); }

std::string ActionAdsData::ToJson() const {
  // The ordered type writes campId, act, type as inserted; plain json would sort the keys.
  nlohmann::ordered_json j;
  j["campId"] = campId;
  j["act"] = act;
  j["type"] = type;
  // Invalid UTF-8 in campId becomes the replacement character, where the default handler would
  // throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace calmora
