/*
 * Turns one SDK request into the request type of either transport, the main-thread one or the
 * background one. Both builders copy what they need, so a built request no longer depends on this
 * object.
 */
#include "game/sdk/request_info.h"

#include "engine/storage/json_limits.h"

namespace calmora {

RequestInfo::RequestInfo(std::string apiUrl, std::string method_, std::function<void(const std::string&)> callback_)
    : uri(std::move(apiUrl)), method(std::move(method_)), callback(std::move(callback_)) {}

// The match is exact, so a type such as application/json; charset=utf-8 also gives the empty
// string.
std::string RequestInfo::GetDataString() const {
  if (bodyRaw.empty() || contentType != "application/json") return {};
  return bodyRaw;
}

eng::net::WebRequest RequestInfo::ToWebRequest(const std::string& zrkToken) const {
  eng::net::WebRequest request(method, uri);
  request.setTimeout(kMainThreadTimeoutSeconds);
  request.setMaxResponseBytes(eng::jsonlimits::kAnswerBytes);
  if (!bodyRaw.empty()) request.setBody(bodyRaw);
  if (!zrkToken.empty()) request.setHeader("Authorization", "Bearer " + zrkToken);
  request.setHeader("Content-Type", contentType);
  return request;
}

eng::net::HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& zrkToken) const {
  eng::net::HttpRequest request;
  request.method = method;
  request.url = uri;
  if (!bodyRaw.empty()) {
    // The content type goes along only with a body, unlike in ToWebRequest, which sets it on
    // bodiless requests too.
    request.body = bodyRaw;
    request.contentType = contentType;
  }
  request.bearerToken = zrkToken;
  request.timeoutSeconds = kBackgroundTimeoutSeconds;
  request.maxResponseBytes = eng::jsonlimits::kAnswerBytes;
  return request;
}

}  // namespace calmora
