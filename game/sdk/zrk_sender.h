#pragma once
// Background sends of the SDK: a fixed pool of two worker threads runs the continuations,
// however many batches are in flight. A job carries everything the worker reads (address,
// body, token, log switch), so workers touch no SDK field except the three token flags.
#include "engine/net/http_executor.h"
#include "engine/net/transport.h"
#include "game/sdk/request_info.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace calmora {

class ZRKSender {
 public:
  static constexpr int kWorkers = 2;
  static constexpr int64_t kReloginGapMs = 5000;

  struct Job {
    RequestInfo info;
    std::string token;
    bool logRuntime = false;
  };

  // The flags must outlive the sender; the transport too.
  ZRKSender(eng::net::ITransport& transport, std::atomic<bool>& shouldRelogin, std::atomic<int64_t>& loginTimestamp,
            std::atomic<bool>& tokenAccepted);
  // Cancels what is in flight, runs the continuations already handed over, joins the workers.
  ~ZRKSender();
  ZRKSender(const ZRKSender&) = delete;
  ZRKSender& operator=(const ZRKSender&) = delete;

  // Thread-safe. `then` runs on a worker once the answer was handled; it is dropped, not run,
  // when the sender closes first. False when the sender is closing.
  bool Send(Job job, std::function<void()> then);

  // Milliseconds on a monotonic clock, the unit of loginTimestamp.
  static int64_t NowMs();

 private:
  // Shared with the transport's completions, which may still run on its thread after the
  // sender is gone; the hand-over to the pool happens under the lock, so never to a dead pool.
  struct Gate {
    std::mutex mutex;
    bool closed = false;
    std::unordered_set<eng::net::RequestId> inFlight;
    eng::net::IHttpExecutor* pool = nullptr;
  };
  void handle(const Job& job, const eng::net::TransportResponse& response);

  eng::net::ITransport& transport_;
  std::atomic<bool>& shouldRelogin_;
  std::atomic<int64_t>& loginTimestamp_;
  std::atomic<bool>& tokenAccepted_;
  std::shared_ptr<Gate> gate_;
  // Destroyed first: its workers finish while everything they use is still there.
  eng::net::ThreadPoolExecutor pool_{kWorkers};
};

}  // namespace calmora
