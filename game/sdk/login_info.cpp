/*
 * Fills the login record from the running platform and renders it as JSON. Without a platform the
 * device id and version stay empty, so IsValid returns false.
 */
#include "game/sdk/login_info.h"

#include "game/sdk/constants.h"
#include "game/sdk/zrk_platform.h"

#include <nlohmann/json.hpp>

namespace calmora {

// Platform kinds other than iOS and web report Android, as does a missing platform.
int LoginInfo::GetOS() {
  eng::IPlatform* p = ZRKPlatform::Get();
  if (!p) return kAndroid;
  switch (p->kind()) {
    case eng::PlatformKind::IOS: return kIOS;
    case eng::PlatformKind::Web: return kWebPlayer;
    default: return kAndroid;
  }
}

LoginInfo::LoginInfo(std::string appId_) : appId(std::move(appId_)), os(GetOS()) {
  if (eng::IPlatform* p = ZRKPlatform::Get()) {
    deviceId = p->deviceUniqueId();
    version = p->appVersion();
    if (os != kWebPlayer) pkName = p->packageName();
  }
}

LoginInfo::LoginInfo(std::string appId_, int os_) : LoginInfo(std::move(appId_)) {
  os = os_;
  // The delegated constructor chose the package by the detected os, so it is chosen again for the
  // given one: os 3 leaves it empty even on a phone.
  pkName.clear();
  if (os != kWebPlayer)
    if (eng::IPlatform* p = ZRKPlatform::Get()) pkName = p->packageName();
}

std::string LoginInfo::ToJson() const {
  nlohmann::ordered_json j;
  j["appId"] = appId;
  j["deviceId"] = deviceId;
  j["version"] = version;
  j["os"] = os;
  j["pkName"] = pkName;
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads the Constants when the object is made, so later changes to them reach new responses only.
LoginResponse::LoginResponse()
    : logBatchSize(Constants::LogBatchSize), delayTimeSendScore(Constants::DelayTimeSendScore) {}

}  // namespace calmora
