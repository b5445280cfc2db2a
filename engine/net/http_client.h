#pragma once
// Background HTTP sends: the callback runs on the executor (worker threads in the app), never on
// the main thread, so it must not touch scene objects; post results to the main-thread queue.
#include "engine/net/http_executor.h"
#include "engine/net/transport.h"

#include <functional>
#include <memory>
#include <string>

namespace eng::net {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string body;
  std::string contentType;  // sent as Content-Type when not empty
  std::string bearerToken;  // sent as "Authorization: Bearer ..." when not empty; never logged
  Headers headers;
  double timeoutSeconds = 30;
  std::size_t maxResponseBytes = kDefaultMaxResponseBytes;
};

struct HttpResponse {
  TransportError error = TransportError::None;
  int status = 0;
  std::string reason;
  std::string body;
  Headers headers;
  bool isSuccess() const { return error == TransportError::None && status >= 200 && status < 300; }
  std::string_view errorText() const { return net::errorText(error); }
};

class HttpClient {
 public:
  // Both must outlive the client.
  HttpClient(ITransport& transport, IHttpExecutor& executor);
  ~HttpClient();  // cancels what is in flight; callbacks not yet handed to the executor are dropped

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Thread-safe.
  void sendAsync(HttpRequest request, std::function<void(HttpResponse)> callback);

 private:
  struct Shared;
  ITransport& transport_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace eng::net
