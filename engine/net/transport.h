#pragma once
// The byte-moving layer under WebRequest and HttpClient. Backends: CurlTransport, FakeTransport.
#include "engine/net/headers.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace eng::net {

enum class TransportError { None, CannotConnect, CannotResolve, Timeout, Tls, TooManyRedirects, TooLarge, Other };

// Answers are held in memory whole; a server must not be able to make that unbounded.
inline constexpr std::size_t kDefaultMaxResponseBytes = std::size_t{16} << 20;
// A peer that trickles bytes keeps a request alive for good without a deadline for the whole.
inline constexpr double kDefaultTimeoutSeconds = 60;

// Stable texts, part of the engine's observable behaviour.
std::string_view errorText(TransportError error);
// "HTTP/1.1 404 Not Found"; the reason comes from a fixed table so it does not depend on the server.
std::string statusLine(int status);
std::string_view reasonPhrase(int status);

struct TransportResponse;

struct TransportRequest {
  std::string method = "GET";
  std::string url;
  Headers headers;
  std::string body;
  double timeoutSeconds = kDefaultTimeoutSeconds;  // whole request; 0 = none
  bool followRedirects = true;
  // The transfer stops with TooLarge as soon as the body would pass this, before it is all read.
  std::size_t maxResponseBytes = kDefaultMaxResponseBytes;
  // Runs on the transport's own thread once the answer is in, before the completion is queued:
  // for decoding that must not hold up the polling (main) thread. Touches nothing of that thread.
  std::function<void(const TransportResponse&)> prepare;
};

struct TransportResponse {
  TransportError error = TransportError::None;
  int status = 0;  // 0 whenever error != None
  std::string reason;
  Headers headers;
  std::string body;
};

using RequestId = std::uint64_t;
using CompletionFn = std::function<void(TransportResponse)>;

enum class Delivery {
  Poll,    // completion runs inside poll(), on the thread that polls (the main thread)
  Direct,  // completion runs as soon as the request ends, on the transport's own thread; keep it short
};

class ITransport {
 public:
  virtual ~ITransport() = default;
  // Never runs `done` before returning.
  virtual RequestId start(TransportRequest request, CompletionFn done, Delivery delivery = Delivery::Poll) = 0;
  // The completion will not run after this returns (for Poll delivery). Unknown ids are ignored.
  virtual void cancel(RequestId id) = 0;
  // Runs the Poll completions that are ready. Called once per frame by the frame loop.
  virtual void poll() = 0;
};

// Transport used by WebRequest::send() without an explicit one. Not owned.
ITransport* defaultTransport();
void setDefaultTransport(ITransport* transport);

class ScopedDefaultTransport {
 public:
  explicit ScopedDefaultTransport(ITransport& t) : previous_(defaultTransport()) { setDefaultTransport(&t); }
  ~ScopedDefaultTransport() { setDefaultTransport(previous_); }
  ScopedDefaultTransport(const ScopedDefaultTransport&) = delete;
  ScopedDefaultTransport& operator=(const ScopedDefaultTransport&) = delete;

 private:
  ITransport* previous_;
};

// Runs a completion, logging instead of propagating what it throws.
void runCompletion(const CompletionFn& done, TransportResponse response);

// One line for debug logs, with credentials redacted.
std::string describeRequest(const TransportRequest& request);

}  // namespace eng::net
