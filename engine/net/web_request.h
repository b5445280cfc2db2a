#pragma once
// Engine-style web request, used from the main thread. Its completion arrives when the frame loop
// polls the transport. Redirects are followed; the timeout covers the whole request.
#include "engine/net/transport.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng::net {

class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  static WebRequest get(std::string url);
  static WebRequest head(std::string url);
  static WebRequest post(std::string url, std::string body, std::string contentType = "application/json");
  static WebRequest put(std::string url, std::string body, std::string contentType = "application/json");

  WebRequest(std::string method, std::string url);
  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  ~WebRequest();  // cancels a request still in flight

  // Header names and values with line breaks are refused (logged).
  void setHeader(std::string_view name, std::string_view value);
  void setBody(std::string body);  // ignored for HEAD, which never sends a body
  void setTimeout(double seconds);  // whole request; 0 = none
  void setFollowRedirects(bool follow);
  // Larger answers end the request with a connection error ("Response too large").
  void setMaxResponseBytes(std::size_t bytes);
  // Work on the answer done on the transport's thread before the completion reaches the main
  // thread (see TransportRequest::prepare); the hook must keep its results itself.
  void setPrepare(std::function<void(const TransportResponse&)> prepare);

  // Sends through the default transport, or the given one (which must outlive the request).
  void send();
  void send(ITransport& transport);

  bool isDone() const;
  Result result() const;
  int responseCode() const;            // 0 for connection errors and timeouts
  const std::string& text() const;     // also readable when the server answered >= 400
  const std::string& error() const;    // empty on success
  std::optional<std::string> responseHeader(std::string_view name) const;

  // Runs once on the polling (main) thread when the request ends; at once if it already has.
  // The hook an awaitable builds on.
  void setOnDone(std::function<void()> hook);

  // Cancels if needed and frees the transfer and the response. Reads afterwards give empty values.
  void dispose();

 private:
  struct State;
  static void complete(State& s, TransportResponse response);
  std::shared_ptr<State> state_;
};

}  // namespace eng::net
