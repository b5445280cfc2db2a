/*
 * Builds the address and JSON body of the app-update query and posts them through the SDK object,
 * which decodes the answer.
 */
#include "game/sdk/zrk_app.h"

#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_behaviour.h"
#include "game/sdk/zrk_json.h"

namespace calmora::ZRKApp {

std::string GetUpdateUrl() { return DomainHelper::FormatUrl(DomainHelper::domainZRK, "/api/app/getUpdate"); }

std::string BuildUpdateBody(std::string_view lang) {
  ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
  // Without an SDK object the body is still built, from a record with an empty app id.
  LoginInfo info = sdk ? sdk->GetLoginInfo(sdk->appId) : LoginInfo(std::string());
  return ZRKJson::WriteUpdateQuery(info, lang, ZRKBehaviour::GetSDKVersion());
}

// The query passes forceAuthen as false, so it goes out before login too; sendMainThread still
// attaches a token if one is held.
void GetUpdate(std::string_view lang, std::function<void(const UpdateInfo&)> onSuccess,
               std::function<void(int64_t, const std::string&)> errorCallback) {
  ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
  if (!sdk) return;
  RequestInfo request(GetUpdateUrl(), "POST");
  request.SetBodyRaw(BuildUpdateBody(lang));
  // Decoded with the answer, off the main thread; an empty or broken answer calls neither callback.
  sdk->SendRequest<UpdateInfo>(
      std::move(request),
      [onSuccess = std::move(onSuccess)](const std::optional<UpdateInfo>& info) {
        if (info && onSuccess) onSuccess(*info);
      },
      std::move(errorCallback), false);
}

}  // namespace calmora::ZRKApp
