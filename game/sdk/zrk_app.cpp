/*
 * Posts the update query on the main thread and turns the answer into an UpdateInfo. The request
 * does not force authentication, so it can go out before any login has succeeded.
 */
#include "game/sdk/zrk_app.h"

#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_behaviour.h"
#include "game/sdk/zrk_json.h"

namespace calmora::ZRKApp {

std::string GetUpdateUrl() { return DomainHelper::FormatUrl(DomainHelper::domainZRK, "/api/app/getUpdate"); }

std::string BuildUpdateBody(std::string_view lang) {
  ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
  // Without an SDK object the body is still built, from a LoginInfo with an empty app id.
  LoginInfo info = sdk ? sdk->GetLoginInfo(sdk->appId) : LoginInfo(std::string());
  return ZRKJson::WriteUpdateQuery(info, lang, ZRKBehaviour::GetSDKVersion());
}

void GetUpdate(std::string_view lang, std::function<void(const UpdateInfo&)> onSuccess,
               std::function<void(int64_t, const std::string&)> errorCallback) {
  ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
  if (!sdk) return;
  RequestInfo request(GetUpdateUrl(), "POST");
  request.SetBodyRaw(BuildUpdateBody(lang));
  // Asking for plain text keeps the parsing in this callback, where a malformed answer is caught
  // and logged; in that case neither caller callback runs.
  sdk->SendRequest<std::string>(
      std::move(request),
      [sdk, onSuccess = std::move(onSuccess)](const std::string& text) {
        if (text.empty()) return;
        UpdateInfo info;
        try {
          ZRKJson::Read(text, info);
        } catch (const std::exception& e) {
          sdk->LogException(e);
          return;
        }
        if (onSuccess) onSuccess(info);
      },
      std::move(errorCallback), false);
}

}  // namespace calmora::ZRKApp
