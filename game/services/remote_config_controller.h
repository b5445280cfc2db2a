#pragma once
// Owns every remotely changeable document: cached in the stored settings, replaced by the
// values of one fetch per run. Also the one door to analytics.
#include "engine/scene/component.h"
#include "game/services/config_types.h"
#include "game/services/remote_config_service.h"
#include "engine/loop/services.h"

#include <functional>
#include <string>
#include <vector>

namespace calmora {

class RemoteConfigController : public eng::Component {
  ENG_COMPONENT(RemoteConfigController)
 public:
  ConfigAds configAds;
  std::vector<ToyData> toyDatas;
  std::vector<FortuneCookiesData> fortuneCookiesDatas;
  std::vector<PopupContinueData> popupContinueDatas;
  std::vector<ProcessRelaxData> processRelaxDatas;
  std::vector<ModelOfferData> modelOfferDatas;
  std::vector<DeviceidTestAdsmaxdebug> deviceidTestAdsmaxdebugs;
  bool isFetchComplete = false;

  void onCreate() override;
  void start() override;
  void onDestroy() override;

  void GetData();
  void InitRemoteConfig(std::function<void()> callInitComplete);
  void OnFetchCompleted(const FetchResult& fetchTask);
  void GetRemoteData(const std::string& nameRemote);

  PopupContinueData GetQuotaContinue() const;
  ProcessRelaxData GetDataProcessRelax() const;
  ModelOfferData GetModelOfferData() const;

  void FASetEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

  static std::string cacheKey(std::string_view remoteKey);

 private:
  // Parses text into the field of the named document (upper case); false when it does not parse.
  bool applyDocument(const std::string& upperName, const std::string& text);
  std::function<void()> callInitComplete_;
};

}  // namespace calmora
