#pragma once
// The ads campaign answer, the action report body and one entry of the local ads store.
#include "game/sdk/serializable_object.h"

#include <filesystem>
#include <string>
#include <vector>

namespace calmora {

enum class ZRKAdsType {
  Icon = 1,
  Banner = 2,
  Square = 3,
  AdFullPortrait = 4,
  AdFullLandscape = 5,
  VideoAdPortrait = 6,
  VideoAdLandscape = 7
};
enum class AdsActionType { Show = 1, Click = 2 };

// Creatives live in a folder of their own inside the data folder: their names come from the
// server, and a plain name such as the save's must not reach the game's own files.
inline constexpr const char* kAdsFolderName = "creatives";
std::filesystem::path AdsFolder();  // empty while there is no data folder
// Full path of a creative in that folder; empty when the name is not one plain file name.
std::filesystem::path AdsFilePath(const std::string& fileName);

struct AdsItem {
  int type = 0;
  std::string url;   // download address of the creative
  std::string name;  // file name in the creatives folder
  bool IsAdsAvaiable() const;
};

struct Campaign {
  static constexpr const char* kTypeName = "calmora::Campaign";
  std::string id;
  std::vector<AdsItem> ads;
  std::string targetUrl;
};

struct ActionAdsData final : ISerializableObject {
  std::string campId;
  int act = 0;
  int type = 0;
  ActionAdsData() = default;
  ActionAdsData(std::string campId, int act, int type) : campId(std::move(campId)), act(act), type(type) {}
  std::string ToJson() const override;
};

struct ZRKAdsData {
  std::string id;
  int type = 0;
  std::string fileName;
  std::string urlRedirect;
  ZRKAdsData() = default;
  ZRKAdsData(std::string id, int type, std::string fileName, std::string urlRedirect)
      : id(std::move(id)), type(type), fileName(std::move(fileName)), urlRedirect(std::move(urlRedirect)) {}
  bool IsAdsAvaiable() const;
  std::filesystem::path GetAdsPath() const { return AdsFilePath(fileName); }
};

}  // namespace calmora
