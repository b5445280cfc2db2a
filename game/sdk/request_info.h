#pragma once
// One SDK request: address, method, body and the builders of the two transports' requests.
#include "engine/net/http_client.h"
#include "engine/net/web_request.h"

#include <functional>
#include <string>

namespace calmora {

struct RequestInfo {
  static constexpr double kMainThreadTimeoutSeconds = 5;
  static constexpr double kBackgroundTimeoutSeconds = 30;

  std::string uri;
  std::string method;
  // Receives the response text; background path only. Runs on a worker thread.
  std::function<void(const std::string&)> callback;
  std::string bodyRaw;
  std::string contentType = "application/json";

  RequestInfo() = default;
  RequestInfo(std::string apiUrl, std::string method, std::function<void(const std::string&)> callback = {});

  void SetBodyRaw(std::string body) { bodyRaw = std::move(body); }
  // The body as text when it is JSON, else empty (for logs).
  std::string GetDataString() const;

  // Main-thread request: 5 s timeout, bearer header when a token is held, Content-Type always.
  eng::net::WebRequest ToWebRequest(const std::string& zrkToken) const;
  // Background request: the token is copied in, so the worker never reads the SDK's fields.
  eng::net::HttpRequest ToHttpRequestMessage(const std::string& zrkToken) const;
};

}  // namespace calmora
