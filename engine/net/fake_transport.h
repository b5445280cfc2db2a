#pragma once
// Scripted transport for tests: rules answer requests after a latency measured on a clock the
// test advances. Thread-safe, so HttpClient workers may start requests too.
#include "engine/net/transport.h"

#include <mutex>
#include <vector>

namespace eng::net {

// '*' matches any run of characters (including '/'); everything else matches itself.
bool globMatch(std::string_view pattern, std::string_view text);

struct FakeResponse {
  int status = 200;
  std::string body;
  Headers headers;
  TransportError error = TransportError::None;
  double latencySeconds = 0;
};

class FakeTransport final : public ITransport {
 public:
  // The most recently added matching rule wins, so a test can override a broad default.
  // method "*" matches any method. Unmatched requests fail at once with CannotConnect.
  void addRule(std::string method, std::string urlPattern, FakeResponse response);
  void clearRules();

  RequestId start(TransportRequest request, CompletionFn done, Delivery delivery = Delivery::Poll) override;
  void cancel(RequestId id) override;
  void poll() override;

  // Moves the fake clock; Direct completions that became due run inside this call.
  void advance(double seconds);
  double now() const;

  std::vector<TransportRequest> requests() const;
  std::size_t pendingCount() const;

 private:
  struct Rule {
    std::string method, pattern;
    FakeResponse response;
  };
  struct Pending {
    RequestId id;
    double due;
    Delivery delivery;
    TransportResponse response;
    CompletionFn done;
  };
  std::vector<Pending> takeDue(Delivery delivery);

  mutable std::mutex mutex_;
  std::vector<Rule> rules_;
  std::vector<Pending> pending_;
  std::vector<TransportRequest> requests_;
  double now_ = 0;
  RequestId nextId_ = 1;
};

}  // namespace eng::net
