#pragma once
// Real transport: one curl multi handle driven by a background thread. Poll completions are
// queued and handed back on the thread that calls poll(). TLS peer and host checks are always on.
#include "engine/net/transport.h"

#include <memory>

namespace eng::net {

class CurlTransport final : public ITransport {
 public:
  CurlTransport();
  ~CurlTransport() override;  // drops unfinished requests without running their completions
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  RequestId start(TransportRequest request, CompletionFn done, Delivery delivery = Delivery::Poll) override;
  void cancel(RequestId id) override;
  void poll() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::net
