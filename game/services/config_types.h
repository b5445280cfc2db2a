#pragma once
// The remote configuration documents' records. Member names are the JSON member names.
#include <string>
#include <vector>

namespace calmora {

struct ConfigAds {
  int StartToyCount = 0;
  int HomeCount = 0;
  int TimeCheckforNextAd = 0;
  int TimeCheckforNextFortune = 0;
  bool isResetSkinModelNewDay = false;
  bool fortuneCookiesOn = false;
};

struct ToyData {
  std::string id;
  int type = 0;
  int price = 0;
  int feature = 0;
  int tag = 0;  // 0 plain, 1 new, 2 hot
};

struct FortuneCookiesData {
  int id = 0;
  std::string message;
};

struct PopupContinueData {
  std::string ID_Game;
  int Quota_Before = 0;
  int Quota_After = 0;
};

struct ProcessRelaxData {
  std::string ID;
  int Score = 0;
};

struct ModelOfferData {
  std::string ID_Game;
  int Quota_Model = 0;
  int Cooldown = 0;
};

struct DeviceidTestAdsmaxdebug {
  std::string id;
};

// Parsers: true and `out` filled on success; false with `error` set, `out` untouched.
// Missing members keep their zero values; unknown members are ignored.
bool parseConfigAds(const std::string& text, ConfigAds& out, std::string& error);
bool parseToyDatas(const std::string& text, std::vector<ToyData>& out, std::string& error);
bool parseFortuneCookies(const std::string& text, std::vector<FortuneCookiesData>& out, std::string& error);
bool parsePopupContinue(const std::string& text, std::vector<PopupContinueData>& out, std::string& error);
bool parseProcessRelax(const std::string& text, std::vector<ProcessRelaxData>& out, std::string& error);
bool parseModelOffer(const std::string& text, std::vector<ModelOfferData>& out, std::string& error);
bool parseDeviceIds(const std::string& text, std::vector<DeviceidTestAdsmaxdebug>& out, std::string& error);

}  // namespace calmora
