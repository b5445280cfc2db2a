#pragma once
// Background sends of the SDK: a fixed pool of two worker threads runs the HTTP continuations,
// however many batches are in flight. A job carries everything the worker reads (address,
// body, token, log switch), so workers touch no SDK field except the two relogin flags.
#include "engine/net/http_client.h"
#include "engine/net/http_executor.h"
#include "game/sdk/request_info.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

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
  ZRKSender(eng::net::ITransport& transport, std::atomic<bool>& shouldRelogin, std::atomic<int64_t>& loginTimestamp);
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
  void handle(const Job& job, const eng::net::HttpResponse& response);

  std::atomic<bool>& shouldRelogin_;
  std::atomic<int64_t>& loginTimestamp_;
  std::mutex mutex_;  // orders Send against closing
  bool closing_ = false;
  eng::net::ThreadPoolExecutor pool_{kWorkers};
  std::unique_ptr<eng::net::HttpClient> client_;
};

}  // namespace calmora
