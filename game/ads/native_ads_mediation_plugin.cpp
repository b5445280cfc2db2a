/*
 * Passes native ad requests to the platform class over a bridge that takes text arguments, and
 * turns the answers into C++ values. Loads and shows give no direct result: a routine reads a
 * status number until it signals an end or the polls run out, then runs the caller's callback. The
 * controller creates, loads and shows an ad under one id, then reads its texts, pictures and
 * revenue with the same id. One instance is registered as the service and initialises the platform
 * plugin at start.
 */
#include "game/ads/native_ads_mediation_plugin.h"

#include "engine/core/log.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/sched/waits.h"
#include "game/ads/base64.h"

#include <charconv>

namespace calmora {
namespace {

eng::PlatformBridge& bridge() { return eng::currentPlatform().bridge(); }
std::string idArg(int id) { return std::to_string(id); }

}  // namespace

std::function<eng::Event<>*(eng::GameObject&)> NativeAdsMediationPlugin::buttonOf;

void NativeAdsMediationPlugin::onCreate() {
  // The first instance stays the service. A later one removes its own game object and returns
  // before registering itself.
  if (auto* other = eng::service<NativeAdsMediationPlugin>(); other && other != this) {
    world().destroy(gameObject());
    return;
  }
  eng::provideService(*this);
}

void NativeAdsMediationPlugin::start() {
  // A duplicate is not the registered service, so it does not initialise the platform plugin a
  // second time.
  if (eng::service<NativeAdsMediationPlugin>() == this) InitNativeAdsPlugin();
}

void NativeAdsMediationPlugin::onDestroy() { eng::withdrawService(*this); }

void NativeAdsMediationPlugin::InitNativeAdsPlugin() {
  eng::log::debug("Call InitNativeAdsPlugin");
  bridge().call(androidJavaNativeAds, "InitNativeAdsPlugin", {"currentActivity"});
}

int NativeAdsMediationPlugin::GetIdLayoutNative() { return bridge().callInt(androidJavaNativeAds, "GetIdAdsLayout"); }

// callInitSuccess runs before this method returns and means that the request was handed over, not
// that an ad is loaded. The last callback is unnamed and never runs.
void NativeAdsMediationPlugin::CreateNativeAds(int idAds, const std::string& idAdUnit,
                                               std::function<void()> callInitSuccess, std::function<void()>) {
  bridge().call(androidJavaNativeAds, "CreateNativeAds", {idArg(idAds), idAdUnit});
  if (callInitSuccess) callInitSuccess();
}

// Despite its name, callInit runs once the ad has loaded. The load is requested first so that the
// poll reads the status of this request.
void NativeAdsMediationPlugin::LoadNativeAds(int idAds, std::function<void()> callInit,
                                             std::function<void()> callError) {
  bridge().call(androidJavaNativeAds, "LoadNativeAds", {idArg(idAds)});
  eng::log::debug("Native Ads {} load started", idAds);
  LoadNativeAdsStatus(idAds, std::move(callInit), std::move(callError));
}

void NativeAdsMediationPlugin::LoadNativeAdsStatus(int idAds, std::function<void()> callInit,
                                                   std::function<void()> callError) {
  startRoutine(LoadPoll(idAds, std::move(callInit), std::move(callError)));
}

// Status 0 means still loading, 1 loaded and 2 failed. The callbacks are taken by value because
// the coroutine goes on after its caller has returned, when references could dangle.
eng::Routine NativeAdsMediationPlugin::LoadPoll(int idAds, std::function<void()> callInit,
                                                std::function<void()> callError) {
  co_await eng::seconds(kPollSeconds);
  for (int polls = 1;; ++polls) {
    int status = bridge().callInt(androidJavaNativeAds, "GetNativeLoadStatus", {idArg(idAds)});
    // This overrides the answer just read, so poll 50 cannot succeed: the last one that can is
    // poll 49, about 49 x 0.2 = 9.8 s after the request.
    if (polls >= kLoadPolls) status = 2;  // given up after about ten seconds
    if (status == 2) {
      eng::log::debug("Native Ads {} load failed", idAds);
      if (callError) callError();
      co_return;
    }
    if (status == 1) {
      eng::log::debug("Native Ads {} loaded", idAds);
      if (callInit) callInit();
      co_return;
    }
    // An unknown status ends the polling without running either callback.
    if (status != 0) {
      eng::log::debug("Case out");
      co_return;
    }
    eng::log::debug("Native Ads {} loading", idAds);
    co_await eng::seconds(kPollSeconds);
  }
}

// Answers yes or no, not an id; the controller takes true as an ad ready to show.
bool NativeAdsMediationPlugin::GetIdAdsLoaders(int idAds) {
  return bridge().callBool(androidJavaNativeAds, "GetIdAdsLoaders", {idArg(idAds)});
}

// callStart runs at once, while callSuccess waits for the revenue status, so a show that is not
// reported paid in time ends in callError.
void NativeAdsMediationPlugin::OnShowAdsNative(int idAds, std::function<void()> callStart,
                                               std::function<void()> callSuccess, std::function<void()> callError) {
  bridge().call(androidJavaNativeAds, "ShowAds", {idArg(idAds)});
  if (callStart) callStart();
  CheckNativeAdsRevenue(idAds, std::move(callSuccess), std::move(callError));
}

void NativeAdsMediationPlugin::CheckNativeAdsRevenue(int idAds, std::function<void()> callSuccess,
                                                     std::function<void()> callError) {
  startRoutine(RevenuePoll(idAds, std::move(callSuccess), std::move(callError)));
}

// Same scheme as LoadPoll, with status 1 for a paid impression and a limit of 10 polls: the last
// answer that can succeed is that of poll 9, about 1.8 s after the request.
eng::Routine NativeAdsMediationPlugin::RevenuePoll(int idAds, std::function<void()> callSuccess,
                                                   std::function<void()> callError) {
  co_await eng::seconds(kPollSeconds);
  for (int polls = 1;; ++polls) {
    int status = bridge().callInt(androidJavaNativeAds, "GetNativeRevenueListenerStatus", {idArg(idAds)});
    if (polls >= kRevenuePolls) status = 2;  // the impression must be paid within about two seconds
    if (status == 2) {
      eng::log::debug("Native Ads {} revenue failed", idAds);
      ShowFrameLayout(idAds, false);
      // A failed impression gives up the ad, so the slot has to load another. This comes before
      // callError, so that a load started there is not destroyed by this call.
      DestroyNativeAds(idAds);
      if (callError) callError();
      co_return;
    }
    if (status == 1) {
      eng::log::debug("Native Ads {} revenue paid", idAds);
      // The ad itself is not destroyed here, because callSuccess still reads its texts, pictures
      // and revenue through the same id.
      ShowFrameLayout(idAds, false);
      if (callSuccess) callSuccess();
      co_return;
    }
    if (status != 0) {
      eng::log::debug("Case out");
      co_return;
    }
    eng::log::debug("Native Ads {} revenue status {}", idAds, status);
    co_await eng::seconds(kPollSeconds);
  }
}

// Makes a click on the object call the named platform method with the slot id. A null object, an
// unset buttonOf or an object without a button is skipped silently.
void NativeAdsMediationPlugin::registerClick(eng::GameObject* obj, int idAds, const char* call) {
  if (!obj || !buttonOf) return;
  eng::Event<>* click = buttonOf(*obj);
  if (!click) return;
  // The controller registers again after each successful show; without the removal one click would
  // send several calls. Listeners that others added to this event go too.
  click->removeAllListeners();
  // The listener owns copies of both strings and does not capture `this`, so it does not depend on
  // this component staying alive.
  std::string cls = androidJavaNativeAds, method = call;
  click->addListener([cls, method, idAds] { bridge().call(cls, method, {idArg(idAds)}); });
}

void NativeAdsMediationPlugin::RegisterIcon(eng::GameObject* o, int id) { registerClick(o, id, "RegisterIcon"); }
void NativeAdsMediationPlugin::RegisterTitle(eng::GameObject* o, int id) { registerClick(o, id, "RegisterTitle"); }
void NativeAdsMediationPlugin::RegisterBodyText(eng::GameObject* o, int id) {
  registerClick(o, id, "RegisterBodyText");
}
// The platform method names differ from the C++ ones here and for the ad choices and star rating
// below.
void NativeAdsMediationPlugin::RegisterAdvertiserTxt(eng::GameObject* o, int id) {
  registerClick(o, id, "RegisterAdvertiser");
}
void NativeAdsMediationPlugin::RegisterImageContent(eng::GameObject* o, int id) {
  registerClick(o, id, "RegisterImageContent");
}
void NativeAdsMediationPlugin::RegisterInstall(eng::GameObject* o, int id) { registerClick(o, id, "RegisterInstall"); }
void NativeAdsMediationPlugin::RegisterAdChoces(eng::GameObject* o, int id) {
  registerClick(o, id, "RegisterAdChoices");
}
void NativeAdsMediationPlugin::RegisterStarRating(eng::GameObject* o, int id) {
  registerClick(o, id, "RegisterRating");
}

std::string NativeAdsMediationPlugin::text(const char* call, int idAds) {
  return bridge().callString(androidJavaNativeAds, call, {idArg(idAds)});
}

double NativeAdsMediationPlugin::number(const char* call, int idAds) {
  // The bridge carries no doubles: the plugin answers with decimal text.
  std::string s = text(call, idAds);
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars ignores the locale and stops at the first character that does not fit: "4.5" gives
  // 4.5, but "4,5" gives 4. Empty, non-numeric or out-of-range text gives 0, which callers cannot
  // tell from a real zero.
  return r.ec == std::errc() ? v : 0.0;
}

std::string NativeAdsMediationPlugin::GetTitleTxt(int id) { return text("GetTitleTxt", id); }
std::string NativeAdsMediationPlugin::GetBodyTxt(int id) { return text("GetBodyTxt", id); }
std::string NativeAdsMediationPlugin::GetAdvertiserTxt(int id) { return text("GetAdvertiserTxt", id); }
std::string NativeAdsMediationPlugin::GetInstallTxt(int id) { return text("GetInstallTxt", id); }
PluginPicture NativeAdsMediationPlugin::GetIcon(int id) { return GetTextureFromString(text("GetIcon", id)); }
PluginPicture NativeAdsMediationPlugin::GetImageContent(int id) {
  return GetTextureFromString(text("GetImageContent", id));
}
PluginPicture NativeAdsMediationPlugin::GetImageAdChoices(int id) {
  return GetTextureFromString(text("GetImageAdChoices", id));
}
PluginPicture NativeAdsMediationPlugin::GetStarRating(int id) {
  return GetTextureFromString(text("GetRatingImage", id));
}
double NativeAdsMediationPlugin::GetStarRatingDouble(int id) { return number("GetStarRating", id); }
// Asked without a slot id, unlike the per-slot getters around it, so nothing in the call ties the
// answer to one slot.
std::string NativeAdsMediationPlugin::GetAdUnitID() { return bridge().callString(androidJavaNativeAds, "adUnitId"); }
double NativeAdsMediationPlugin::GetAdRevenue(int id) { return number("GetRevenues", id); }
std::string NativeAdsMediationPlugin::GetNetworkName(int id) { return text("GetNetworkNames", id); }
std::string NativeAdsMediationPlugin::GetPlacement(int id) { return text("GetPlacement", id); }

PluginPicture NativeAdsMediationPlugin::GetTextureFromString(const std::string& str) {
  // Empty text counts as no picture and is not logged; only text that decodes to nothing usable
  // gives a warning.
  if (str.empty()) return {};
  auto bytes = base64Decode(str);
  if (!bytes || bytes->empty()) {  // the placeholder rather than a broken picture
    eng::log::warn("Native ad picture is not valid Base64");
    return {};
  }
  return {false, std::move(*bytes)};
}

void NativeAdsMediationPlugin::SetNativeLayout(int id) {
  bridge().call(androidJavaNativeAds, "SetNativeLayout", {idArg(id)});
}
void NativeAdsMediationPlugin::DestroyNativeAds(int id) {
  bridge().call(androidJavaNativeAds, "DestroyNativeAds", {idArg(id)});
}
void NativeAdsMediationPlugin::ShowFrameLayout(int id, bool isShow) {
  bridge().call(androidJavaNativeAds, "ShowFrameLayout", {idArg(id), isShow ? "true" : "false"});
}
void NativeAdsMediationPlugin::ShowFrameTest() { bridge().call(androidJavaNativeAds, "ShowFrameTest"); }
void NativeAdsMediationPlugin::StaticMethodFromAndroid() { eng::log::debug("Static Method called from Android!"); }

}  // namespace calmora
