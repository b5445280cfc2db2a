#pragma once
// The bridge to the platform plugin that renders the mediation SDK's native ads. Slots are
// addressed by integer id; loads and impressions are followed by polling every 0.2 s, a load
// for at most 50 polls and an impression for at most 10.
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "engine/loop/services.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace calmora {

// A picture handed over by the plugin: encoded image bytes for the view to decode, or the
// placeholder when the plugin had none.
struct PluginPicture {
  bool placeholder = true;
  std::vector<uint8_t> bytes;
};

class NativeAdsMediationPlugin : public eng::Component {
  ENG_COMPONENT(NativeAdsMediationPlugin)
 public:
  // The plugin's platform class (a build setting of the plugin).
  static constexpr const char* kPluginClass = "com.calmora.nativeads.NativeAdsPlugin";
  static constexpr double kPollSeconds = 0.2;
  static constexpr int kLoadPolls = 50;
  static constexpr int kRevenuePolls = 10;

  // The registered bridge; a second one destroys its own object.
  static NativeAdsMediationPlugin* Instance() { return eng::service<NativeAdsMediationPlugin>(); }
  // The click event of the button on an object, or null when it has none. The UI layer sets
  // this; until then no object counts as a button.
  static std::function<eng::Event<>*(eng::GameObject&)> buttonOf;

  std::string androidJavaNativeAds = kPluginClass;
  bool isDontDestroyOnLoad = true;

  void onCreate() override;
  void start() override;
  void onDestroy() override;

  void InitNativeAdsPlugin();
  int GetIdLayoutNative();
  void CreateNativeAds(int idAds, const std::string& idAdUnit, std::function<void()> callInitSuccess,
                       std::function<void()> callError);
  void LoadNativeAds(int idAds, std::function<void()> callInit, std::function<void()> callError);
  void LoadNativeAdsStatus(int idAds, std::function<void()> callInit, std::function<void()> callError);
  bool GetIdAdsLoaders(int idAds);
  void OnShowAdsNative(int idAds, std::function<void()> callStart, std::function<void()> callSuccess,
                       std::function<void()> callError);
  void CheckNativeAdsRevenue(int idAds, std::function<void()> callSuccess, std::function<void()> callError);

  void RegisterIcon(eng::GameObject* obj, int idAds);
  void RegisterTitle(eng::GameObject* obj, int idAds);
  void RegisterBodyText(eng::GameObject* obj, int idAds);
  void RegisterAdvertiserTxt(eng::GameObject* obj, int idAds);
  void RegisterImageContent(eng::GameObject* obj, int idAds);
  void RegisterInstall(eng::GameObject* obj, int idAds);
  void RegisterAdChoces(eng::GameObject* obj, int idAds);
  void RegisterStarRating(eng::GameObject* obj, int idAds);

  std::string GetTitleTxt(int idAds);
  std::string GetBodyTxt(int idAds);
  std::string GetAdvertiserTxt(int idAds);
  std::string GetInstallTxt(int idAds);
  PluginPicture GetIcon(int idAds);
  PluginPicture GetImageContent(int idAds);
  PluginPicture GetImageAdChoices(int idAds);
  PluginPicture GetStarRating(int idAds);  // the rating picture
  double GetStarRatingDouble(int idAds);
  std::string GetAdUnitID();
  double GetAdRevenue(int idAds);
  std::string GetNetworkName(int idAds);
  std::string GetPlacement(int idAds);
  static std::string GetAdFormat() { return "Native"; }
  static std::string GetAdUnitName() { return "calmora_mediation_native"; }
  static PluginPicture GetTextureFromString(const std::string& str);
  void SetNativeLayout(int idAds);
  void DestroyNativeAds(int idAds);
  void ShowFrameLayout(int idAds, bool isShow);
  void ShowFrameTest();
  void StaticMethodFromAndroid();

 private:
  eng::Routine LoadPoll(int idAds, std::function<void()> callInit, std::function<void()> callError);
  eng::Routine RevenuePoll(int idAds, std::function<void()> callSuccess, std::function<void()> callError);
  void registerClick(eng::GameObject* obj, int idAds, const char* call);
  std::string text(const char* call, int idAds);
  double number(const char* call, int idAds);
};

}  // namespace calmora
